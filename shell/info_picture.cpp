#include "info_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr int kWidth = 407;
constexpr int kHeight = 283;
constexpr int kFloorTop = 244;

const QColor kCabinet(38, 36, 40);
const QColor kCabinetEdge(92, 86, 80);
const QColor kMetal(150, 150, 158);

// A dim wall with a spot of light behind the stack, and a plank floor that
// runs towards the back.
void drawRoom(QPainter &p)
{
    QLinearGradient wall(0, 0, 0, kFloorTop);
    wall.setColorAt(0.0, QColor(22, 24, 40));
    wall.setColorAt(1.0, QColor(70, 52, 46));
    p.fillRect(QRect(0, 0, kWidth, kFloorTop), wall);

    QRadialGradient spot(QPointF(kWidth / 2.0, 170), 190);
    spot.setColorAt(0.0, QColor(255, 220, 160, 70));
    spot.setColorAt(1.0, QColor(255, 220, 160, 0));
    p.fillRect(QRect(0, 0, kWidth, kFloorTop), spot);

    QLinearGradient floor(0, kFloorTop, 0, kHeight);
    floor.setColorAt(0.0, QColor(96, 60, 34));
    floor.setColorAt(1.0, QColor(140, 92, 52));
    p.fillRect(QRect(0, kFloorTop, kWidth, kHeight - kFloorTop), floor);
    p.setPen(QPen(QColor(70, 42, 24), 1));
    const qreal vanishX = kWidth / 2.0;
    for (int i = -6; i <= 6; ++i)
        p.drawLine(QPointF(vanishX + i * 22, kFloorTop), QPointF(vanishX + i * 75, kHeight));
    p.setPen(QPen(QColor(40, 26, 18), 2));
    p.drawLine(0, kFloorTop, kWidth, kFloorTop);
}

// A cabinet of dark wood with a lighter edge and a shadow on the floor.
void drawCabinet(QPainter &p, const QRectF &box)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRect(box.adjusted(4, box.height() - 4, 10, 3));
    QLinearGradient face(box.topLeft(), box.topRight());
    face.setColorAt(0.0, kCabinet.lighter(130));
    face.setColorAt(1.0, kCabinet);
    p.setBrush(face);
    p.setPen(QPen(kCabinetEdge, 2));
    p.drawRoundedRect(box, 3, 3);
}

// A cone driver: metal ring, dark cone, dust cap.
void drawWoofer(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(QPen(kMetal, 2));
    p.setBrush(QColor(20, 20, 22));
    p.drawEllipse(centre, radius, radius);
    QRadialGradient cone(centre, radius * 0.9);
    cone.setColorAt(0.0, QColor(70, 70, 76));
    cone.setColorAt(1.0, QColor(12, 12, 14));
    p.setPen(QPen(QColor(55, 55, 60), 1));
    p.setBrush(cone);
    p.drawEllipse(centre, radius * 0.86, radius * 0.86);
    p.setBrush(QColor(90, 90, 96));
    p.drawEllipse(centre, radius * 0.28, radius * 0.28);
}

// A dome tweeter in its small plate.
void drawTweeter(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(QPen(kMetal, 1.5));
    p.setBrush(QColor(28, 28, 30));
    p.drawEllipse(centre, radius, radius);
    QRadialGradient dome(centre - QPointF(radius * 0.2, radius * 0.2), radius * 0.6);
    dome.setColorAt(0.0, QColor(225, 225, 230));
    dome.setColorAt(1.0, QColor(110, 110, 118));
    p.setPen(Qt::NoPen);
    p.setBrush(dome);
    p.drawEllipse(centre, radius * 0.5, radius * 0.5);
}

