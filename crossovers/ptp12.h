#pragma once
#include "platform/form.h"

class TForm19 : public TForm {
    Q_OBJECT
public:
    explicit TForm19(QWidget *parent = nullptr);
};

extern TForm19 *Form19;
