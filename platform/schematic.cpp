/*
 * Draws circuit pictures and sketches into an owned image through one painter, active from
 * construction until Image() or destruction. Each drawing call paints at once with a pen built
 * from the current ink and line style; terminals alone are held back and drawn in Image(), over
 * everything else. KeepClear narrows the painter's clip for all later drawing. Parts are drawn in
 * a frame laid along their two points, and PartBody maps the same local rectangle so that it can
 * report what Part draws. DrawLadder composes Part, Line, Dot, Name, Terminal and Speaker into a
 * whole section.
 */
#include "schematic.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <map>

namespace {

// Part bodies, in pixels: usual length along the wire and half the width
// across it.
constexpr qreal kResistorLength = 30;
constexpr qreal kResistorHalfWidth = 5;
// A capacitor's usual length is the gap between its two plates, not the length of a body.
constexpr qreal kCapacitorGap = 6;
constexpr qreal kPlateHalfLength = 8;
constexpr qreal kInductorLength = 36;
// The inductor's body is split into this many half-circle turns, so at scale 1 each turn is 36 / 4
// = 9 pixels wide.
constexpr int kInductorTurns = 4;
constexpr qreal kImpedanceLength = 40;
constexpr qreal kImpedanceHalfWidth = 10;

// Room between a part or line and the text beside it.
constexpr qreal kTextGap = 3;
// Room between a part and the letters of a name squeezed in above it.
constexpr qreal kLetterGap = 2;

// Fixed fills for impedance boxes, driver cones and magnets and port mouths; paper, ink and wood
// come from the style instead.
const QColor kImpedanceFill(0xff, 0xff, 0xe0);
const QColor kConeFill(150, 150, 150);
const QColor kMagnetFill(60, 60, 60);
const QColor kPortMouthFill(235, 235, 235);

// Unscaled; bodyLength multiplies the result by partScale. The final return is only reached by a
// value outside the enumerators.
qreal UsualLength(SchematicPart part)
{
    switch (part) {
    case SchematicPart::Resistor:
        return kResistorLength;
    case SchematicPart::Capacitor:
        return kCapacitorGap;
    case SchematicPart::Inductor:
        return kInductorLength;
    case SchematicPart::Impedance:
        return kImpedanceLength;
    }
    return kResistorLength;
}

// The frame of a body between a and b: origin at the middle, +x towards b.
QTransform BodyFrame(QPointF a, QPointF b)
{
    // QLineF::angle counts counter-clockwise on screen, so rotating by its negative turns +x onto
    // a -> b. Example: a (0,0), b (0,10) has angle 270, and rotate(-270) sends +x downwards.
    const QLineF line(a, b);
    QTransform frame;
    frame.translate(line.center().x(), line.center().y());
    frame.rotate(-line.angle());
    return frame;
}

// The frame of something facing `edge`: +x points there.
QTransform FacingFrame(QPointF origin, Qt::Edge edge)
{
    // With y pointing down, positive rotations turn clockwise on screen, so 90 sends +x towards
    // the bottom edge.
    QTransform frame;
    frame.translate(origin.x(), origin.y());
    switch (edge) {
    case Qt::RightEdge:
        break;
    case Qt::BottomEdge:
        frame.rotate(90);
        break;
    case Qt::LeftEdge:
        frame.rotate(180);
        break;
    case Qt::TopEdge:
        frame.rotate(270);
        break;
    }
    return frame;
}

} // namespace

// Subtracting the picture's top left moves a client-area place into picture pixels: a label at
// (130, 60) over a picture at (100, 20) lies at (30, 40).
QRectF InPicture(const QRect &picture, const QRect &client) { return QRectF(client.translated(-picture.topLeft())); }

QPointF InPicture(const QRect &picture, QPoint client) { return QPointF(client - picture.topLeft()); }

