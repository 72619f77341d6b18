#include "passive_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace {

// How far a value label reaches to the right of its position ("18.8 uF").
constexpr int kLabelWidth = 50;

class Schematic {
public:
    Schematic(int width, int height) : image_(width, height, QImage::Format_RGB32), p_(&image_)
    {
        image_.fill(Qt::white);
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setPen(QPen(Qt::black, 1.6));
        QFont font = p_.font();
        font.setPixelSize(11);
        p_.setFont(font);
    }

    QPainter &painter() { return p_; }

    QImage take()
    {
        p_.end();
        return image_;
    }

    void wire(qreal x1, qreal y1, qreal x2, qreal y2) { p_.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }

    void terminal(qreal x, qreal y)
    {
        p_.setBrush(Qt::white);
        p_.drawEllipse(QPointF(x, y), 3.5, 3.5);
        p_.setBrush(Qt::NoBrush);
    }

    void dot(qreal x, qreal y)
    {
        p_.setBrush(Qt::black);
        p_.drawEllipse(QPointF(x, y), 2.5, 2.5);
        p_.setBrush(Qt::NoBrush);
    }

    // Parts centred on (x, y), `length` long along the wire.
    void resistor(qreal x, qreal y, bool horizontal, qreal length = 30)
    {
        const QRectF box = horizontal ? QRectF(x - length / 2, y - 5, length, 10)
                                      : QRectF(x - 5, y - length / 2, 10, length);
        p_.fillRect(box, Qt::white);
        p_.drawRect(box);
    }

    void inductor(qreal x, qreal y, bool horizontal, qreal length = 36)
    {
        const int turns = 4;
        const qreal step = length / turns;
        clear(x, y, horizontal, length);
        QPainterPath path;
        for (int t = 0; t < turns; ++t) {
            const qreal a = -length / 2 + t * step;
            const QRectF arc = horizontal ? QRectF(x + a, y - step / 2 - 1, step, step + 2)
                                          : QRectF(x - step / 2 - 1, y + a, step + 2, step);
            if (horizontal) {
                path.moveTo(x + a, y);
                path.arcTo(arc, 180, -180);
            } else {
                path.moveTo(x, y + a);
                path.arcTo(arc, 90, -180);
            }
        }
        p_.drawPath(path);
    }

    void capacitor(qreal x, qreal y, bool horizontal)
    {
        const qreal gap = 3.5;
        clear(x, y, horizontal, 2 * gap);
        const QPen old = p_.pen();
        p_.setPen(QPen(Qt::black, 2.4));
        if (horizontal) {
            wire(x - gap, y - 9, x - gap, y + 9);
            wire(x + gap, y - 9, x + gap, y + 9);
        } else {
            wire(x - 9, y - gap, x + 9, y - gap);
            wire(x - 9, y + gap, x + 9, y + gap);
        }
        p_.setPen(old);
    }

    // A speaker facing right, its terminals joined to the two wires at x.
    void speaker(qreal x, qreal top, qreal bottom)
    {
        const qreal mid = (top + bottom) / 2;
        wire(x, top, x, mid - 6);
        wire(x, bottom, x, mid + 6);
        wire(x, mid - 6, x + 6, mid - 6);
        wire(x, mid + 6, x + 6, mid + 6);
        const QRectF magnet(x + 6, mid - 9, 7, 18);
        p_.fillRect(magnet, Qt::white);
        p_.drawRect(magnet);
        QPolygonF cone;
        cone << QPointF(x + 13, mid - 9) << QPointF(x + 24, mid - 18) << QPointF(x + 24, mid + 18)
             << QPointF(x + 13, mid + 9);
        p_.drawPolygon(cone);
    }

    void text(qreal x, qreal y, const QString &s, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
    {
        p_.drawText(QRectF(x, y - 8, 120, 16).translated(align & Qt::AlignHCenter ? -60 : 0, 0),
                    static_cast<int>(align), s);
    }

private:
    // Gaps the wire under a part.
    void clear(qreal x, qreal y, bool horizontal, qreal length)
    {
        const QRectF box = horizontal ? QRectF(x - length / 2, y - 3, length, 6)
                                      : QRectF(x - 3, y - length / 2, 6, length);
        p_.fillRect(box, Qt::white);
    }

    QImage image_;
    QPainter p_;
};

} // namespace

