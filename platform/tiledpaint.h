#pragma once
// Paints a control tile by tile. Qt's raster engine hands a fill of about a
// hundred spans or more (a gradient down a vertical scroll bar, a line drawn
// with a gradient) to its thread pool and waits for the threads; for the small
// gradients of a control, waking them costs several times the drawing. Within
// a tile of at most 95 x 95 pixels no fill is that large, and every pixel gets
// what one paint of the whole would give it.
#include <QWidget>

#include <functional>

// Runs paint, the control's own painting, once for each tile of the area to
// be painted, clipped to that tile. Outside a paint event it runs it once.
void PaintInTiles(QWidget *control, const std::function<void()> &paint);