// Starts from the default look and changes only ink, stroke and text; paper, measure, wood and
// partScale stay as Circuit() has them.
SchematicStyle SchematicStyle::Sketch()
{
    SchematicStyle style;
    style.ink = QColor(20, 20, 20);
    style.stroke = 2;
    style.textPixels = 17;
    style.boldText = true;
    return style;
}

Schematic::Schematic(int width, int height, const SchematicStyle &style)
    : style_(style), image_(width, height, QImage::Format_RGB32), ink_(style.ink)
{
    // The painter stays active from here until Image() or destruction, and every drawing call
    // relies on that. Font and pen are set once here, so Text and Line follow the style without
    // further setup.
    image_.fill(style_.paper);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    SetTextPixels(style_.textPixels, style_.boldText);
    painter_.setPen(linePen());
    painter_.setBrush(Qt::NoBrush);
}

Schematic::~Schematic()
{
    // Ends the painter before the image it paints on goes away; terminals are drawn only by
    // Image(), so without that call they never appear.
    if (painter_.isActive())
        painter_.end();
}

QImage Schematic::Image()
{
    // Terminals come last, so their paper fill covers the wire ends inside them. A second call
    // finds the painter ended and returns the image as it stands.
    if (painter_.isActive()) {
        drawTerminals();
        painter_.end();
    }
    return image_;
}

void Schematic::SetInk(const QColor &ink)
{
    // The pen is rebuilt at once so that the next Line or Polyline uses it; methods that save the
    // painter and set their own pen restore this one afterwards.
    ink_ = ink;
    painter_.setPen(linePen());
}

void Schematic::SetLineStyle(LineStyle style)
{
    lineStyle_ = style;
    painter_.setPen(linePen());
}

void Schematic::SetTextPixels(int pixels, bool bold)
{
    // Starting from the painter's current font keeps the family and other settings; only the pixel
    // size and the weight change.
    QFont font = painter_.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    painter_.setFont(font);
}

QPen Schematic::linePen() const
{
    // Dash patterns are counted in pen widths, so at stroke 1.6 a dash of 5 is 8 pixels. Flat caps
    // keep each dash at its pattern length, because the painter's default square caps would
    // lengthen every dash by the pen width. Thick gives 2.2 × 1.6 = 3.52 pixels.
    QPen pen(ink_, style_.stroke);
    switch (lineStyle_) {
    case LineStyle::Solid:
        break;
    case LineStyle::Thick:
        pen.setWidthF(2.2 * style_.stroke);
        break;
    case LineStyle::Dashed:
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({5, 3});
        break;
    case LineStyle::Dotted:
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({1, 2});
        break;
    case LineStyle::DashDot:
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({6, 2.5, 1, 2.5});
        break;
    }
    return pen;
}

void Schematic::KeepClear(const QRectF &rect)
{
    // Rectangles accumulate, so the clip is the whole image minus every rectangle kept so far and
    // a later call never uncovers an earlier one. toAlignedRect widens fractional edges outwards.
    clear_ += rect.toAlignedRect();
    painter_.setClipRegion(QRegion(image_.rect()).subtracted(clear_));
}

void Schematic::Line(QPointF a, QPointF b) { painter_.drawLine(a, b); }

void Schematic::Polyline(const QPolygonF &points) { painter_.drawPolyline(points); }

void Schematic::Dot(QPointF at)
{
    // Always solid in the current ink whatever the line style, with a radius of 2.5 pixels times
    // partScale.
    painter_.save();
    painter_.setPen(QPen(ink_, style_.stroke));
    painter_.setBrush(ink_);
    painter_.drawEllipse(at, 2.5 * style_.partScale, 2.5 * style_.partScale);
    painter_.restore();
}

// Records only the point and the ink of this moment; drawing waits for Image().
void Schematic::Terminal(QPointF at) { terminals_.push_back({at, ink_}); }

