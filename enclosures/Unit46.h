#pragma once
#include "platform/form.h"

class TForm46 : public TForm {
    Q_OBJECT
public:
    explicit TForm46(QWidget *parent = nullptr);
};

extern TForm46 *Form46;
