#pragma once
// The picture pop-up: one of the two resonator sketches, enlarged, in a
// borderless window; a click on the picture closes it.
#include "platform/form.h"
#include "ui_Unit46.h"

class TForm46 : public TForm, public Ui::TForm46 {
    Q_OBJECT
public:
    explicit TForm46(QWidget *parent = nullptr);

    void Image1Click();
    void Image2Click();
};

extern TForm46 *Form46;
