#pragma once
// The assorted calculator of the tool mode: six everyday formulas of speaker
// and crossover work, chosen with radio buttons, each with an example that is
// computed as soon as the formula is chosen.
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_rechner.h"

class TForm33 : public TForm, public Ui::TForm33 {
    Q_OBJECT
public:
    explicit TForm33(QWidget *parent = nullptr);
    void FormCreate() override;

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void Button1Click();
    void Button2Click();

private:
    void ComputeMiscCalculation();
    void ChooseMode(int mode);

    Ext x1, x2, x3;
};

extern TForm33 *Form33;
