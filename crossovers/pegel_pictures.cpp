/*
 * Draws the level pad as a ladder fed from the amplifier. The upper wire runs just above the Rs
 * label, and Rs is centred over that label. Rp stands one gap right of its label, at the label's
 * height. The speaker closes the ladder one gap past its label.
 */
#include "pegel_pictures.h"

#include "platform/schematic.h"

QImage LevelPadPicture(const QRect &picture, const QRect &rs, const QRect &rp, const QRect &re)
{
    Schematic s(picture.width(), picture.height());
    const QRectF series = InPicture(picture, rs), parallel = InPicture(picture, rp), speaker = InPicture(picture, re);
    for (const QRectF &label : {series, parallel, speaker})
        s.KeepClear(label);
    const qreal halfWidth = s.PartBody(SchematicPart::Resistor, {0, 0}, {0, 1}).width() / 2;
    const Ladder ladder{
        14,
        speaker.right() + kLabelGap,
        series.top() - kSeriesLabelBelowWire,
        qreal(picture.height() - 14),
        {{SchematicPart::Resistor, true, series.center().x(), QStringLiteral("Rs")},
         {SchematicPart::Resistor, false, parallel.right() + kLabelGap + halfWidth, QString(), parallel.center().y()}},
        QStringLiteral("amp")};
    s.DrawLadder(ladder);
    return s.Image();
}
