#pragma once
// The bandpass help page's picture: on the left the box in section, on the
// right a sketch of its response.
#include <QImage>

// 608 x 284, the page's client area.
QImage BandpassSketch();
