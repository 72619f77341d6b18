#pragma once
#include "crossovers/passive.h"
#include "ui_ptp12.h"

// Passive low-pass crossover: series L, shunt C, in front of the speaker.
class TForm19 : public TPassiveForm, public Ui::TForm19 {
    Q_OBJECT
public:
    explicit TForm19(QWidget *parent = nullptr);
};

extern TForm19 *Form19;
