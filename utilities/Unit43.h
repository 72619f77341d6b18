#pragma once
#include "platform/form.h"

class TForm43 : public TForm {
    Q_OBJECT
public:
    explicit TForm43(QWidget *parent = nullptr);
};

extern TForm43 *Form43;
