#include "tml_pictures.h"

#include "platform/schematic.h"

#include <QPainter>

QImage TransmissionLineSketch(QSize size, const QRect &materialLabel, const QRect &lengthLabel)
{
    SchematicStyle style = SchematicStyle::Sketch();
    style.textPixels = 13;
    Schematic s(size.width(), size.height(), style);
    s.KeepClear(materialLabel);
    s.KeepClear(lengthLabel);

    // The line narrows from its closed start on the left to its open end.
    const qreal start = 34, end = size.width() - 14.0;
    const qreal floor = 104, startTop = 30, endTop = 72;
    const qreal wall = 7;
    // Each board lies to the left of its face's direction: the walls outside.
    s.Board(QPointF(end, floor), QPointF(start, floor), wall);
    s.Board(QPointF(start, startTop), QPointF(end, endTop), wall);
    s.Board(QPointF(start, floor + wall), QPointF(start, startTop - wall), wall);

    // Damping material along the roof and floor, leaving the middle free; it
    // thins towards the open end.
    QPainter &p = s.Painter();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(QColor(120, 120, 120), Qt::Dense5Pattern));
    const qreal layer = 9, endLayer = layer * 0.6;
    p.drawPolygon(QPolygonF({QPointF(start, startTop), QPointF(end, endTop), QPointF(end, endTop + endLayer),
                             QPointF(start, startTop + layer)}));
    p.drawPolygon(QPolygonF({QPointF(start, floor), QPointF(end, floor), QPointF(end, floor - endLayer),
                             QPointF(start, floor - layer)}));
    p.restore();
    // The caption's arrow ends in the middle of the roof's lining, through
    // the roof board.
    const qreal tipX = materialLabel.center().x() + 10;
    const qreal along = (tipX - start) / (end - start);
    const qreal roof = startTop + along * (endTop - startTop);
    const qreal lining = layer + along * (endLayer - layer);
    s.Arrow(QPointF(materialLabel.center().x(), materialLabel.bottom() + 2), QPointF(tipX, roof + lining / 2));

    // The driver in the closed end, radiating out of the box to the left.
    s.Cutout(QRectF(start - wall - 1, (startTop + floor) / 2 - 24, wall + 2, 48));
    s.Driver(QPointF(start - wall, (startTop + floor) / 2), 48, Qt::LeftEdge);

    // The length: a quarter of the wavelength at the driver's resonance.
    const qreal dimensionY = floor + wall + 10;
    s.Dimension(QPointF(start, dimensionY), QPointF(end, dimensionY), QString(), Qt::BottomEdge);
    s.SetInk(style.measure);
    s.Text(QStringLiteral("λ / 4"), QPointF(lengthLabel.right() + 6, lengthLabel.center().y()),
           Qt::AlignLeft | Qt::AlignVCenter);
    return s.Image();
}
