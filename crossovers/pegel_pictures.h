#pragma once
// The picture of the level-lowering pad. As in every circuit picture, the
// window's value labels lie over it and each part stands beside its label;
// the labels' rectangles are given in the window's client area, as wide as
// their widest values, and nothing is drawn under them.
#include <QImage>
#include <QRect>

// The pad between amplifier and speaker: the series resistor above its label
// `rs` (centred on it), the parallel resistor right of `rp`, the speaker right
// of `re`.
QImage LevelPadPicture(const QRect &picture, const QRect &rs, const QRect &rp, const QRect &re);