void Schematic::drawTerminals()
{
    // The paper fill hides the wire ends inside each circle, and each terminal uses the ink it was
    // recorded with. Clearing the list draws each terminal once.
    painter_.save();
    painter_.setBrush(style_.paper);
    for (const PendingTerminal &terminal : terminals_) {
        painter_.setPen(QPen(terminal.ink, style_.stroke));
        painter_.drawEllipse(terminal.at, 3.5 * style_.partScale, 3.5 * style_.partScale);
    }
    painter_.restore();
    terminals_.clear();
}

void Schematic::Ground(QPointF at)
{
    painter_.save();
    painter_.setPen(QPen(ink_, style_.stroke));
    // At scale 1: a lead 8 pixels down, then bars 16, 10 and 4 pixels wide, 3 pixels apart.
    const qreal scale = style_.partScale;
    const qreal top = at.y() + 8 * scale;
    painter_.drawLine(at, QPointF(at.x(), top));
    const qreal halfWidths[] = {8, 5, 2};
    for (int i = 0; i < 3; ++i) {
        const qreal y = top + 3 * scale * i;
        painter_.drawLine(QPointF(at.x() - halfWidths[i] * scale, y), QPointF(at.x() + halfWidths[i] * scale, y));
    }
    painter_.restore();
}

qreal Schematic::bodyLength(SchematicPart part, qreal length) const
{
    // A positive length is taken as given and is not scaled; zero or a negative length picks the
    // usual length times partScale.
    return length > 0 ? length : UsualLength(part) * style_.partScale;
}

// The body in its own frame: along +x, centred on the origin.
QRectF Schematic::localBody(SchematicPart part, qreal length) const
{
    const qreal scale = style_.partScale;
    switch (part) {
    case SchematicPart::Resistor:
        return {-length / 2, -kResistorHalfWidth * scale, length, 2 * kResistorHalfWidth * scale};
    case SchematicPart::Capacitor: {
        // Plates sit at ±length/2 and are drawn 1.6 strokes thick, so the rectangle reaches half
        // that past each plate: 1.28 pixels at stroke 1.6.
        const qreal plate = 0.8 * style_.stroke; // half the plate's thickness
        return {-length / 2 - plate, -kPlateHalfLength * scale, length + 2 * plate, 2 * kPlateHalfLength * scale};
    }
    case SchematicPart::Inductor: {
        // Turns are half circles of diameter length/4 above the axis (negative y), so the
        // rectangle runs from -bulge to 1 below the axis; at length 36 the bulge is 5.5.
        const qreal bulge = length / kInductorTurns / 2 + 1;
        return {-length / 2, -bulge, length, bulge + 1};
    }
    case SchematicPart::Impedance:
        return {-length / 2, -kImpedanceHalfWidth * scale, length, 2 * kImpedanceHalfWidth * scale};
    }
    return {};
}

QRectF Schematic::PartBody(SchematicPart part, QPointF a, QPointF b, qreal length) const
{
    // mapRect of a rotated rectangle returns its axis-aligned bound, so a slanted body reports the
    // box around it.
    return BodyFrame(a, b).mapRect(localBody(part, bodyLength(part, length)));
}

void Schematic::drawBody(SchematicPart part, qreal length)
{
    // Draws in the body frame that Part set, with a solid pen whatever the line style; Part's save
    // and restore bring the line pen back.
    const QPen pen(ink_, style_.stroke);
    painter_.setPen(pen);
    switch (part) {
    case SchematicPart::Resistor:
    case SchematicPart::Impedance: {
        const QRectF body = localBody(part, length);
        // Both boxes are filled, so the body covers anything drawn beneath it.
        painter_.setBrush(part == SchematicPart::Resistor ? QColor(style_.paper) : kImpedanceFill);
        painter_.drawRect(body);
        break;
    }
    case SchematicPart::Capacitor: {
        QPen plate = pen;
        plate.setWidthF(1.6 * style_.stroke);
        plate.setCapStyle(Qt::FlatCap);
        painter_.setPen(plate);
        const qreal half = kPlateHalfLength * style_.partScale;
        for (const qreal x : {-length / 2, length / 2})
            painter_.drawLine(QPointF(x, -half), QPointF(x, half));
        break;
    }
    case SchematicPart::Inductor: {
        const qreal step = length / kInductorTurns;
        QPainterPath turns;
        turns.moveTo(-length / 2, 0);
        for (int t = 0; t < kInductorTurns; ++t)
            turns.arcTo(QRectF(-length / 2 + t * step, -step / 2, step, step), 180, -180);
        painter_.drawPath(turns);
        break;
    }
    }
}

