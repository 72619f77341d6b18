#pragma once
// A value written beside a part of a circuit picture, or beside its caption.
// The window description gives the label its place; a text too long for it
// grows away from the part (crossover_family_calc.h, LabelPlace), so that no
// value is cut off and none runs into the part it names.
#include "crossovers/crossover_family_calc.h"

#include <QRect>

class QString;
class TLabel;

class ValueLabel {
public:
    ValueLabel() = default;
    // Takes the label's place from the window description as it stands now.
    ValueLabel(TLabel *label, LabelPlace place);

    void SetCaption(const QString &text);
    TLabel *Label() const { return label_; }
    QRect Designed() const { return designed_; }
    // Where the label would stand to show `text`, without showing it: a
    // picture keeps the place of the widest value clear.
    QRect PlaceFor(const QString &text) const;

private:
    QRect placeFor(QSize needed) const;

    TLabel *label_ = nullptr;
    LabelPlace place_ = LabelPlace::Below;
    QRect designed_;
};
