#include "rc_pictures.h"

#include "platform/schematic.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// The upper wire to the lower one: room for a resistor to ground beside its
// label, which stands a line below the series labels.
constexpr qreal kLadderHeight = 56;
// The input terminals lie this far left of the first part, and at least this
// far left of the widest label under the input's wire.
constexpr qreal kInputLead = 40;
constexpr qreal kInputBeforeLabel = 6;
// The output terminals lie this far right of the last part.
constexpr qreal kOutputLead = 30;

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

    // Each ladder from its parts, in the order they come. The two ladders of
    // an order share their ends: the inputs left of their parts and of their
    // labels, the outputs right of their last parts.
    std::map<std::pair<int, bool>, Ladder> ladders;
    std::map<int, std::pair<qreal, qreal>> ends;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const RcPart &part = parts[i];
        const QRectF label = InPicture(picture, values[i]);
        Ladder &ladder = ladders[{part.order, part.highPass}];
        const SchematicPart kind = part.capacitor() ? SchematicPart::Capacitor : SchematicPart::Resistor;
        qreal x;
        if (part.series) {
            ladder.upper = label.top() - kSeriesLabelBelowWire;
            x = label.right() - 2;
            ladder.elements.push_back({kind, true, x, QString()});
        } else {
            x = label.left() - kLabelBesideBody + s.PartBody(kind, {0, 0}, {0, 1}).left();
            ladder.elements.push_back({kind, false, x, QString(), label.center().y()});
        }
        const qreal input = std::min(x - kInputLead, label.left() - kInputBeforeLabel);
        const auto [known, added] = ends.emplace(part.order, std::pair{input, x + kOutputLead});
        known->second = {std::min(known->second.first, input), std::max(known->second.second, x + kOutputLead)};
    }
    for (auto &[key, ladder] : ladders) {
        std::tie(ladder.left, ladder.right) = ends[key.first];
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