QRectF Schematic::Part(SchematicPart part, QPointF a, QPointF b, qreal length)
{
    length = bodyLength(part, length);
    const QLineF line(a, b);
    // The leads share the rest of the line evenly: a 100-pixel line with a 30-pixel resistor gets
    // 35-pixel leads. When the body is at least as long as the line, no leads are drawn and the
    // body overhangs a and b. Leads use the line pen, so the line style applies to them.
    const qreal lead = std::max<qreal>(0, (line.length() - length) / 2);
    if (lead > 0) {
        const QPointF along = (b - a) / line.length() * lead;
        Line(a, a + along);
        Line(b - along, b);
    }
    painter_.save();
    // Combining keeps any transform a caller set through Painter().
    painter_.setTransform(BodyFrame(a, b), true);
    drawBody(part, length);
    painter_.restore();
    return PartBody(part, a, b, length);
}

OpAmpPins Schematic::OpAmp(QPointF centre, OpAmpInputs inputs, qreal size)
{
    if (size <= 0)
        size = 44 * style_.partScale;
    const qreal half = size / 2;
    const qreal left = centre.x() - half;
    const qreal lead = 8;
    const QPointF top(left, centre.y() - size / 4);
    const QPointF bottom(left, centre.y() + size / 4);
    const QPointF apex(centre.x() + half, centre.y());

    painter_.save();
    painter_.setPen(QPen(ink_, style_.stroke));
    painter_.setBrush(style_.paper);
    painter_.drawPolygon(QPolygonF({QPointF(left, centre.y() - half), apex, QPointF(left, centre.y() + half)}));
    for (const QPointF &pin : {top, bottom})
        painter_.drawLine(pin, pin - QPointF(lead, 0));
    painter_.drawLine(apex, apex + QPointF(lead, 0));
    // The signs as strokes, so that they read the same at every text size.
    const qreal sign = std::max<qreal>(3, size / 12);
    // The sign's half length is max(3, 44 / 12 ≈ 3.67) at the default size, and each sign is
    // centred that much plus 4 pixels inside the triangle's left edge.
    const QPointF plusAt = (inputs == OpAmpInputs::PlusOnTop ? top : bottom) + QPointF(sign + 4, 0);
    const QPointF minusAt = (inputs == OpAmpInputs::PlusOnTop ? bottom : top) + QPointF(sign + 4, 0);
    painter_.drawLine(plusAt - QPointF(sign, 0), plusAt + QPointF(sign, 0));
    painter_.drawLine(plusAt - QPointF(0, sign), plusAt + QPointF(0, sign));
    painter_.drawLine(minusAt - QPointF(sign, 0), minusAt + QPointF(sign, 0));
    painter_.restore();

    const QPointF topPin = top - QPointF(lead, 0);
    const QPointF bottomPin = bottom - QPointF(lead, 0);
    // Pins are returned by sign, so plus and minus swap between top and bottom with `inputs`; out
    // is the same either way.
    if (inputs == OpAmpInputs::PlusOnTop)
        return {topPin, bottomPin, apex + QPointF(lead, 0)};
    return {bottomPin, topPin, apex + QPointF(lead, 0)};
}

