/*
 * Sizes both the shown caption and a probed text by Qt's size hint, and places either through
 * placeFor, which only ever widens the designed rectangle.
 */
#include "value_label.h"

#include "platform/controls.h"

#include <algorithm>

// The designed place is read once here, so the label must already have its geometry from setupUi.
ValueLabel::ValueLabel(TLabel *label, LabelPlace place) : label_(label), place_(place), designed_(label->geometry())
{
}

void ValueLabel::SetCaption(const QString &text)
{
    label_->SetCaption(text);
    label_->setGeometry(placeFor(label_->sizeHint()));
}

QRect ValueLabel::PlaceFor(const QString &text) const
{
    QLabel probe;
    probe.setFont(label_->font());
    probe.setText(text);
    return placeFor(probe.sizeHint());
}

QRect ValueLabel::placeFor(QSize needed) const
{
    // A text that fits keeps the designed place, so the usual values stand
    // exactly where the picture expects them.
    QRect place = designed_;
    // Example: designed 60 wide, a text needing 80 gives extra = 20; LeftOf moves the left edge 20
    // left, and the centred case splits an odd extra of 7 into 3 left and 4 right.
    const int extra = needed.width() - place.width();
    if (extra > 0) {
        if (place_ == LabelPlace::LeftOf) {
            place.setLeft(place.left() - extra);
        } else if (place_ == LabelPlace::RightOf) {
            place.setRight(place.right() + extra);
        } else {
            place.setLeft(place.left() - extra / 2);
            place.setRight(place.right() + (extra - extra / 2));
        }
    }
    place.setHeight(std::max(place.height(), needed.height()));
    return place;
}
