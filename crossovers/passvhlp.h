#pragma once
#include "platform/form.h"
#include "ui_passvhlp.h"

// Help page on passive crossovers and the filter simulation.
class TForm36 : public TForm, public Ui::TForm36 {
    Q_OBJECT
public:
    explicit TForm36(QWidget *parent = nullptr);
};

extern TForm36 *Form36;
