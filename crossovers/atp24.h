#pragma once
#include "crossovers/active.h"
#include "ui_atp24.h"

// Active low-pass of 24 dB: two Sallen-Key stages in cascade.
class TForm17 : public TActiveForm, public Ui::TForm17 {
    Q_OBJECT
public:
    explicit TForm17(QWidget *parent = nullptr);
};

extern TForm17 *Form17;
