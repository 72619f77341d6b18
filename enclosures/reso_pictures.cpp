#include "reso_pictures.h"

#include "platform/schematic.h"

namespace {

constexpr int kWidth = 495;
constexpr int kHeight = 423;

// Both sketches show the same cabinet in section, the baffle on the left.
const QRectF kCabinet(120, 40, 350, 330);
constexpr qreal kWall = 16;

void VolumeCaption(Schematic &s, qreal top)
{
    s.SetTextPixels(15, true);
    s.Text(QStringLiteral("Nettovolumen -10% ( Ltr )"), QPointF(kCabinet.left() + 90 + (kCabinet.width() - 106) / 2, top + 30));
    s.SetTextPixels(s.Style().textPixels, s.Style().boldText);
}

} // namespace

static QImage DrawVentBoxSketch()
{
    Schematic s(kWidth, kHeight, SchematicStyle::Sketch());
    s.SectionBox(kCabinet, kWall);
    s.Driver(QPointF(kCabinet.left(), 130), 140, Qt::LeftEdge);

    // Round port through the baffle, flush with its front.
    const qreal portTop = 250, portBottom = 290, portEnd = 330;
    const qreal portAxis = (portTop + portBottom) / 2;
    s.Tube(QPointF(kCabinet.left(), portAxis), QPointF(portEnd, portAxis), portBottom - portTop);

    VolumeCaption(s, 100);

    s.Dimension(QPointF(kCabinet.left(), portBottom + 22), QPointF(portEnd, portBottom + 22), QStringLiteral("Lr"),
                Qt::BottomEdge);
    s.Dimension(QPointF(kCabinet.left() - 30, portTop), QPointF(kCabinet.left() - 30, portBottom),
                QStringLiteral("Ar\n( cm² )"), Qt::LeftEdge);
    return s.Image();
}

static QImage DrawHornReflexSketch()
{
    Schematic s(kWidth, kHeight, SchematicStyle::Sketch());
    s.SectionBox(kCabinet, kWall);
    s.Driver(QPointF(kCabinet.left(), 120), 124, Qt::LeftEdge);

    // The channel runs along the bottom from inside the box to the baffle,
    // widening towards the baffle: an inner board from the rear end of the
    // channel down to the baffle, and an opening in the baffle as high as the
    // channel.
    const qreal floor = kCabinet.bottom() - kWall;
    const QPointF boardRear(380, floor - 34);
    const QPointF boardFront(kCabinet.left() + kWall, floor - 96);
    s.Board(boardFront, boardRear, 12);
    s.Cutout(QRectF(kCabinet.left() - 1, boardFront.y(), kWall + 2, floor - boardFront.y()));
    s.Line(QPointF(kCabinet.left(), boardFront.y()), boardFront);
    s.Line(QPointF(kCabinet.left(), floor), QPointF(kCabinet.left() + kWall, floor));

    VolumeCaption(s, 150);

    // A1 at the rear end of the channel, A2 at the baffle, the length along
    // the middle of the channel.
    s.Dimension(QPointF(boardRear.x() + 12, boardRear.y() + 2), QPointF(boardRear.x() + 12, floor - 2), QString(),
                Qt::RightEdge);
    s.Dimension(QPointF(kCabinet.left() - 22, boardFront.y() + 2), QPointF(kCabinet.left() - 22, floor - 2),
                QString(), Qt::LeftEdge);
    const QPointF midFront(kCabinet.left() + kWall + 4, (boardFront.y() + floor) / 2 + 6);
    const QPointF midRear(boardRear.x() - 4, (boardRear.y() + floor) / 2 + 2);
    s.Dimension(midFront, midRear, QString(), Qt::BottomEdge);

    s.SetInk(s.Style().measure);
    s.Text(QStringLiteral("A1\nAnfangsquerschnitt"), QPointF(boardRear.x() + 70, boardRear.y() - 40),
           Qt::AlignRight | Qt::AlignBottom);
    s.Text(QStringLiteral("A2\nEndquerschnitt"), QPointF(4, floor + kWall + 2), Qt::AlignLeft | Qt::AlignTop);
    s.Text(QStringLiteral("Länge L"), QPointF(330, floor + kWall + 16));
    return s.Image();
}

// Three windows show each sketch, all at creation: drawn once, shared.
QImage VentBoxSketch()
{
    static const QImage sketch = DrawVentBoxSketch();
    return sketch;
}

QImage HornReflexSketch()
{
    static const QImage sketch = DrawHornReflexSketch();
    return sketch;
}
