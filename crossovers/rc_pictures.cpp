#include "rc_pictures.h"

#include "platform/schematic.h"

#include <algorithm>
#include <map>

namespace {

// Between a value label and its part.
constexpr qreal kLabelGap = 8;
// A series part's label starts this far below the upper wire, clear of the
// part's body.
constexpr qreal kSeriesLabelBelowWire = 11;
// The upper wire to the lower one.
constexpr qreal kLadderHeight = 54;

QRectF InPicture(const QRect &picture, const QRect &client) { return QRectF(client.translated(-picture.topLeft())); }

const char *OrderHeading(int order)
{
    switch (order) {
    case 1:
        return "low-/high-pass   1st order";
    case 2:
        return "low-/high-pass   2nd order";
    default:
        return "low-/high-pass   3rd order";
    }
}

} // namespace

QImage RcFiltersPicture(const QRect &picture, std::span<const RcPart> parts, const std::vector<QRect> &values,
                        const std::vector<QRect> &covered)
{
    Schematic s(picture.width(), picture.height());
    for (const QRect &value : values)
        s.KeepClear(InPicture(picture, value));
    for (const QRect &control : covered)
        s.KeepClear(InPicture(picture, control));

    // Each ladder from its parts, in the order they come.
    std::map<std::pair<int, bool>, Ladder> ladders;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const RcPart &part = parts[i];
        const QRectF label = InPicture(picture, values[i]);
        Ladder &ladder = ladders[{part.order, part.highPass}];
        const SchematicPart kind = part.capacitor() ? SchematicPart::Capacitor : SchematicPart::Resistor;
        if (part.series) {
            ladder.upper = label.top() - kSeriesLabelBelowWire;
            ladder.elements.push_back({kind, true, label.right() - 2, QString()});
        } else {
            ladder.elements.push_back({kind, false, label.left() - kLabelGap, QString(), label.center().y()});
        }
    }
    for (auto &[key, ladder] : ladders) {
        const auto [first, last] =
            std::minmax_element(ladder.elements.begin(), ladder.elements.end(),
                                [](const LadderElement &a, const LadderElement &b) { return a.x < b.x; });
        ladder.left = first->x - 40;
        ladder.right = last->x + 30;
        ladder.lower = ladder.upper + kLadderHeight;
        ladder.end = LadderEnd::Terminals;
        s.DrawLadder(ladder);
        // Each order's pair is headed above its low-pass.
        if (!key.second)
            s.Text(QString::fromLatin1(OrderHeading(key.first)), {ladder.left - 4, ladder.upper - 18},
                   Qt::AlignLeft | Qt::AlignVCenter);
    }
    return s.Image();
}
