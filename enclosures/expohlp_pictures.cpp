#include "expohlp_pictures.h"

#include "platform/schematic.h"

#include <QtMath>

#include <cmath>

QImage HornProfilesSketch()
{
    SchematicStyle style = SchematicStyle::Sketch();
    style.textPixels = 12;
    Schematic s(505, 160, style);
    const qreal axis = 78;

    // The compression chamber with the driver facing the neck, far enough
    // from the edge for its name to stand centred under it.
    const QRectF chamber(20, axis - 38, 64, 76);
    s.SectionBox(chamber, 6);
    const qreal neckX = chamber.right();
    const qreal neckHalf = 12;
    s.Cutout(QRectF(neckX - 7, axis - neckHalf, 8, 2 * neckHalf));
    s.Driver(QPointF(neckX - 8, axis), 52, Qt::RightEdge);
    s.Text(QStringLiteral("Druckkammer"), QPointF(chamber.center().x(), chamber.bottom() + 3),
           Qt::AlignHCenter | Qt::AlignTop);
    // Above the neck, clear of the profiles rising from it.
    s.Text(QStringLiteral("Hals"), QPointF(neckX + 4, axis - neckHalf - 14), Qt::AlignLeft | Qt::AlignBottom);

    // The three profiles' upper edges from the neck to a common mouth,
    // mirrored about the axis.
    const qreal mouthX = 360;
    const qreal mouthHalf = 68;
    const qreal length = mouthX - neckX;
    QPolygonF cone, expo, hypo;
    const qreal expoRate = qLn(mouthHalf / neckHalf);
    const qreal hypoRate = std::acosh(mouthHalf / neckHalf);
    for (qreal x = 0; x <= length; x += 2) {
        const qreal t = x / length;
        cone << QPointF(neckX + x, axis - (neckHalf + (mouthHalf - neckHalf) * t));
        expo << QPointF(neckX + x, axis - neckHalf * qExp(expoRate * t));
        hypo << QPointF(neckX + x, axis - neckHalf * std::cosh(hypoRate * t));
    }
    s.SetLineStyle(LineStyle::DashDot);
    s.Contour(cone, axis);
    s.SetLineStyle(LineStyle::Thick);
    s.Contour(expo, axis);
    s.SetLineStyle(LineStyle::Dotted);
    s.Contour(hypo, axis);
    s.SetLineStyle(LineStyle::Solid);

    // The mouth opening.
    s.Arrow(QPointF(mouthX + 34, axis + 40), QPointF(mouthX + 4, axis + 8));
    s.Text(QStringLiteral("Mundöffnung"), QPointF(mouthX + 30, axis + 44), Qt::AlignLeft | Qt::AlignTop);

    s.Legend(QPointF(366, 8), {{LineStyle::DashDot, QStringLiteral("Konus")},
                               {LineStyle::Thick, QStringLiteral("Exponential")},
                               {LineStyle::Dotted, QStringLiteral("Hyperbolisch")}});
    return s.Image();
}
