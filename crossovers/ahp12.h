#pragma once
#include "crossovers/active.h"
#include "ui_ahp12.h"

// Active high-pass of 12 dB: one Sallen-Key stage.
class TForm12 : public TActiveForm, public Ui::TForm12 {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);
};

extern TForm12 *Form12;