QRectF Schematic::Driver(QPointF mouth, qreal height, Qt::Edge facing)
{
    const qreal h = height;
    // Laid out facing +x, with the cone's open end at the origin narrowing back to -0.35h and the
    // magnet behind it from -0.35h to -0.55h; FacingFrame then turns both, and the returned
    // rectangle is their joint bound mapped the same way.
    const QPolygonF cone({QPointF(0, -h / 2), QPointF(0, h / 2), QPointF(-0.35 * h, h / 4), QPointF(-0.35 * h, -h / 4)});
    const QRectF magnet(-0.55 * h, -h / 4, 0.2 * h, h / 2);
    const QTransform frame = FacingFrame(mouth, facing);

    painter_.save();
    painter_.setTransform(frame, true);
    painter_.setPen(QPen(ink_, style_.stroke));
    painter_.setBrush(kConeFill);
    painter_.drawPolygon(cone);
    painter_.setBrush(kMagnetFill);
    painter_.drawRect(magnet);
    painter_.restore();
    return frame.mapRect(magnet.united(cone.boundingRect()));
}

QRectF Schematic::Speaker(qreal x, qreal upper, qreal lower, qreal size)
{
    const qreal mid = (upper + lower) / 2;
    const qreal back = x + 6;
    // The driver's magnet is size high and 0.4 size deep, its cone 0.7 size.
    const QRectF symbol = Driver(QPointF(back + 1.1 * size, mid), 2 * size, Qt::RightEdge);
    Polyline(QPolygonF({QPointF(x, upper), QPointF(x, mid - size / 4), QPointF(back, mid - size / 4)}));
    Polyline(QPolygonF({QPointF(x, lower), QPointF(x, mid + size / 4), QPointF(back, mid + size / 4)}));
    return symbol;
}

QRectF Schematic::TextRect(const QString &text, QPointF anchor, Qt::Alignment placement) const
{
    // Centred on each axis unless a side is given. The clamp shifts the rectangle back inside the
    // image, and text larger than the image is pinned to 0. Example: 40-pixel text with AlignRight
    // at x 30 would start at -10 and starts at 0.
    const QSizeF size = QFontMetricsF(painter_.font()).size(0, text);
    qreal x = anchor.x() - size.width() / 2;
    if (placement & Qt::AlignLeft)
        x = anchor.x();
    else if (placement & Qt::AlignRight)
        x = anchor.x() - size.width();
    qreal y = anchor.y() - size.height() / 2;
    if (placement & Qt::AlignTop)
        y = anchor.y();
    else if (placement & Qt::AlignBottom)
        y = anchor.y() - size.height();
    x = std::clamp<qreal>(x, 0, std::max<qreal>(0, image_.width() - size.width()));
    y = std::clamp<qreal>(y, 0, std::max<qreal>(0, image_.height() - size.height()));
    return {QPointF(x, y), size};
}

QRectF Schematic::Text(const QString &text, QPointF anchor, Qt::Alignment placement)
{
    const QRectF rect = TextRect(text, anchor, placement);
    // Each line of several is aligned within the rectangle on the same side as the anchor. Text
    // takes a plain pen of the ink, so the line style never reaches it.
    Qt::Alignment lines = Qt::AlignHCenter;
    if (placement & Qt::AlignLeft)
        lines = Qt::AlignLeft;
    else if (placement & Qt::AlignRight)
        lines = Qt::AlignRight;
    painter_.save();
    painter_.setPen(ink_);
    painter_.drawText(rect, static_cast<int>(lines | Qt::AlignVCenter), text);
    painter_.restore();
    return rect;
}

QRectF Schematic::Name(const QString &text, const QRectF &body, Qt::Edge side)
{
    switch (side) {
    case Qt::TopEdge:
        return Text(text, QPointF(body.center().x(), body.top() - kTextGap), Qt::AlignHCenter | Qt::AlignBottom);
    case Qt::BottomEdge:
        return Text(text, QPointF(body.center().x(), body.bottom() + kTextGap), Qt::AlignHCenter | Qt::AlignTop);
    case Qt::LeftEdge:
        return Text(text, QPointF(body.left() - kTextGap, body.center().y()), Qt::AlignRight | Qt::AlignVCenter);
    case Qt::RightEdge:
        // Right is drawn after the switch, which serves RightEdge and any other value.
        break;
    }
    return Text(text, QPointF(body.right() + kTextGap, body.center().y()), Qt::AlignLeft | Qt::AlignVCenter);
}

