#pragma once
// The circuit of the high-pass-capacitor window: the capacitor in series in
// the upper wire from the amplifier to the loudspeaker.
#include <QImage>

// 284 x 180; the window writes the capacitor value above the capacitor
// (around x 90..170, y 6..22) and Re below the speaker (x 214.., y 146..).
QImage HighpassCircuit();
