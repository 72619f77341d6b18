#include "ghp_pictures.h"

#include <QPainter>
#include <QPolygonF>

QImage HighpassCircuit()
{
    QImage image(284, 180, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    const QColor ink(20, 20, 20);
    p.setPen(QPen(ink, 2));

    // Amplifier terminals.
    const qreal top = 40, bottom = 140, left = 24;
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(left, top), 5, 5);
    p.drawEllipse(QPointF(left, bottom), 5, 5);
    p.drawText(QRectF(4, top + 10, 60, bottom - top - 20), Qt::AlignCenter, QStringLiteral("Amp"));

    // Upper wire with the series capacitor.
    const qreal plateA = 124, plateB = 134;
    p.drawLine(QPointF(left + 5, top), QPointF(plateA, top));
    p.setPen(QPen(ink, 4));
    p.drawLine(QPointF(plateA, top - 16), QPointF(plateA, top + 16));
    p.drawLine(QPointF(plateB, top - 16), QPointF(plateB, top + 16));
    p.setPen(QPen(ink, 2));
    p.drawText(QRectF(plateA - 20, top + 18, 50, 18), Qt::AlignCenter, QStringLiteral("C"));

    // Loudspeaker: magnet and cone, terminals at the magnet's top and bottom.
    const qreal speakerX = 206, magnetTop = 72, magnetBottom = 108;
    const qreal terminalX = speakerX + 8;
    p.drawLine(QPointF(plateB, top), QPointF(terminalX, top));
    p.drawLine(QPointF(terminalX, top), QPointF(terminalX, magnetTop));
    p.drawLine(QPointF(left + 5, bottom), QPointF(terminalX, bottom));
    p.drawLine(QPointF(terminalX, bottom), QPointF(terminalX, magnetBottom));
    p.setBrush(QColor(70, 70, 70));
    p.drawRect(QRectF(speakerX, magnetTop, 16, magnetBottom - magnetTop));
    p.setBrush(QColor(150, 150, 150));
    p.drawPolygon(QPolygonF({QPointF(speakerX + 16, magnetTop), QPointF(speakerX + 50, magnetTop - 28),
                             QPointF(speakerX + 50, magnetBottom + 28), QPointF(speakerX + 16, magnetBottom)}));

    // The speaker's + terminal.
    p.setPen(QColor(200, 0, 0));
    QFont big = font;
    big.setPixelSize(18);
    p.setFont(big);
    p.drawText(QRectF(terminalX - 26, magnetTop - 22, 20, 20), Qt::AlignCenter, QStringLiteral("+"));
    return image;
}