void Schematic::seriesName(const QString &name, const QRectF &body, qreal upper)
{
    const QFontMetricsF metrics(painter_.font());
    // First choice: a whole line of text kTextGap above the body. Example: body top 14 and font
    // height 13 give 14 - 3 - 13 = -2, so the next choice is tried.
    if (body.top() - kTextGap - metrics.height() >= 0) {
        Name(name, body, Qt::TopEdge);
        return;
    }
    // A line of text has no room above the part, but its letters may have:
    // the blank above and below them is what the picture lacks.
    const QRectF letters = metrics.tightBoundingRect(name); // around the baseline's start
    // tightBoundingRect is relative to the baseline, with its top negative, so this puts the
    // lowest ink kLetterGap above the body; the test then asks that the highest ink stays at y 0
    // or below it.
    const qreal baseline = body.top() - kLetterGap - letters.bottom();
    if (baseline + letters.top() >= 0) {
        const qreal width = metrics.horizontalAdvance(name);
        const qreal x = std::clamp<qreal>(body.center().x() - width / 2, 0, std::max<qreal>(0, Width() - width));
        painter_.save();
        painter_.setPen(ink_);
        painter_.drawText(QPointF(x, baseline), name);
        painter_.restore();
        return;
    }
    // Not even the letters fit: beside the part, above the wire.
    Text(name, QPointF(body.right() + 1, upper - 2), Qt::AlignLeft | Qt::AlignBottom);
}

