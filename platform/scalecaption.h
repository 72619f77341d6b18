#pragma once
// TScaleCaption: a label under a diagram's axis whose words stand centred on
// given columns, whatever the font. The caption keeps its text; only where
// its words are drawn changes, so a scale reads true with any font.
#include "controls.h"

#include <vector>

class TScaleCaption : public TLabel {
    Q_OBJECT
public:
    using TLabel::TLabel;

    // The x of each word's centre, in the label, from the first word on.
    // Words past the list follow the last one at their distance in the text;
    // an empty list draws the caption as a plain label does.
    void SetWordColumns(std::vector<int> columns);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<int> columns_;
};
