#pragma once
// The bass-horn help page: the three profiles from the neck to the mouth.
#include "platform/form.h"
#include "ui_expohlp.h"

class TForm35 : public TForm, public Ui::TForm35 {
    Q_OBJECT
public:
    explicit TForm35(QWidget *parent = nullptr);
};

extern TForm35 *Form35;
