#pragma once
// The box with a series high-pass capacitor: capacitor value, -3 dB
// frequency, voltage rating and Qtc of the driver in the chosen volume.
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_ghp.h"

class TForm11 : public TForm, public Ui::TForm11 {
    Q_OBJECT
public:
    explicit TForm11(QWidget *parent = nullptr);
    void FormCreate() override;

    void Button1Click();
    void CheckBox1Click();
    void Edit5Change();
    void ScrollBar1Change();

private:
    void ComputeHighpassBox();

    Ext Qts, Fs, Re, VAS, Vb, Le, P;
    Ext C, f3, U, Qtc;
};

extern TForm11 *Form11;
