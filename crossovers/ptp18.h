#pragma once
#include "crossovers/passive.h"
#include "ui_ptp18.h"

// Passive low-pass crossover: series L1, shunt C, series L3, in front of the speaker.
class TForm20 : public TPassiveForm, public Ui::TForm20 {
    Q_OBJECT
public:
    explicit TForm20(QWidget *parent = nullptr);
};

extern TForm20 *Form20;
