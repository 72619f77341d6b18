#pragma once
// The equaliser of the under-resonance subwoofer: an inverting op-amp stage
// with a bridged T of R1, C1, R1 and R2 + C2 from IN to the inverting input,
// and a bridged T of R3, C3, R3 and R2 + C2 from OUT back to it.
#include <QImage>
#include <QRect>

// The value fields the window lays over the picture, one beside each part.
enum class EqualizerValue { R1First, R1Second, C1, R2Input, C2Input, R2Feedback, C2Feedback, R3First, R3Second, C3 };

// The field's rectangle in picture pixels; nothing is drawn there.
QRect EqualizerValueRect(EqualizerValue value);

// The picture, EqualizerPictureSize pixels.
inline constexpr QSize EqualizerPictureSize(540, 330);
QImage EqualizerCircuit();
