#pragma once
#include "crossovers/passive.h"
#include "ui_php24.h"

// Passive high-pass crossover: series C1, shunt L2, series C3, shunt L4, in front of the speaker.
class TForm25 : public TPassiveForm, public Ui::TForm25 {
    Q_OBJECT
public:
    explicit TForm25(QWidget *parent = nullptr);
};

extern TForm25 *Form25;
