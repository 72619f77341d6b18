#pragma once
#include "crossovers/value_label.h"
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_rlc.h"

// R-L-C branch: a series resistor, coil and capacitor across the speaker,
// resonating at three quarters of the chosen centre frequency.
class TForm29 : public TForm, public Ui::TForm29 {
    Q_OBJECT
public:
    explicit TForm29(QWidget *parent = nullptr);
    void FormCreate() override;

    void ComputeRlcNotch();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Button1Click();

    // R in ohm, f in Hz, C in farad, L in henry of the last computation.
    Ext R() const { return r; }
    Ext F() const { return f; }
    Ext C() const { return c; }
    Ext L() const { return l; }

private:
    // Each stands left of its part.
    ValueLabel rLabel_, lLabel_, cLabel_;
    Ext r;
    Ext f;
    Ext c;
    Ext l;
};

extern TForm29 *Form29;
