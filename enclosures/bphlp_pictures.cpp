#include "bphlp_pictures.h"

#include "platform/schematic.h"

#include <QtMath>

namespace {

// The box: chamber VB1 above the dividing board that holds the driver, VB2
// below it, in front of the cone, with the resonator through its floor.
void DrawBox(Schematic &s)
{
    const QRectF box(92, 14, 224, 256);
    const qreal wall = 10;
    const qreal divider = 118;
    s.SectionBox(box, wall);
    s.Board(QPointF(box.left() + wall, divider), QPointF(box.right() - wall, divider), 8);
    const qreal driverX = box.center().x();
    s.Cutout(QRectF(driverX - 38, divider - 9, 76, 10));
    s.Driver(QPointF(driverX, divider + 1), 76, Qt::BottomEdge);

    // The resonator: a tube through the floor of VB2, its length marked.
    const qreal floor = box.bottom();
    const QPointF mouth(box.left() + 66, floor);
    const QPointF inner(mouth.x(), floor - 62);
    s.Tube(mouth, inner, 30);
    s.Dimension(QPointF(mouth.x() + 26, inner.y()), QPointF(mouth.x() + 26, floor), QStringLiteral("L"),
                Qt::RightEdge);

    s.Text(QStringLiteral("VB1"), QPointF(box.left() + 46, divider - 26));
    s.Text(QStringLiteral("VB2"), QPointF(box.right() - 50, floor - 60));

    // The driver's wires leave VB1 through the left wall to the amplifier's
    // terminals, the capacitor C in the upper one.
    const qreal upper = 42, lower = 60;
    const qreal magnetTop = divider - 44;
    s.Polyline(QPolygonF({QPointF(driverX + 8, magnetTop), QPointF(driverX + 8, upper), QPointF(box.left() - 4, upper)}));
    s.Polyline(QPolygonF({QPointF(driverX - 8, magnetTop), QPointF(driverX - 8, lower), QPointF(box.left() - 4, lower)}));
    const QRectF c = s.Part(SchematicPart::Capacitor, QPointF(box.left() - 4, upper), QPointF(22, upper));
    s.Name(QStringLiteral("C"), c, Qt::TopEdge);
    s.Line(QPointF(box.left() - 4, lower), QPointF(22, lower));
    s.Terminal(QPointF(18, upper));
    s.Terminal(QPointF(18, lower));
    s.Text(QStringLiteral("Amp"), QPointF(6, lower + 10), Qt::AlignLeft | Qt::AlignTop);
}

// Sound pressure over frequency: rising to the pass band, a dip of the
// ripple in its middle, falling above it.
void DrawResponse(Schematic &s)
{
    const QRectF plot(372, 30, 220, 200);
    s.Arrow(QPointF(plot.left(), plot.bottom()), QPointF(plot.left(), plot.top() - 12));
    s.Arrow(QPointF(plot.left(), plot.bottom()), QPointF(plot.right() + 10, plot.bottom()));
    s.Text(QStringLiteral("SPL"), QPointF(plot.left() - 6, plot.top() - 8), Qt::AlignRight | Qt::AlignVCenter);
    s.Text(QStringLiteral("f"), QPointF(plot.right() + 6, plot.bottom() + 6), Qt::AlignHCenter | Qt::AlignTop);

    const qreal zero = plot.top() + 40;
    const qreal minus3 = zero + 34;
    s.SetLineStyle(LineStyle::Dashed);
    s.Line(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    s.Line(QPointF(plot.left(), minus3), QPointF(plot.right(), minus3));
    s.SetLineStyle(LineStyle::Solid);
    s.Text(QStringLiteral("0 db"), QPointF(plot.left() - 6, zero), Qt::AlignRight | Qt::AlignVCenter);
    s.Text(QStringLiteral("-3 db"), QPointF(plot.left() - 6, minus3), Qt::AlignRight | Qt::AlignVCenter);

    // Two humps around the dip; the curve crosses -3 db at fl and fh.
    const qreal fl = plot.left() + 46;
    const qreal fh = plot.right() - 40;
    QPolygonF curve;
    for (qreal x = plot.left() + 8; x <= plot.right(); x += 2) {
        const qreal t = (x - fl) / (fh - fl); // 0 at fl, 1 at fh
        qreal y;
        if (t < 0)
            y = minus3 - t * 170; // the low slope
        else if (t > 1)
            y = minus3 + (t - 1) * 320; // the high slope
        else
            y = minus3 - 34 * qSin(M_PI * t) + 22 * qPow(qSin(M_PI * t), 6) * (1 - qCos(2 * M_PI * t)) / 2;
        curve << QPointF(x, std::min(y, plot.bottom() - 2));
    }
    s.SetLineStyle(LineStyle::Thick);
    s.Polyline(curve);
    s.SetLineStyle(LineStyle::Solid);

    // The frequencies where the curve crosses -3 db, and the ripple's depth.
    for (const auto &[x, name] : {std::pair{fl, QStringLiteral("f-3db\nlow")}, std::pair{fh, QStringLiteral("f-3db\nhigh")}}) {
        s.SetLineStyle(LineStyle::Dotted);
        s.Line(QPointF(x, minus3), QPointF(x, plot.bottom()));
        s.SetLineStyle(LineStyle::Solid);
        s.Text(name, QPointF(x, plot.bottom() + 6), Qt::AlignHCenter | Qt::AlignTop);
    }
    const qreal middle = (fl + fh) / 2;
    const qreal dip = minus3 - 34 + 22;
    s.Dimension(QPointF(middle, zero), QPointF(middle, dip), QString(), Qt::RightEdge);
    s.SetInk(s.Style().measure);
    s.Text(QStringLiteral("Ripple"), QPointF(middle + 4, zero - 4), Qt::AlignLeft | Qt::AlignBottom);
    s.SetInk(s.Style().ink);
}

} // namespace

QImage BandpassSketch()
{
    SchematicStyle style = SchematicStyle::Sketch();
    style.textPixels = 14;
    Schematic s(608, 284, style);
    DrawBox(s);
    DrawResponse(s);
    return s.Image();
}
