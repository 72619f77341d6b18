#pragma once
#include "crossovers/passive.h"
#include "ui_php6.h"

// Passive high-pass crossover: series C, in front of the speaker.
class TForm22 : public TPassiveForm, public Ui::TForm22 {
    Q_OBJECT
public:
    explicit TForm22(QWidget *parent = nullptr);
};

extern TForm22 *Form22;
