#pragma once
#include "platform/form.h"

class TForm47 : public TForm {
    Q_OBJECT
public:
    explicit TForm47(QWidget *parent = nullptr);
};

extern TForm47 *Form47;
