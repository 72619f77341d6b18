#pragma once
#include "platform/form.h"

class TForm39 : public TForm {
    Q_OBJECT
public:
    explicit TForm39(QWidget *parent = nullptr);
};

extern TForm39 *Form39;
