#pragma once
#include "platform/form.h"

class TForm23 : public TForm {
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);
};

extern TForm23 *Form23;
