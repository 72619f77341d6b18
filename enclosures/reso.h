#pragma once
// The port and horn-reflex channel of a vented box: port length and diameter
// for a chosen port area, the smallest sensible area, and the length of a
// widening horn-reflex channel, for the box window's volume and tuning.
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_reso.h"

class TForm5 : public TForm, public Ui::TForm5 {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
    void FormCreate() override;

    void Button1Click();
    void UpDown1Click();
    void Hilf1Click();
    void druck1Click();
    void Image1Click();
    void Image2Click();

private:
    void ComputeResonator();

    Ext Vb, fb, Ar, A1, A2, k;
    Ext Lr, ArMin, D, L;
};

extern TForm5 *Form5;
