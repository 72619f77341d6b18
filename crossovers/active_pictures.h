#pragma once
// The circuit pictures of the active crossover windows: unity-gain op-amp
// stages of the Sallen-Key kind, drawn once when a window is built. Each
// computed part stands just right of its value label, so the picture follows
// the window description.
#include "crossovers/active_calc.h"

#include <QImage>
#include <QRect>

#include <vector>

// The circuit of a member: `picture` is the picture's client rectangle,
// `values` the client rectangles its value labels take for their widest
// texts, in the order of the row's parts (each label's right edge as the
// window description places it), and `covered` the client rectangles of
// other controls that lie over the picture. Nothing is drawn under either.
QImage ActiveFilterPicture(const ActiveRow &row, const QRect &picture, const std::vector<QRect> &values,
                           const std::vector<QRect> &covered);
