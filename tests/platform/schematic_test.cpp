// The drawing toolkit of the circuit pictures: where ink lands and where it
// must not.
#include "platform/schematic.h"

#include <QLineF>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool Inked(const QImage &image, int x, int y) { return image.pixel(x, y) != QColor(Qt::white).rgb(); }

// Inked pixels of `image` inside `rect` (clipped to the image).
int InkIn(const QImage &image, const QRectF &rect)
{
    const QRect r = rect.toAlignedRect().intersected(image.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Inked(image, x, y);
    return n;
}

// The smallest rectangle holding every pixel where two pictures differ.
QRect Difference(const QImage &a, const QImage &b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

qreal DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const qreal t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    return QLineF(p, a + t * ab).length();
}

const char *PartName(SchematicPart part)
{
    switch (part) {
    case SchematicPart::Resistor:
        return "resistor";
    case SchematicPart::Capacitor:
        return "capacitor";
    case SchematicPart::Inductor:
        return "inductor";
    case SchematicPart::Impedance:
        return "impedance";
    }
    return "?";
}

// How far each body reaches across its line.
qreal HalfWidth(SchematicPart part)
{
    switch (part) {
    case SchematicPart::Resistor:
        return 5;
    case SchematicPart::Capacitor:
        return 8;
    case SchematicPart::Inductor:
        return 6;
    case SchematicPart::Impedance:
        return 10;
    }
    return 0;
}

constexpr SchematicPart kParts[] = {SchematicPart::Resistor, SchematicPart::Capacitor, SchematicPart::Inductor,
                                    SchematicPart::Impedance};

} // namespace

TEST(Schematic, PartsLieInTheirBodyAndOnTheirLeads)
{
    // Names, buttons and value labels are placed by the body rectangle, in
    // every direction a part may run.
    const struct {
        QPointF a, b;
    } runs[] = {{{10, 50}, {110, 50}}, {{60, 5}, {60, 95}}, {{110, 50}, {10, 50}}, {{60, 95}, {60, 5}},
                {{15, 15}, {100, 85}}};
    for (const SchematicPart part : kParts) {
        for (const auto &run : runs) {
            Schematic s(120, 100);
            const QRectF body = s.Part(part, run.a, run.b);
            const QImage image = s.Image();
            SCOPED_TRACE(testing::Message() << PartName(part) << " from " << run.a.x() << "," << run.a.y());
            EXPECT_GT(InkIn(image, body), 0);
            EXPECT_TRUE(Inked(image, int(run.a.x()), int(run.a.y())));
            EXPECT_TRUE(Inked(image, int(run.b.x()), int(run.b.y())));
            // Off the body only leads; the body itself lies along the line.
            int stray = 0, offLine = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    if (!Inked(image, x, y))
                        continue;
                    const qreal distance = DistanceToSegment(QPointF(x + 0.5, y + 0.5), run.a, run.b);
                    stray += !body.adjusted(-2, -2, 2, 2).contains(x, y) && distance > 2;
                    offLine += distance > HalfWidth(part) + 2;
                }
            EXPECT_EQ(stray, 0);
            EXPECT_EQ(offLine, 0);
        }
    }
}

TEST(Schematic, NamesBesideAPartLeaveItsBodyClear)
{
    // A plate or turn running through a name makes it unreadable.
    const Qt::Edge sides[] = {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge};
    for (const SchematicPart part : kParts) {
        for (const bool horizontal : {true, false}) {
            const QPointF a = horizontal ? QPointF(20, 60) : QPointF(60, 20);
            const QPointF b = horizontal ? QPointF(100, 60) : QPointF(60, 100);
            Schematic drawn(120, 120);
            const QRectF body = drawn.Part(part, a, b);
            const QImage partOnly = drawn.Image();
            for (const Qt::Edge side : sides) {
                Schematic named(120, 120);
                const QRectF name = named.Name(QStringLiteral("C12"), body, side);
                SCOPED_TRACE(testing::Message() << PartName(part) << (horizontal ? " across, " : " down, ")
                                                << "side " << side);
                EXPECT_FALSE(name.intersects(body));
                // Leads run along the part's line; only the body must stay clear.
                EXPECT_EQ(InkIn(partOnly, name.intersected(body.adjusted(-2, -2, 2, 2))), 0);
                EXPECT_GT(InkIn(named.Image(), name), 0);
            }
        }
    }
}

