#pragma once
#include "crossovers/active.h"
#include "ui_ahp24.h"

// Active high-pass of 24 dB: two Sallen-Key stages in cascade.
class TForm14 : public TActiveForm, public Ui::TForm14 {
    Q_OBJECT
public:
    explicit TForm14(QWidget *parent = nullptr);
};

extern TForm14 *Form14;
