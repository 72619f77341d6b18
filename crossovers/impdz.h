#pragma once
#include "crossovers/value_label.h"
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_impdz.h"

// Impedance compensation: the R-C branch across the speaker that cancels the
// rise of its impedance caused by the voice-coil inductance.
class TForm26 : public TForm, public Ui::TForm26 {
    Q_OBJECT
public:
    explicit TForm26(QWidget *parent = nullptr);
    void FormCreate() override;

    void ComputeZobel();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Button1Click();

    // Re in ohm, Le in mH, C in uF of the last computation.
    Ext Re() const { return re; }
    Ext Le() const { return le; }
    Ext C() const { return c; }

private:
    // All four stand left of their part: the branch's R and C, the speaker's
    // Re and Le.
    ValueLabel branchR_, branchC_, speakerRe_, speakerLe_;
    Ext re;
    Ext le;
    Ext c;
};

extern TForm26 *Form26;
