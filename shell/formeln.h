#pragma once
// The formula library: a scrolling page of the loudspeaker formulas the
// calculators use, with a legend of their symbols. The page is editable;
// edits last until the program ends and are never stored.
#include "platform/form.h"
#include "ui_formeln.h"

class TForm6 : public TForm, public Ui::TForm6 {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);
};

extern TForm6 *Form6;
