#pragma once
// The transmission line: length, inner width and the cross-sections at both
// ends of a tapered quarter-wave line for a driver. Only "calculate"
// recomputes; the fields store what is typed, and the Qts field warns at once
// when the driver is unfit for a line.
#include "enclosures/tml_calc.h"
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_tml.h"

class TForm9 : public TForm, public Ui::TForm9 {
    Q_OBJECT
public:
    explicit TForm9(QWidget *parent = nullptr);
    void FormCreate() override;

    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Button1Click();
    void Button2Click();
    void Hilfe1Click();
    void drucken1Click();

private:
    void ComputeTransmissionLine();

    Ext D, c, Qts, Fs;
    TransmissionLine line;
};

extern TForm9 *Form9;