std::vector<QRectF> Schematic::DrawLadder(const Ladder &ladder)
{
    // Parts come first, then wires in the gaps the bodies leave, then names, terminals and the
    // end. Each element pushes exactly one body, so the result lines up with ladder.elements.
    const qreal mid = (ladder.upper + ladder.lower) / 2;
    std::vector<QRectF> bodies;
    std::vector<std::pair<qreal, qreal>> gaps; // series bodies along the upper wire
    std::map<qreal, std::vector<std::pair<qreal, qreal>>> branches; // shunt bodies by branch x

    for (const LadderElement &e : ladder.elements) {
        const qreal length = bodyLength(e.part, e.length);
        if (e.series) {
            // The ends are the body's ends, so Part draws no leads and the wire below is filled in
            // around it.
            const QPointF a(e.x - length / 2, ladder.upper);
            const QPointF b(e.x + length / 2, ladder.upper);
            bodies.push_back(Part(e.part, a, b, length));
            gaps.emplace_back(a.x(), b.x());
        } else {
            // Only a negative y means midway; a shunt y of exactly 0 is kept.
            const qreal y = e.y < 0 ? mid : e.y;
            const QPointF a(e.x, y - length / 2);
            const QPointF b(e.x, y + length / 2);
            bodies.push_back(Part(e.part, a, b, length));
            // Branches are keyed by exact x: shunt parts share a branch only when their x values
            // are equal.
            branches[e.x].emplace_back(a.y(), b.y());
        }
    }

    // The upper wire between the series parts, the lower wire whole.
    std::sort(gaps.begin(), gaps.end());
    // Walking the sorted bodies, a wire runs from the last covered x to the next body's start, and
    // taking the larger end merges overlapping bodies. Example: left 10, bodies 40–70 and 60–90,
    // right 200 give wires 10–40 and 90–200.
    qreal from = ladder.left;
    for (const auto &[start, end] : gaps) {
        if (start > from)
            Line(QPointF(from, ladder.upper), QPointF(start, ladder.upper));
        from = std::max(from, end);
    }
    if (ladder.right > from)
        Line(QPointF(from, ladder.upper), QPointF(ladder.right, ladder.upper));
    Line(QPointF(ladder.left, ladder.lower), QPointF(ladder.right, ladder.lower));

    // Each branch: wires between its parts, junctions where it meets the wires.
    for (auto &[x, spans] : branches) {
        std::sort(spans.begin(), spans.end());
        // The same walk down each branch, from the upper wire to the lower.
        qreal y = ladder.upper;
        for (const auto &[top, bottom] : spans) {
            if (top > y)
                Line(QPointF(x, y), QPointF(x, top));
            y = std::max(y, bottom);
        }
        if (ladder.lower > y)
            Line(QPointF(x, y), QPointF(x, ladder.lower));
        // A branch at ladder.left or ladder.right meets the wires' ends, where no junction dot is
        // drawn.
        if (x > ladder.left && x < ladder.right) {
            Dot(QPointF(x, ladder.upper));
            Dot(QPointF(x, ladder.lower));
        }
    }

    // Names follow all bodies and wires, found in `bodies` by element position.
    for (std::size_t i = 0; i < ladder.elements.size(); ++i) {
        const LadderElement &e = ladder.elements[i];
        if (e.name.isEmpty())
            continue;
        if (e.series)
            seriesName(e.name, bodies[i], ladder.upper);
        else
            Name(e.name, bodies[i], Qt::RightEdge);
    }

    // Recorded now, drawn by Image() over the wire ends.
    Terminal(QPointF(ladder.left, ladder.upper));
    Terminal(QPointF(ladder.left, ladder.lower));
    // The caption is centred on the terminals' x, midway between the wires.
    if (!ladder.input.isEmpty())
        Text(ladder.input, QPointF(ladder.left, mid), Qt::AlignCenter);
    switch (ladder.end) {
    case LadderEnd::Speaker:
        Speaker(ladder.right, ladder.upper, ladder.lower, ladder.speakerSize);
        break;
    case LadderEnd::Terminals:
        Terminal(QPointF(ladder.right, ladder.upper));
        Terminal(QPointF(ladder.right, ladder.lower));
        if (!ladder.output.isEmpty())
            Text(ladder.output, QPointF(ladder.right, mid), Qt::AlignCenter);
        break;
    case LadderEnd::Open:
        break;
    }
    return bodies;
}

void Schematic::SectionBox(const QRectF &outer, qreal wall)
{
    QPainterPath walls;
    // Odd-even filling paints only the ring between the two rectangles, so the inside keeps what
    // was drawn before. Example: outer 100 × 60 with wall 5 leaves a 90 × 50 hole.
    walls.addRect(outer);
    walls.addRect(outer.adjusted(wall, wall, -wall, -wall));
    walls.setFillRule(Qt::OddEvenFill);
    painter_.save();
    painter_.setPen(QPen(ink_, style_.stroke));
    painter_.setBrush(style_.wood);
    painter_.drawPath(walls);
    painter_.restore();
}

void Schematic::Board(QPointF a, QPointF b, qreal thickness)
{
    const QLineF face(a, b);
    // For a (0,0), b (100,0) the normal runs to (0,-100); cut to thickness 10, it lays the board
    // from y -10 to 0.
    QLineF normal = face.normalVector(); // points to the left of a -> b on screen
    normal.setLength(thickness);
    const QPointF offset = normal.p2() - normal.p1();
    painter_.save();
    painter_.setPen(QPen(ink_, style_.stroke));
    painter_.setBrush(style_.wood);
    painter_.drawPolygon(QPolygonF({a, b, b + offset, a + offset}));
    painter_.restore();
}

// fillRect ignores the pen and brush but keeps the clip, so kept-clear rectangles stay untouched.
void Schematic::Cutout(const QRectF &rect) { painter_.fillRect(rect, style_.paper); }

