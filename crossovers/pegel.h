#pragma once
#include "crossovers/value_label.h"
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_pegel.h"

// Level-lowering pad: the series and parallel resistors that lower a speaker's
// level by a number of dB while it still presents its Re to the crossover.
class TForm27 : public TForm, public Ui::TForm27 {
    Q_OBJECT
public:
    explicit TForm27(QWidget *parent = nullptr);
    void FormCreate() override;

    void ComputeLevelPad();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Button1Click();

    // A in dB, Re, Rp and Rs in ohm of the last computation.
    Ext A() const { return a; }
    Ext Re() const { return re; }
    Ext Rp() const { return rp; }
    Ext Rs() const { return rs; }

private:
    void drawCircuit();

    // Rs under its resistor; Rp and Re left of the parallel resistor and the
    // speaker.
    ValueLabel rsLabel_, rpLabel_, reLabel_;
    Ext a;
    Ext re;
    Ext rp;
    Ext rs;
};

extern TForm27 *Form27;
