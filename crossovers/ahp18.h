#pragma once
#include "crossovers/active.h"
#include "ui_ahp18.h"

// Active high-pass of 18 dB: a Sallen-Key stage and a first-order stage.
class TForm13 : public TActiveForm, public Ui::TForm13 {
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);
};

extern TForm13 *Form13;