void Schematic::Tube(QPointF mouth, QPointF inner, qreal diameter)
{
    const QLineF axis(mouth, inner);
    painter_.save();
    // In the axis frame the paper fill first blanks any wall the port passes through; then come
    // the two side lines and the mouth ellipse, at least 4 pixels in half width.
    painter_.setTransform(BodyFrame(mouth, inner), true);
    const qreal half = axis.length() / 2;
    const qreal r = diameter / 2;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(style_.paper);
    painter_.drawRect(QRectF(-half, -r, 2 * half, diameter));
    painter_.setPen(QPen(ink_, style_.stroke));
    painter_.drawLine(QPointF(-half, -r), QPointF(half, -r));
    painter_.drawLine(QPointF(-half, r), QPointF(half, r));
    painter_.setBrush(kPortMouthFill);
    painter_.drawEllipse(QPointF(-half, 0), std::max<qreal>(4, 0.2 * diameter), r);
    painter_.restore();
}

void Schematic::Contour(const QPolygonF &edge, qreal axisY)
{
    QPolygonF mirror;
    // Reflects each point about axisY: y' = 2 × axisY − y, so y 80 over an axis at 100 becomes y
    // 120. Both halves use the line pen.
    for (const QPointF &p : edge)
        mirror << QPointF(p.x(), 2 * axisY - p.y());
    Polyline(edge);
    Polyline(mirror);
}

void Schematic::arrowHead(QPointF tip, QPointF from)
{
    // Each barb starts at the tip along the line back towards `from`, is cut to 9 pixels and
    // turned 25 degrees either way; it uses whatever pen is set.
    const QLineF back(tip, from);
    for (const qreal turn : {25.0, -25.0}) {
        QLineF barb = back;
        barb.setLength(9);
        barb.setAngle(back.angle() + turn);
        painter_.drawLine(barb);
    }
}

void Schematic::Arrow(QPointF from, QPointF to)
{
    painter_.save();
    painter_.setPen(QPen(ink_, style_.stroke));
    painter_.drawLine(from, to);
    arrowHead(to, from);
    painter_.restore();
}

QRectF Schematic::Dimension(QPointF a, QPointF b, const QString &text, Qt::Edge side)
{
    const QColor ink = ink_;
    // ink_ holds the measure colour until the end, so the text drawn through Name takes it too;
    // the caller's ink is put back afterwards.
    ink_ = style_.measure;
    painter_.save();
    painter_.setPen(QPen(ink_, style_.stroke));
    painter_.drawLine(a, b);
    arrowHead(a, b);
    arrowHead(b, a);
    painter_.restore();
    // The text keeps clear of the arrowheads' barbs.
    const QRectF line = QRectF(a, b).normalized().adjusted(-4, -4, 4, 4);
    const QRectF label = text.isEmpty() ? QRectF() : Name(text, line, side);
    ink_ = ink;
    return label;
}

QRectF Schematic::Legend(QPointF topLeft, const std::vector<LegendEntry> &entries)
{
    const LineStyle style = lineStyle_;
    const qreal sample = 36;
    // Each row is one font height plus 4 pixels; the sample line lies in the row's middle, and the
    // text starts 8 pixels after the 36-pixel sample. bounds grows by each text rectangle, and the
    // caller's line style is restored at the end.
    const qreal rowHeight = QFontMetricsF(painter_.font()).height() + 4;
    QRectF bounds(topLeft, QSizeF(sample, 0));
    qreal y = topLeft.y() + rowHeight / 2;
    for (const LegendEntry &entry : entries) {
        SetLineStyle(entry.style);
        Line(QPointF(topLeft.x(), y), QPointF(topLeft.x() + sample, y));
        bounds |= Text(entry.text, QPointF(topLeft.x() + sample + 8, y), Qt::AlignLeft | Qt::AlignVCenter);
        y += rowHeight;
    }
    SetLineStyle(style);
    return bounds;
}
