#pragma once
#include "crossovers/passive.h"
#include "ui_ptp24.h"

// Passive low-pass crossover: series L1, shunt C2, series L3, shunt C4, in front of the speaker.
class TForm21 : public TPassiveForm, public Ui::TForm21 {
    Q_OBJECT
public:
    explicit TForm21(QWidget *parent = nullptr);
};

extern TForm21 *Form21;
