#pragma once
// The bandpass help page: the box in section beside a sketch of its response.
#include "platform/form.h"
#include "ui_bphlp.h"

class TForm31 : public TForm, public Ui::TForm31 {
    Q_OBJECT
public:
    explicit TForm31(QWidget *parent = nullptr);
};

extern TForm31 *Form31;
