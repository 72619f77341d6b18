#pragma once
// The about window: a borderless picture of loudspeaker cabinets with the
// program's name over it, centred over the main window and kept on top until
// a click on it hides it.
#include "platform/form.h"
#include "ui_info.h"

class TForm4 : public TForm, public Ui::TForm4 {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    void Image1Click();
    void Label4Click();
    // Also serves the clicks on Label8.
    void Label6Click();
};

extern TForm4 *Form4;
