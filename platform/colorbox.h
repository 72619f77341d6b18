#pragma once
// A drop-down list of the named colours, each with a swatch of itself.
// As with the desktop's colour box, the user's choice runs OnChange, while
// SetSelected in code only moves the selection.
#include "application.h"
#include "colors.h"

#include <QComboBox>

class TColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit TColorBox(QWidget *parent = nullptr);
    TColor Selected() const;
    // A colour that is not in the list leaves the selection as it is.
    void SetSelected(TColor color);
    TNotifyEvent OnChange;
};
