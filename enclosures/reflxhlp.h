#pragma once
#include "platform/form.h"

class TForm38 : public TForm {
    Q_OBJECT
public:
    explicit TForm38(QWidget *parent = nullptr);
};

extern TForm38 *Form38;
