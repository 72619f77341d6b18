#pragma once
// The vented-box help page: the vent or horn-reflex sketch beside a German
// text on the chosen kind of opening.
#include "platform/form.h"
#include "ui_reflxhlp.h"

class TForm38 : public TForm, public Ui::TForm38 {
    Q_OBJECT
public:
    explicit TForm38(QWidget *parent = nullptr);

    void RadioButton1Click();
    void RadioButton2Click();
    void Image2Click();
};

extern TForm38 *Form38;