QImage PassiveLadderPicture(const QRect &picture, const std::vector<LadderPart> &parts,
                            const QPoint *speakerLabel)
{
    Schematic s(picture.width(), picture.height());
    const int ox = picture.x();
    const int oy = picture.y();

    // Series values stand just below the upper wire, shunt values to the left
    // of their part; everything else follows from the label positions.
    int top = picture.bottom();
    for (const LadderPart &part : parts)
        if (part.series)
            top = std::min(top, part.label.y() - 10);
    const qreal upper = top - oy;
    const qreal lower = picture.height() - 14;
    const qreal inputX = std::max(10, 8 - ox);
    qreal speakerX = picture.width() - 34;
    if (speakerLabel)
        speakerX = std::min<qreal>(speakerLabel->x() + kLabelWidth + 14 - ox, picture.width() - 30);

    s.wire(inputX, upper, speakerX, upper);
    s.wire(inputX, lower, speakerX, lower);
    s.terminal(inputX, upper);
    s.terminal(inputX, lower);
    s.text(inputX - 6, (upper + lower) / 2, QStringLiteral("in"));

    for (const LadderPart &part : parts) {
        if (part.series) {
            const qreal x = part.label.x() + 22 - ox;
            if (part.inductor)
                s.inductor(x, upper, true);
            else
                s.capacitor(x, upper, true);
            s.text(x, upper - 15, part.name, Qt::AlignHCenter | Qt::AlignVCenter);
        } else {
            const qreal x = part.label.x() + kLabelWidth + 12 - ox;
            const qreal mid = part.label.y() + 7 - oy;
            s.wire(x, upper, x, lower);
            if (part.inductor)
                s.inductor(x, mid, false);
            else
                s.capacitor(x, mid, false);
            s.dot(x, upper);
            s.dot(x, lower);
            s.text(x + 12, mid, part.name);
        }
    }
    s.speaker(speakerX, upper, lower);
    return s.take();
}

QRect SimulationComponentBox(int n)
{
    switch (n) {
    case 4:
        return {55, 20, 60, 20};
    case 3:
        return {140, 48, 20, 44};
    case 2:
        return {185, 20, 60, 20};
    case 1:
        return {260, 48, 20, 44};
    default:
        return {365, 48, 20, 44};
    }
}

QImage SimulationLadderPicture(int width, int height)
{
    Schematic s(width, height);
    QPainter &p = s.painter();
    const qreal upper = 30;
    const qreal lower = 110;
    const qreal speakerX = 405;
    s.wire(14, upper, speakerX, upper);
    s.wire(14, lower, speakerX, lower);
    s.terminal(14, upper);
    s.terminal(14, lower);
    s.text(8, 70, QStringLiteral("in"));
    for (int n = 4; n >= 0; --n) {
        const QRect box = SimulationComponentBox(n);
        const bool series = n == 4 || n == 2;
        if (!series) {
            const qreal x = box.center().x() + 0.5;
            s.wire(x, upper, x, lower);
            s.dot(x, upper);
            s.dot(x, lower);
        }
        p.fillRect(box, QColor(0xff, 0xff, 0xe0));
        p.drawRect(box);
        const QString name = QStringLiteral("component %1").arg(n);
        if (series)
            s.text(box.center().x(), box.top() - 10, name, Qt::AlignHCenter | Qt::AlignVCenter);
        else
            s.text(box.center().x(), lower + 11, name, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    s.speaker(speakerX, upper, lower);
    return s.take();
}

namespace {

// An amplifier feeding the speaker, with one branch across the line at branchX.
void DrawBranchAcrossSpeaker(Schematic &s, qreal upper, qreal lower, qreal branchX, qreal speakerX)
{
    const qreal inputX = 14;
    s.wire(inputX, upper, speakerX, upper);
    s.wire(inputX, lower, speakerX, lower);
    s.terminal(inputX, upper);
    s.terminal(inputX, lower);
    s.text(inputX - 8, (upper + lower) / 2, QStringLiteral("amp"));
    s.wire(branchX, upper, branchX, lower);
    s.dot(branchX, upper);
    s.dot(branchX, lower);
    s.speaker(speakerX, upper, lower);
}

} // namespace

QImage ZobelPicture(const QRect &picture)
{
    Schematic s(picture.width(), picture.height());
    const int ox = picture.x();
    const int oy = picture.y();
    const qreal branchX = 112 + kLabelWidth + 16 - ox;
    DrawBranchAcrossSpeaker(s, 30 - oy, picture.height() - 12, branchX, 204 + kLabelWidth + 24 - ox);
    s.resistor(branchX, 52 + 7 - oy, false);
    s.text(branchX + 10, 52 + 7 - oy, QStringLiteral("R"));
    s.capacitor(branchX, 108 + 7 - oy, false);
    s.text(branchX + 12, 108 + 7 - oy, QStringLiteral("C"));
    return s.take();
}

QImage RlcBranchPicture(const QRect &picture)
{
    Schematic s(picture.width(), picture.height());
    const int ox = picture.x();
    const int oy = picture.y();
    const qreal branchX = 116 + kLabelWidth + 20 - ox;
    DrawBranchAcrossSpeaker(s, 16 - oy, picture.height() - 10, branchX, 280 - ox);
    s.resistor(branchX, 36 + 7 - oy, false);
    s.text(branchX + 10, 36 + 7 - oy, QStringLiteral("R"));
    s.inductor(branchX, 84 + 7 - oy, false);
    s.text(branchX + 12, 84 + 7 - oy, QStringLiteral("L"));
    s.capacitor(branchX, 124 + 7 - oy, false);
    s.text(branchX + 12, 124 + 7 - oy, QStringLiteral("C"));
    return s.take();
}
