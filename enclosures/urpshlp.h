#pragma once
#include "platform/form.h"

class TForm40 : public TForm {
    Q_OBJECT
public:
    explicit TForm40(QWidget *parent = nullptr);
};

extern TForm40 *Form40;
