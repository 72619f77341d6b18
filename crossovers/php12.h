#pragma once
#include "crossovers/passive.h"
#include "ui_php12.h"

// Passive high-pass crossover: series C, shunt L, in front of the speaker.
class TForm23 : public TPassiveForm, public Ui::TForm23 {
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);
};

extern TForm23 *Form23;
