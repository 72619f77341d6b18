#pragma once
#include "crossovers/passive.h"
#include "ui_ptp6.h"

// Passive low-pass crossover: series L, in front of the speaker.
class TForm18 : public TPassiveForm, public Ui::TForm18 {
    Q_OBJECT
public:
    explicit TForm18(QWidget *parent = nullptr);
};

extern TForm18 *Form18;
