#pragma once
// The bass-horn help page's picture: a horn in side view with its driver in
// the compression chamber and the three profiles from the neck to the mouth.
#include <QImage>

// 505 x 160, the page's client area.
QImage HornProfilesSketch();
