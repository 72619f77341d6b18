#include "reso_pictures.h"

#include "platform/schematic.h"

namespace {

constexpr int kWidth = 495;
constexpr int kHeight = 423;

// Both sketches show the same cabinet in section, the baffle on the left.
const QRectF kCabinet(120, 40, 350, 330);
constexpr qreal kWall = 16;
// The horn-reflex channel's inner board.
constexpr qreal kInnerBoard = 12;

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
    s.Board(boardFront, boardRear, kInnerBoard);
    s.Cutout(QRectF(kCabinet.left() - 1, boardFront.y(), kWall + 2, floor - boardFront.y()));
    s.Line(QPointF(kCabinet.left(), boardFront.y()), boardFront);
    s.Line(QPointF(kCabinet.left(), floor), QPointF(kCabinet.left() + kWall, floor));

    VolumeCaption(s, 150);

    // A1 at the rear end of the channel, A2 at the baffle, the length along
    // the middle of the channel.
    const QPointF a1Top(boardRear.x() + 12, boardRear.y() + 2), a1Bottom(boardRear.x() + 12, floor - 2);
    s.Dimension(a1Top, a1Bottom, QString(), Qt::RightEdge);
    s.Dimension(QPointF(kCabinet.left() - 22, boardFront.y() + 2), QPointF(kCabinet.left() - 22, floor - 2),
                QString(), Qt::LeftEdge);
    const QPointF midFront(kCabinet.left() + kWall + 4, (boardFront.y() + floor) / 2 + 6);
    const QPointF midRear(boardRear.x() - 4, (boardRear.y() + floor) / 2 + 2);
    s.Dimension(midFront, midRear, QString(), Qt::BottomEdge);

    s.SetInk(s.Style().measure);
    // The channel's entrance is too narrow for A1's caption: it stands in the
    // box above the entrance, as low as the inner board lets it, and points
    // to its dimension.
    const QString a1 = QStringLiteral("A1\nAnfangsquerschnitt");
    const qreal a1Right = kCabinet.right() - kWall - 4;
    const qreal a1Left = s.TextRect(a1, QPointF(a1Right, 0), Qt::AlignRight | Qt::AlignTop).left();
    const qreal boardFaceAtCaption =
        boardFront.y() + (a1Left - boardFront.x()) / (boardRear.x() - boardFront.x()) * (boardRear.y() - boardFront.y());
    const QRectF a1Caption =
        s.Text(a1, QPointF(a1Right, boardFaceAtCaption - kInnerBoard - 16), Qt::AlignRight | Qt::AlignBottom);
    s.Arrow(QPointF(a1Caption.right() - 12, a1Caption.bottom() + 3), QPointF(a1Top.x() + 4, (a1Top.y() + a1Bottom.y()) / 2));
    s.Text(QStringLiteral("A2\nEndquerschnitt"), QPointF(4, floor + kWall + 2), Qt::AlignLeft | Qt::AlignTop);
    // The length's caption above the middle of its arrow, inside the channel.
    const QPointF lengthMiddle = (midFront + midRear) / 2;
    s.Text(QStringLiteral("Länge L"), QPointF(lengthMiddle.x(), lengthMiddle.y() - 6), Qt::AlignHCenter | Qt::AlignBottom);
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
