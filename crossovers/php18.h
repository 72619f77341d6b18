#pragma once
#include "crossovers/passive.h"
#include "ui_php18.h"

// Passive high-pass crossover: series C1, shunt L, series C3, in front of the speaker.
class TForm24 : public TPassiveForm, public Ui::TForm24 {
    Q_OBJECT
public:
    explicit TForm24(QWidget *parent = nullptr);
};

extern TForm24 *Form24;
