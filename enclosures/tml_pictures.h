#pragma once
// The transmission-line window's sketch: a tapered pipe lined with damping
// material, the driver at its closed end, its length a quarter wavelength.
#include <QImage>
#include <QRect>

// A sketch of `size`. The window's fixed labels lie over it: the damping
// material's caption at `materialLabel` and "L =" at `lengthLabel`, both in
// picture pixels; the sketch leaves them clear, points from the one to the
// material and writes the length after the other.
QImage TransmissionLineSketch(QSize size, const QRect &materialLabel, const QRect &lengthLabel);
