#pragma once
// The transmission-line help page: the main rules in a few lines.
#include "platform/form.h"
#include "ui_transhlp.h"

class TForm39 : public TForm, public Ui::TForm39 {
    Q_OBJECT
public:
    explicit TForm39(QWidget *parent = nullptr);
};

extern TForm39 *Form39;
