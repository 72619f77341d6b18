#pragma once
// The under-resonance subwoofer's help page: a short note that stays on top
// and opens centred on the main window.
#include "platform/form.h"
#include "ui_urpshlp.h"

class TForm40 : public TForm, public Ui::TForm40 {
    Q_OBJECT
public:
    explicit TForm40(QWidget *parent = nullptr);
};

extern TForm40 *Form40;
