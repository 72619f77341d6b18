#pragma once
#include "crossovers/active.h"
#include "ui_atp18.h"

// Active low-pass of 18 dB: a Sallen-Key stage and a first-order stage.
class TForm16 : public TActiveForm, public Ui::TForm16 {
    Q_OBJECT
public:
    explicit TForm16(QWidget *parent = nullptr);
};

extern TForm16 *Form16;
