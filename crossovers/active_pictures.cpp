#include "active_pictures.h"

#include "platform/schematic.h"

namespace {

// The shortest wire between a part's body and the wire it joins.
constexpr qreal kLead = 8;
// How far the op-amp's + input lies right of the node that feeds it, and how
// far right of its output the stage's output node lies.
constexpr qreal kPlusWire = 20;
constexpr qreal kOutputWire = 10;
// How far the first stage's signal line lies below the middle of its feedback
// part's label: the names of the equal parts above the line stay clear of it.
constexpr qreal kSignalBelowFeedback = 33;
// The op-amp's size as the toolkit draws it: its inputs lie a quarter of it
// above and below its centre, so the output lies that far below the + input.
constexpr qreal kOpAmpSize = 44;
constexpr qreal kOutputDrop = kOpAmpSize / 4;

// A stage's parts as the picture places them.
struct StageParts {
    SchematicPart equal;    // the two equal parts in the signal line
    SchematicPart computed; // the parts whose values the labels show
    QString equalName;
};

// Half a part's width across its wire, and its length along it.
qreal HalfAcross(const Schematic &s, SchematicPart part) { return s.PartBody(part, {0, 0}, {0, 1}).width() / 2; }
qreal Along(const Schematic &s, SchematicPart part) { return s.PartBody(part, {0, 0}, {1, 0}).width(); }

// The x of a part that stands just right of its label.
qreal RightOf(const Schematic &s, SchematicPart part, const QRectF &label)
{
    return label.right() + kLabelGap + HalfAcross(s, part);
}

// A vertical part at x from `from` to `to`, its body centred at `centre`.
void VerticalPart(Schematic &s, SchematicPart part, qreal x, qreal from, qreal centre, qreal to)
{
    const qreal half = Along(s, part) / 2;
    const qreal sign = to > from ? 1 : -1;
    const QPointF near(x, centre - sign * half), far(x, centre + sign * half);
    s.Line({x, from}, near);
    s.Part(part, near, far);
    s.Line(far, {x, to});
}

// An op-amp whose + input is fed at (x, signal), its output tied to its -
// input below it. Returns the stage's output node, right of the op-amp.
QPointF Follower(Schematic &s, qreal x, qreal signal)
{
    const QPointF plus(x + kPlusWire, signal);
    const OpAmpPins pins =
        s.OpAmp({plus.x() + 8 + kOpAmpSize / 2, signal + kOutputDrop}, OpAmpInputs::PlusOnTop, kOpAmpSize);
    s.Line({x, signal}, pins.plus);
    const QPointF node(pins.out.x() + kOutputWire, pins.out.y());
    const qreal loop = pins.out.y() + kOpAmpSize / 2 + kLead;
    s.Polyline({pins.minus, {pins.minus.x() - 6, pins.minus.y()}, {pins.minus.x() - 6, loop}, {node.x(), loop}, node});
    s.Line(pins.out, node);
    s.Dot(node);
    return node;
}

// A part to ground from the signal line at x, its body beside its label.
void ToGround(Schematic &s, SchematicPart part, qreal x, qreal signal, const QRectF &label)
{
    const qreal ground = label.center().y() + Along(s, part) / 2 + kLead;
    VerticalPart(s, part, x, signal, label.center().y(), ground);
    s.Ground({x, ground});
    s.Dot({x, signal});
}

// An equal part in the signal line from a to b, named above it.
void EqualPart(Schematic &s, const StageParts &parts, QPointF a, QPointF b)
{
    s.Name(parts.equalName, s.Part(parts.equal, a, b), Qt::TopEdge);
}

// A second-order stage fed at `input`: two equal parts to the + input, the
// feedback part from their junction over the op-amp to the output, the other
// part to ground. Returns the output node.
QPointF SecondOrderStage(Schematic &s, const StageParts &parts, QPointF input, const QRectF &feedback,
                         const QRectF &ground)
{
    const qreal signal = input.y();
    const qreal junction = RightOf(s, parts.computed, feedback);
    const qreal plus = RightOf(s, parts.computed, ground);
    EqualPart(s, parts, input, {junction, signal});
    EqualPart(s, parts, {junction, signal}, {plus, signal});
    ToGround(s, parts.computed, plus, signal, ground);
    const QPointF output = Follower(s, plus, signal);

    const qreal top = feedback.center().y() - Along(s, parts.computed) / 2 - kLead;
    VerticalPart(s, parts.computed, junction, signal, feedback.center().y(), top);
    s.Polyline({{junction, top}, {output.x(), top}, output});
    s.Dot({junction, signal});
    return output;
}

// A first-order stage: one equal part to the + input, one part to ground.
QPointF FirstOrderStage(Schematic &s, const StageParts &parts, QPointF input, const QRectF &ground)
{
    const qreal plus = RightOf(s, parts.computed, ground);
    EqualPart(s, parts, input, {plus, input.y()});
    ToGround(s, parts.computed, plus, input.y(), ground);
    return Follower(s, plus, input.y());
}

void Terminal(Schematic &s, QPointF at, const QString &name)
{
    s.Terminal(at);
    s.Text(name, {at.x(), at.y() - 6}, Qt::AlignHCenter | Qt::AlignBottom);
}

} // namespace

QImage ActiveFilterPicture(const ActiveRow &row, const QRect &picture, const std::vector<QRect> &values,
                           const std::vector<QRect> &covered)
{
    Schematic s(picture.width(), picture.height());
    std::vector<QRectF> labels;
    for (const QRect &value : values) {
        labels.push_back(InPicture(picture, value));
        s.KeepClear(labels.back());
    }
    for (const QRect &control : covered)
        s.KeepClear(InPicture(picture, control));

    const StageParts parts = row.highPass
                                 ? StageParts{SchematicPart::Capacitor, SchematicPart::Resistor, QStringLiteral("C")}
                                 : StageParts{SchematicPart::Resistor, SchematicPart::Capacitor, QStringLiteral("R")};

    // A second stage's line runs as far below the first one's as an op-amp's
    // output lies below its + input.
    const qreal signal = labels[0].center().y() + kSignalBelowFeedback;
    // The input lies below the first label's widest text.
    const QPointF input(labels[0].left() + 8, signal);
    Terminal(s, input, QStringLiteral("in"));
    QPointF output = SecondOrderStage(s, parts, input, labels[0], labels[1]);
    if (row.topology == ActiveTopology::SecondThenFirst)
        output = FirstOrderStage(s, parts, output, labels[2]);
    else if (row.topology == ActiveTopology::TwoSecondOrder)
        output = SecondOrderStage(s, parts, output, labels[2], labels[3]);
    const QPointF end(output.x() + 18, output.y());
    s.Line(output, end);
    Terminal(s, end, QStringLiteral("out"));
    return s.Image();
}
