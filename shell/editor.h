#pragma once
#include "platform/form.h"

class TForm44 : public TForm {
    Q_OBJECT
public:
    explicit TForm44(QWidget *parent = nullptr);
};

extern TForm44 *Form44;
