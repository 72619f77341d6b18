#pragma once
// The picture of the six RC filters. As in every circuit picture, the
// window's value labels lie over it and each part stands beside its label;
// the labels' rectangles are given in the window's client area, as wide as
// their widest values, and nothing is drawn under them.
#include "crossovers/rc_calc.h"

#include <QImage>
#include <QRect>

#include <span>
#include <vector>

// The six RC ladders, grouped by order from top to bottom, the low-pass above
// the high-pass. `values` holds the label of each of `parts`: a series part
// stands above-right of its label (whose right edge the window description
// places), a part to ground left of its label (whose left edge it places).
// `covered` are other controls over the picture.
QImage RcFiltersPicture(const QRect &picture, std::span<const RcPart> parts, const std::vector<QRect> &values,
                        const std::vector<QRect> &covered);
