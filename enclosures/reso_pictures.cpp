#include "reso_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr int kWidth = 495;
constexpr int kHeight = 423;

const QColor kWood(222, 184, 135);
const QColor kInk(20, 20, 20);
const QColor kMeasure(160, 0, 0);

QImage Blank()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void SetupPainter(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
}

// Side view of the cabinet: baffle on the left, walls as thick wood.
void DrawCabinet(QPainter &p, const QRectF &outer, qreal wall)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(kWood);
    QPainterPath walls;
    walls.addRect(outer);
    walls.addRect(outer.adjusted(wall, wall, -wall, -wall));
    walls.setFillRule(Qt::OddEvenFill);
    p.drawPath(walls);
}

// A driver mounted on the baffle at x, centred on y, radiating to the left.
void DrawDriver(QPainter &p, qreal x, qreal y, qreal halfHeight)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(90, 90, 90));
    const QPolygonF cone({QPointF(x, y - halfHeight), QPointF(x + 55, y - 18), QPointF(x + 55, y + 18),
                          QPointF(x, y + halfHeight)});
    p.drawPolygon(cone);
    p.setBrush(QColor(50, 50, 50));
    p.drawRect(QRectF(x + 55, y - 26, 26, 52));
}

void Arrow(QPainter &p, QPointF from, QPointF to)
{
    p.setPen(QPen(kMeasure, 2));
    p.drawLine(from, to);
    const QLineF line(from, to);
    for (const QPointF &tip : {from, to}) {
        QLineF head(tip, tip == from ? to : from);
        head.setLength(10);
        QLineF left = head;
        left.setAngle(head.angle() + 25);
        QLineF right = head;
        right.setAngle(head.angle() - 25);
        p.drawLine(left);
        p.drawLine(right);
    }
}

void Text(QPainter &p, const QRectF &box, const QString &text, QColor color = kInk, int flags = Qt::AlignCenter)
{
    p.setPen(color);
    p.drawText(box, flags | Qt::TextWordWrap, text);
}

// The volume caption in the middle of the box, on one line.
void VolumeCaption(QPainter &p, const QRectF &box)
{
    p.save();
    QFont font = p.font();
    font.setPixelSize(15);
    p.setFont(font);
    Text(p, box, QStringLiteral("Nettovolumen -10% ( Ltr )"));
    p.restore();
}

} // namespace

QImage VentBoxSketch()
{
    QImage image = Blank();
    QPainter p(&image);
    SetupPainter(p);

    const QRectF cabinet(120, 40, 350, 330);
    const qreal wall = 16;
    DrawCabinet(p, cabinet, wall);
    DrawDriver(p, cabinet.left(), 130, 70);

    // Round port through the baffle, flush with its front.
    const qreal portTop = 270, portBottom = 310;
    const qreal portEnd = 330;
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(cabinet.left(), portTop, portEnd - cabinet.left(), portBottom - portTop));
    p.setBrush(QColor(235, 235, 235));
    p.drawEllipse(QRectF(cabinet.left() - 8, portTop, 16, portBottom - portTop));

    VolumeCaption(p, QRectF(cabinet.left() + 90, 100, cabinet.width() - 106, 60));

    Arrow(p, QPointF(cabinet.left(), portBottom + 22), QPointF(portEnd, portBottom + 22));
    Text(p, QRectF(cabinet.left(), portBottom + 24, portEnd - cabinet.left(), 24), QStringLiteral("Lr"), kMeasure);

    Arrow(p, QPointF(cabinet.left() - 30, portTop), QPointF(cabinet.left() - 30, portBottom));
    Text(p, QRectF(4, portTop - 8, cabinet.left() - 40, 56), QStringLiteral("Ar\n( cm² )"), kMeasure,
         Qt::AlignRight | Qt::AlignVCenter);
    return image;
}

QImage HornReflexSketch()
{
    QImage image = Blank();
    QPainter p(&image);
    SetupPainter(p);

    const QRectF cabinet(120, 40, 350, 330);
    const qreal wall = 16;
    DrawCabinet(p, cabinet, wall);
    DrawDriver(p, cabinet.left(), 120, 62);

    // The channel runs along the bottom from inside the box to the baffle,
    // widening towards the baffle: an inner board from the rear end of the
    // channel down to the baffle.
    const qreal floor = cabinet.bottom() - wall;
    const QPointF boardRear(380, floor - 34);
    const QPointF boardFront(cabinet.left() + wall, floor - 96);
    p.setPen(QPen(kInk, 2));
    p.setBrush(kWood);
    const QPolygonF board({boardFront, boardRear, boardRear + QPointF(0, -12), boardFront + QPointF(0, -12)});
    p.drawPolygon(board);
    // The channel's mouth: an opening in the baffle as high as the channel.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(cabinet.left() - 1, boardFront.y(), wall + 2, floor - boardFront.y()));
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(cabinet.left(), boardFront.y()), QPointF(cabinet.left() + wall, boardFront.y()));
    p.drawLine(QPointF(cabinet.left(), floor), QPointF(cabinet.left() + wall, floor));

    VolumeCaption(p, QRectF(cabinet.left() + 90, 150, cabinet.width() - 106, 60));

    // A1 at the rear end of the channel, A2 at the baffle.
    Arrow(p, QPointF(boardRear.x() + 12, boardRear.y() + 2), QPointF(boardRear.x() + 12, floor - 2));
    Text(p, QRectF(boardRear.x() - 150, boardRear.y() - 84, 220, 44), QStringLiteral("A1\nAnfangsquerschnitt"),
         kMeasure, Qt::AlignRight | Qt::AlignBottom);
    Arrow(p, QPointF(cabinet.left() - 22, boardFront.y() + 2), QPointF(cabinet.left() - 22, floor - 2));
    Text(p, QRectF(4, floor + wall + 2, 220, 44), QStringLiteral("A2\nEndquerschnitt"), kMeasure,
         Qt::AlignLeft | Qt::AlignTop);

    // Length along the middle of the channel.
    const QPointF midFront(cabinet.left() + wall + 4, (boardFront.y() + floor) / 2 + 6);
    const QPointF midRear(boardRear.x() - 4, (boardRear.y() + floor) / 2 + 2);
    Arrow(p, midFront, midRear);
    Text(p, QRectF(230, floor + wall + 4, 200, 24), QStringLiteral("Länge L"), kMeasure);
    return image;
}