TEST(Schematic, TextStaysInsideThePicture)
{
    const struct {
        QPointF anchor;
        Qt::Alignment placement;
    } cases[] = {
        {{30, 0}, Qt::AlignHCenter | Qt::AlignBottom}, // a name above a part at the top edge
        {{0, 20}, Qt::AlignRight | Qt::AlignVCenter},   // left of the picture
        {{80, 40}, Qt::AlignLeft | Qt::AlignTop},       // past the bottom right corner
        {{40, 20}, Qt::AlignCenter},                    // well inside: stays where asked
    };
    for (const auto &c : cases) {
        Schematic s(80, 40);
        const QRectF rect = s.Text(QStringLiteral("Ar\n(cm2)"), c.anchor, c.placement);
        const QImage image = s.Image();
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x() << "," << c.anchor.y());
        EXPECT_TRUE(QRectF(image.rect()).contains(rect));
        EXPECT_EQ(InkIn(image, QRectF(image.rect())), InkIn(image, rect.adjusted(-1, -1, 1, 1)));
        EXPECT_GT(InkIn(image, rect), 0);
    }
    Schematic s(80, 40);
    const QPointF centre = s.Text(QStringLiteral("R"), {40, 20}).center();
    EXPECT_NEAR(centre.x(), 40, 1e-9);
    EXPECT_NEAR(centre.y(), 20, 1e-9);
}

TEST(Schematic, NothingIsDrawnWhereAValueLabelWillLie)
{
    Schematic s(200, 100);
    const QRectF label(60, 30, 50, 20);
    s.KeepClear(label);
    s.Line({0, 40}, {200, 40});
    s.Part(SchematicPart::Capacitor, {85, 0}, {85, 100});
    s.Text(QStringLiteral("18.8 uF"), {85, 40});
    const QImage image = s.Image();
    EXPECT_EQ(InkIn(image, label), 0);
    EXPECT_TRUE(Inked(image, 40, 40));
    EXPECT_TRUE(Inked(image, 150, 40));
    EXPECT_TRUE(Inked(image, 85, 10));
}

TEST(Schematic, LadderKeepsSeriesPartsInTheWireAndItsNamesWhole)
{
    // A capacitor in the upper wire breaks it; its name, with no room above,
    // moves beside the part and stays whole and clear of the plates.
    Ladder ladder{10, 170, 14, 70, {{SchematicPart::Capacitor, true, 60, QString()},
                                     {SchematicPart::Inductor, false, 110, QString()}}};
    ladder.end = LadderEnd::Terminals;
    Schematic plain(200, 90);
    const std::vector<QRectF> bodies = plain.DrawLadder(ladder);
    const QImage unnamed = plain.Image();

    const auto nameInk = [&](std::size_t element, const char *name) {
        Ladder withName = ladder;
        withName.elements[element].name = QString::fromLatin1(name);
        Schematic named(200, 90);
        named.DrawLadder(withName);
        return Difference(unnamed, named.Image());
    };
    for (std::size_t element : {0u, 1u}) {
        const QRect name = nameInk(element, element == 0 ? "C1" : "L2");
        SCOPED_TRACE(element);
        ASSERT_FALSE(name.isEmpty());
        EXPECT_GT(name.top(), 0);
        for (const QRectF &body : bodies)
            EXPECT_FALSE(QRectF(name).intersects(body));
    }

    EXPECT_FALSE(Inked(unnamed, 60, 14)); // between the plates
    EXPECT_TRUE(Inked(unnamed, 40, 14));
    EXPECT_TRUE(Inked(unnamed, 80, 14));
    // The shunt branch joins both wires, with junction dots.
    EXPECT_TRUE(Inked(unnamed, 110, 20));
    EXPECT_TRUE(Inked(unnamed, 110, 65));
    EXPECT_TRUE(Inked(unnamed, 110, 12));
    EXPECT_TRUE(Inked(unnamed, 110, 72));
    EXPECT_FALSE(Inked(unnamed, 60, 12)); // no dot where a series part sits
}

TEST(Schematic, SeriesNamesStandCentredOverTheirPartWhereTheirLettersFit)
{
    // The crossover pictures lay the series values just below the upper
    // wire and start the picture a few pixels above it: a line of text does
    // not fit above the part, but its letters do. A name in the corner of its
    // part reads as belonging to the next one.
    const struct {
        SchematicPart part;
        qreal upper;
    } cases[] = {{SchematicPart::Capacitor, 18}, {SchematicPart::Capacitor, 22}, {SchematicPart::Inductor, 18},
                 {SchematicPart::Resistor, 16}, {SchematicPart::Capacitor, 40}};
    for (const auto &c : cases) {
        Ladder ladder{10, 170, c.upper, 70, {{c.part, true, 60, QString()}}};
        ladder.end = LadderEnd::Terminals;
        Schematic plain(200, 90);
        const QRectF body = plain.DrawLadder(ladder).front();
        const QImage unnamed = plain.Image();
        ladder.elements.front().name = QStringLiteral("C12");
        Schematic named(200, 90);
        named.DrawLadder(ladder);
        const QRect name = Difference(unnamed, named.Image());
        SCOPED_TRACE(testing::Message() << PartName(c.part) << " under a wire at " << c.upper);
        ASSERT_FALSE(name.isEmpty());
        EXPECT_NEAR(QRectF(name).center().x(), body.center().x(), 1.5);
        EXPECT_LT(name.bottom(), body.top() - 1);
    }
}

