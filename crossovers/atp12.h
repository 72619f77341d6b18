#pragma once
#include "crossovers/active.h"
#include "ui_atp12.h"

// Active low-pass of 12 dB: one Sallen-Key stage.
class TForm15 : public TActiveForm, public Ui::TForm15 {
    Q_OBJECT
public:
    explicit TForm15(QWidget *parent = nullptr);
};

extern TForm15 *Form15;
