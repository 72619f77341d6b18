#include "urps_pictures.h"

#include "platform/schematic.h"

namespace {

// The wires, in picture pixels.
constexpr qreal kInput = 100;    // IN, both R1 and the inverting input
constexpr qreal kInputBridge = 40;
constexpr qreal kFeedback = 200; // both R3
constexpr qreal kFeedbackBridge = 294;
constexpr qreal kNode = 244;     // the inverting input's node, where both networks meet
constexpr qreal kOutputNode = 494;

// Wide enough for "-1590594.501k", the widest text the scroll bars reach.
constexpr qreal kFieldWidth = 88;
constexpr qreal kFieldHeight = 18;

// A T of two equal resistors with a capacitor to ground from their junction,
// bridged by R2 in series with C2, on a horizontal wire from left to right.
struct BridgedT {
    QPointF left;
    QPointF right;
    qreal junction;  // x of the capacitor
    qreal shunt;     // the capacitor's length down to its ground
    QString resistor;
    QString capacitor;
    qreal bridge;    // y of the bridging wire
    qreal bridgeJoin; // x where R2 meets C2
};

void DrawBridgedT(Schematic &s, const BridgedT &t)
{
    const QPointF junction(t.junction, t.left.y());
    s.Dot(t.left);
    s.Name(t.resistor, s.Part(SchematicPart::Resistor, t.left, junction), Qt::BottomEdge);
    s.Dot(junction);
    const QPointF foot(junction.x(), junction.y() + t.shunt);
    s.Name(t.capacitor, s.Part(SchematicPart::Capacitor, junction, foot), Qt::LeftEdge);
    s.Ground(foot);
    s.Name(t.resistor, s.Part(SchematicPart::Resistor, junction, t.right), Qt::BottomEdge);
    s.Dot(t.right);
    const QPointF bridgeLeft(t.left.x(), t.bridge);
    const QPointF bridgeJoin(t.bridgeJoin, t.bridge);
    const QPointF bridgeRight(t.right.x(), t.bridge);
    s.Line(t.left, bridgeLeft);
    s.Name(QStringLiteral("R2"), s.Part(SchematicPart::Resistor, bridgeLeft, bridgeJoin), Qt::BottomEdge);
    s.Name(QStringLiteral("C2"), s.Part(SchematicPart::Capacitor, bridgeJoin, bridgeRight), Qt::BottomEdge);
    s.Line(bridgeRight, t.right);
}

} // namespace

QRect EqualizerValueRect(EqualizerValue value)
{
    const auto field = [](qreal x, qreal y, qreal width = kFieldWidth) {
        return QRect(int(x), int(y), int(width), int(kFieldHeight));
    };
    switch (value) {
    case EqualizerValue::R1First:
        return field(46, kInput - 30);
    case EqualizerValue::R1Second:
        return field(150, kInput - 30);
    case EqualizerValue::C1:
        return field(150, kInput + 24);
    case EqualizerValue::R2Input:
        return field(49, kInputBridge - 30);
    case EqualizerValue::C2Input:
        return field(173, kInputBridge - 30, 48);
    case EqualizerValue::R2Feedback:
        return field(265, kFeedbackBridge - 30);
    case EqualizerValue::C2Feedback:
        return field(410, kFeedbackBridge - 30, 48);
    case EqualizerValue::R3First:
        return field(262, kFeedback - 30);
    case EqualizerValue::R3Second:
        return field(387, kFeedback - 30);
    case EqualizerValue::C3:
        return field(379, kFeedback + 30);
    }
    return {};
}

QImage EqualizerCircuit()
{
    Schematic s(EqualizerPictureSize.width(), EqualizerPictureSize.height());
    for (int v = int(EqualizerValue::R1First); v <= int(EqualizerValue::C3); ++v)
        s.KeepClear(EqualizerValueRect(EqualizerValue(v)));

    // Input: IN, then the T of R1, C1, R1 to the inverting input, bridged by
    // R2 + C2.
    const QPointF in(14, kInput);
    const QPointF node(kNode, kInput);
    s.Terminal(in);
    s.Text(QStringLiteral("IN"), in + QPointF(0, 10), Qt::AlignHCenter | Qt::AlignTop);
    const BridgedT input{QPointF(36, kInput), node, 140, 66, QStringLiteral("R1"), QStringLiteral("C1"),
                         kInputBridge, 150};
    s.Line(in + QPointF(4, 0), input.left);
    DrawBridgedT(s, input);

    // The inverting stage, its + input grounded.
    const OpAmpPins pins = s.OpAmp(QPointF(306, kInput + 14), OpAmpInputs::MinusOnTop, 56);
    s.Line(node, pins.minus);
    const QPointF groundFoot = pins.plus - QPointF(12, 0);
    s.Line(pins.plus, groundFoot);
    s.Ground(groundFoot);
    const QPointF outNode(kOutputNode, pins.out.y());
    const QPointF out(522, pins.out.y());
    s.Line(pins.out, outNode);
    s.Dot(outNode);
    s.Line(outNode, out - QPointF(4, 0));
    s.Terminal(out);
    s.Text(QStringLiteral("OUT"), out + QPointF(0, 10), Qt::AlignHCenter | Qt::AlignTop);

    // Feedback: from OUT back to the inverting input through the T of R3, C3,
    // R3, bridged by a second R2 + C2.
    const BridgedT feedback{QPointF(kNode, kFeedback), QPointF(kOutputNode, kFeedback), 369, 62,
                            QStringLiteral("R3"), QStringLiteral("C3"), kFeedbackBridge, 374};
    s.Line(node, feedback.left);
    s.Line(outNode, feedback.right);
    DrawBridgedT(s, feedback);
    return s.Image();
}