TEST(Schematic, TerminalsStayOpenWhateverIsDrawnAfterThem)
{
    // A wire drawn from a terminal's centre after the terminal would fill
    // the open circle.
    Schematic s(100, 40);
    s.Terminal({20, 20});
    s.Line({20, 20}, {90, 20});
    s.Part(SchematicPart::Capacitor, {20, 20}, {60, 20});
    const QImage image = s.Image();
    EXPECT_FALSE(Inked(image, 20, 20));
    EXPECT_TRUE(Inked(image, 16, 20)); // the circle
    EXPECT_TRUE(Inked(image, 30, 20)); // the wire beyond it
}

TEST(Schematic, OpAmpMarksItsInputsWhereItsPinsAre)
{
    for (const OpAmpInputs order : {OpAmpInputs::PlusOnTop, OpAmpInputs::MinusOnTop}) {
        Schematic s(100, 100);
        const OpAmpPins pins = s.OpAmp({50, 50}, order);
        const QImage image = s.Image();
        SCOPED_TRACE(order == OpAmpInputs::PlusOnTop ? "plus on top" : "minus on top");
        EXPECT_EQ(pins.plus.y() < pins.minus.y(), order == OpAmpInputs::PlusOnTop);
        EXPECT_GT(pins.out.x(), pins.plus.x());
        for (const QPointF &pin : {pins.plus, pins.minus, pins.out})
            EXPECT_TRUE(Inked(image, int(pin.x()), int(pin.y())));
        // The plus sign's upright stroke stands beside the plus input only.
        const auto upright = [&](QPointF pin) {
            int n = 0;
            for (int x = int(pin.x()) + 11; x < int(pin.x()) + 21; ++x)
                n += Inked(image, x, int(pin.y()) - 3);
            return n;
        };
        EXPECT_GT(upright(pins.plus), 0);
        EXPECT_EQ(upright(pins.minus), 0);
    }
}

TEST(Schematic, LineStylesDifferInCoverageAndWeight)
{
    const struct {
        LineStyle style;
        double minCovered, maxCovered;
        int rows;
    } cases[] = {
        {LineStyle::Solid, 1.0, 1.0, 2},    {LineStyle::Thick, 1.0, 1.0, 4},
        {LineStyle::Dashed, 0.5, 0.8, 2},   {LineStyle::Dotted, 0.2, 0.55, 2},
        {LineStyle::DashDot, 0.45, 0.8, 2},
    };
    for (const auto &c : cases) {
        Schematic s(200, 20);
        s.SetLineStyle(c.style);
        s.Line({0, 10}, {200, 10});
        const QImage image = s.Image();
        SCOPED_TRACE(int(c.style));
        int covered = 0;
        for (int x = 0; x < 200; ++x)
            covered += qGray(image.pixel(x, 10)) < 160;
        EXPECT_GE(covered / 200.0, c.minCovered);
        EXPECT_LE(covered / 200.0, c.maxCovered);
        int rows = 0;
        for (int x = 0; x < 20; ++x) {
            int here = 0;
            for (int y = 0; y < 20; ++y)
                here += qGray(image.pixel(x, y)) < 160;
            rows = std::max(rows, here);
        }
        EXPECT_GE(rows, c.rows);
        if (c.style != LineStyle::Thick) {
            EXPECT_LT(rows, 4);
        }
    }
}

TEST(Schematic, DimensionTextKeepsClearOfItsArrow)
{
    for (const Qt::Edge side : {Qt::LeftEdge, Qt::BottomEdge}) {
        const QPointF a(100, 40), b = side == Qt::LeftEdge ? QPointF(100, 80) : QPointF(160, 40);
        Schematic arrowOnly(200, 120, SchematicStyle::Sketch());
        arrowOnly.Dimension(a, b, QString(), side);
        Schematic withText(200, 120, SchematicStyle::Sketch());
        const QRectF text = withText.Dimension(a, b, QStringLiteral("Lr"), side);
        EXPECT_EQ(InkIn(arrowOnly.Image(), text), 0) << side;
        EXPECT_GT(InkIn(withText.Image(), text), 0) << side;
    }
}
