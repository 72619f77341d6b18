#include "passive_pictures.h"

#include "platform/schematic.h"

#include <algorithm>

namespace {

// The room a value label takes to the right of its position, as the windows
// lay it out.
constexpr int kLabelWidth = 56;
constexpr int kLabelHeight = 14;

// Series values stand just below the upper wire.
constexpr int kWireAboveLabel = 10;

// The middle of a shunt part whose value label stands to its left: right of
// the label, its body clear of it, at the label's height. Its wire runs
// straight down from the upper wire, left of the next label to the right,
// which it would otherwise cross; where that leaves the body no room beside
// its label, the branch runs between the two labels and its body stands just
// below its own label.
QPointF ShuntCentre(const Schematic &s, SchematicPart kind, const QRect &picture,
                    const std::vector<LadderPart> &parts, const QPoint *speakerLabel, const LadderPart &part)
{
    qreal limit = picture.width();
    const auto limitBy = [&](QPoint label) {
        if (label.x() > part.label.x())
            limit = std::min<qreal>(limit, label.x() - picture.x() - kLabelGap);
    };
    for (const LadderPart &other : parts)
        limitBy(other.label);
    if (speakerLabel)
        limitBy(*speakerLabel);
    const QRectF body = s.PartBody(kind, {0, 0}, {0, 1});
    const QPointF label = InPicture(picture, part.label);
    const qreal beside = label.x() + kLabelWidth + kLabelBesideBody - body.left();
    if (beside <= limit)
        return {beside, label.y() + kLabelHeight / 2};
    return {limit, label.y() + kLabelHeight + kLabelBesideBody + body.height() / 2};
}

// One branch across a speaker fed from an amplifier, as the Zobel and R-L-C
// windows show it: `branch` holds its parts from top to bottom, and the
// window's value labels stand at `labels`.
QImage BranchAcrossSpeaker(const QRect &picture, qreal upper, qreal branchX, qreal speakerX,
                           std::vector<LadderElement> branch, const std::vector<QPoint> &labels)
{
    Schematic s(picture.width(), picture.height());
    for (const QPoint &label : labels)
        s.KeepClear(QRectF(InPicture(picture, label), QSizeF(kLabelWidth, kLabelHeight)));
    for (LadderElement &part : branch)
        part.x = branchX;
    // The input stays clear of the window's edge where the picture starts left of it.
    s.DrawLadder({qreal(std::max(14, 20 - picture.x())), speakerX, upper, qreal(picture.height() - 12), branch,
                  QStringLiteral("amp")});
    return s.Image();
}

} // namespace

QImage PassiveLadderPicture(const QRect &picture, const std::vector<LadderPart> &parts,
                            const QPoint *speakerLabel)
{
    Schematic s(picture.width(), picture.height());
    const auto keepClear = [&](QPoint label) {
        s.KeepClear(QRectF(InPicture(picture, label), QSizeF(kLabelWidth, kLabelHeight)));
    };

    Ladder ladder{};
    ladder.upper = picture.height();
    for (const LadderPart &part : parts)
        if (part.series)
            ladder.upper = std::min(ladder.upper, InPicture(picture, part.label).y() - kWireAboveLabel);
    ladder.lower = picture.height() - 14;
    // The input stays inside the window where the picture starts left of it.
    ladder.left = std::max(10, 8 - picture.x());
    ladder.right = picture.width() - 34;
    if (speakerLabel) {
        // Beside its label where the picture has room; the label then keeps
        // clear only up to the speaker.
        const QPointF label = InPicture(picture, *speakerLabel);
        ladder.right = std::min<qreal>(label.x() + kLabelWidth + kLabelGap, picture.width() - 30);
        s.KeepClear(QRectF(label, QSizeF(std::min<qreal>(kLabelWidth, ladder.right - 3 - label.x()), kLabelHeight)));
    }
    ladder.input = QStringLiteral("in");

    for (const LadderPart &part : parts) {
        const SchematicPart kind = part.inductor ? SchematicPart::Inductor : SchematicPart::Capacitor;
        const QPointF label = InPicture(picture, part.label);
        if (part.series)
            ladder.elements.push_back({kind, true, label.x() + 22, part.name});
        else {
            const QPointF centre = ShuntCentre(s, kind, picture, parts, speakerLabel, part);
            ladder.elements.push_back({kind, false, centre.x(), part.name, centre.y()});
        }
        keepClear(part.label);
    }
    s.DrawLadder(ladder);
    return s.Image();
}

QRect SimulationComponentBox(int n)
{
    switch (n) {
    case 4:
        return {55, 20, 60, 20};
    case 3:
        return {140, 48, 20, 44};
    case 2:
        return {185, 20, 60, 20};
    case 1:
        return {260, 48, 20, 44};
    default:
        return {365, 48, 20, 44};
    }
}

QImage SimulationLadderPicture(int width, int height)
{
    Schematic s(width, height);
    Ladder ladder{14, 405, 30, 110, {}, QStringLiteral("in")};
    for (int n = 4; n >= 0; --n) {
        const QRect box = SimulationComponentBox(n);
        const bool series = box.width() > box.height();
        ladder.elements.push_back({SchematicPart::Impedance, series, box.center().x() + 0.5, QString(),
                                   box.center().y() + 0.5, qreal(series ? box.width() : box.height())});
    }
    const std::vector<QRectF> bodies = s.DrawLadder(ladder);
    // Series names above their box, shunt names under the lower wire, where
    // no wire runs.
    for (int n = 4; n >= 0; --n) {
        const QRectF &body = bodies[4 - n];
        const QString name = QStringLiteral("component %1").arg(n);
        if (ladder.elements[4 - n].series)
            s.Name(name, body, Qt::TopEdge);
        else
            s.Text(name, QPointF(body.center().x(), ladder.lower + 3), Qt::AlignHCenter | Qt::AlignTop);
    }
    return s.Image();
}

// The two branch windows place their value labels at fixed points; the
// pictures put each part right of its label and the speaker right of its
// labels.

QImage ZobelPicture(const QRect &picture)
{
    const QPoint r(112, 52), c(112, 108), speakerRe(204, 72), speakerLe(204, 84);
    const qreal branchX = r.x() + kLabelWidth + 10 - picture.x();
    const qreal speakerX = speakerRe.x() + kLabelWidth + kLabelGap - picture.x();
    const auto at = [&](QPoint label) { return InPicture(picture, label).y() + kLabelHeight / 2; };
    return BranchAcrossSpeaker(picture, 30 - picture.y(), branchX, speakerX,
                               {{SchematicPart::Resistor, false, 0, QStringLiteral("R"), at(r)},
                                {SchematicPart::Capacitor, false, 0, QStringLiteral("C"), at(c)}},
                               {r, c, speakerRe, speakerLe});
}

QImage RlcBranchPicture(const QRect &picture)
{
    const QPoint r(116, 36), l(112, 84), c(112, 124);
    const qreal branchX = r.x() + kLabelWidth + 14 - picture.x();
    const auto at = [&](QPoint label) { return InPicture(picture, label).y() + kLabelHeight / 2; };
    return BranchAcrossSpeaker(picture, 16 - picture.y(), branchX, 280 - picture.x(),
                               {{SchematicPart::Resistor, false, 0, QStringLiteral("R"), at(r)},
                                {SchematicPart::Inductor, false, 0, QStringLiteral("L"), at(l)},
                                {SchematicPart::Capacitor, false, 0, QStringLiteral("C"), at(c)}},
                               {r, l, c});
}