// A rectangular horn mouth narrowing to its throat.
void drawHorn(QPainter &p, const QRectF &mouth)
{
    const QPointF c = mouth.center();
    const QRectF throat(c.x() - mouth.width() * 0.12, c.y() - mouth.height() * 0.12, mouth.width() * 0.24,
                        mouth.height() * 0.24);
    QLinearGradient flare(mouth.topLeft(), mouth.bottomLeft());
    flare.setColorAt(0.0, QColor(85, 85, 92));
    flare.setColorAt(1.0, QColor(30, 30, 34));
    p.setPen(QPen(kMetal, 1.5));
    p.setBrush(flare);
    p.drawRect(mouth);
    p.setPen(QPen(QColor(60, 60, 66), 1));
    p.drawLine(mouth.topLeft(), throat.topLeft());
    p.drawLine(mouth.topRight(), throat.topRight());
    p.drawLine(mouth.bottomLeft(), throat.bottomLeft());
    p.drawLine(mouth.bottomRight(), throat.bottomRight());
    p.setBrush(QColor(8, 8, 10));
    p.drawRect(throat);
}

// A power amplifier: brushed front, two meters, a row of knobs, a power lamp.
void drawAmplifier(QPainter &p, const QRectF &box)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRect(box.adjusted(3, box.height() - 2, 6, 3));
    QLinearGradient front(box.topLeft(), box.bottomLeft());
    front.setColorAt(0.0, QColor(205, 205, 210));
    front.setColorAt(1.0, QColor(135, 135, 142));
    p.setPen(QPen(QColor(60, 60, 64), 1.5));
    p.setBrush(front);
    p.drawRoundedRect(box, 2, 2);

    const qreal meterWidth = box.width() * 0.22;
    const qreal meterHeight = box.height() * 0.58;
    for (int i = 0; i < 2; ++i) {
        const QRectF meter(box.left() + 8 + i * (meterWidth + 5), box.top() + (box.height() - meterHeight) / 2,
                           meterWidth, meterHeight);
        p.setPen(QPen(QColor(50, 40, 20), 1));
        p.setBrush(QColor(250, 190, 80));
        p.drawRect(meter);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(meter.center().x(), meter.bottom() - 1),
                   QPointF(meter.center().x() + meterWidth * 0.25 * (i ? -1 : 1), meter.top() + 2));
    }
    p.setPen(QPen(QColor(40, 40, 44), 1));
    p.setBrush(QColor(60, 60, 66));
    const qreal knobY = box.center().y();
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(box.left() + box.width() * (0.62 + i * 0.1), knobY), 3.5, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 40, 30));
    p.drawEllipse(QPointF(box.right() - 7, knobY), 2.2, 2.2);
}

// A bass bin with one large driver.
void drawBassBin(QPainter &p, const QRectF &box)
{
    drawCabinet(p, box);
    drawWoofer(p, box.center(), std::min(box.width(), box.height()) * 0.38);
}

// A small top box: a horn above a dome tweeter.
void drawTopBox(QPainter &p, const QRectF &box)
{
    drawCabinet(p, box);
    drawHorn(p, QRectF(box.left() + box.width() * 0.15, box.top() + 5, box.width() * 0.7, box.height() * 0.45));
    drawTweeter(p, QPointF(box.center().x(), box.bottom() - box.height() * 0.24), box.height() * 0.17);
}

} // namespace

QImage LoudspeakerCabinetsPicture()
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawRoom(p);

    // Everything stands below the texts of the window, which end near
    // row 130.
    const qreal floor = 272;
    // Two bass bins at the sides with top boxes on them.
    for (const qreal left : {18.0, 279.0}) {
        const QRectF bin(left, floor - 96, 110, 96);
        drawBassBin(p, bin);
        drawTopBox(p, QRectF(left + 12, bin.top() - 34, 86, 34));
    }
    // The middle stack: a cabinet with two woofers, a mid/high box on it,
    // the amplifier on top.
    const QRectF lower(146, floor - 66, 115, 66);
    drawCabinet(p, lower);
    drawWoofer(p, QPointF(lower.left() + 30, lower.center().y()), 23);
    drawWoofer(p, QPointF(lower.right() - 30, lower.center().y()), 23);
    const QRectF upper(158, lower.top() - 46, 91, 46);
    drawTopBox(p, upper);
    drawAmplifier(p, QRectF(150, upper.top() - 18, 107, 18));
    return picture;
}
