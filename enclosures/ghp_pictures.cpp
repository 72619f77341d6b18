/*
 * Draws the high-pass-capacitor window's circuit: a ladder from the amplifier to the speaker with
 * one capacitor in the upper wire, named C, and a red + at the speaker.
 */
#include "ghp_pictures.h"

#include "platform/schematic.h"

QImage HighpassCircuit()
{
    SchematicStyle style = SchematicStyle::Circuit();
    style.ink = QColor(20, 20, 20);
    style.stroke = 2;
    style.partScale = 1.8;
    style.textPixels = 13;
    style.boldText = true;
    Schematic s(284, 180, style);
    // The window's value labels: the capacitor's above it, Re under the speaker.
    s.KeepClear({84, 6, 80, 16});
    s.KeepClear({214, 146, 70, 16});

    const qreal upper = 40, lower = 140, speakerX = 214, magnet = 44;
    Ladder ladder{24, speakerX, upper, lower, {{SchematicPart::Capacitor, true, 129, QString(), -1, 10}},
                  QStringLiteral("Amp")};
    // The same 44 as magnet places the + at its terminal below.
    ladder.speakerSize = magnet;
    const std::vector<QRectF> bodies = s.DrawLadder(ladder);
    // The ladder holds one part, so the first body is the capacitor's.
    s.Name(QStringLiteral("C"), bodies.front(), Qt::BottomEdge);

    // The speaker's + terminal.
    s.SetInk(QColor(200, 0, 0));
    s.SetTextPixels(18, true);
    // Example: (40 + 140) / 2 - 44 / 4 - 2 = 77, so the + ends at x 210, y 77, left of the speaker
    // just above the middle.
    s.Text(QStringLiteral("+"), QPointF(speakerX - 4, (upper + lower) / 2 - magnet / 4 - 2),
           Qt::AlignRight | Qt::AlignBottom);
    return s.Image();
}
