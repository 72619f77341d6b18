#include "tiledpaint.h"

#include <QPaintEngine>
#include <QPainter>

namespace {
const int TileSize = 95; // Qt shares out fills of 96 spans and more
}

void PaintInTiles(QWidget *control, const std::function<void()> &paint)
{
    // The engine the control paints with, clipped by the window system to
    // the area to be painted.
    QPaintEngine *engine = nullptr;
    {
        const QPainter probe(control);
        engine = probe.paintEngine();
    }
    const QRegion whole = engine ? engine->systemClip() : QRegion();
    if (whole.isEmpty()) {
        paint();
        return;
    }
    struct Restore {
        QPaintEngine *engine;
        const QRegion &whole;
        ~Restore() { engine->setSystemClip(whole); }
    } restore{engine, whole};
    const QRect bounds = whole.boundingRect();
    for (int y = bounds.top(); y <= bounds.bottom(); y += TileSize)
        for (int x = bounds.left(); x <= bounds.right(); x += TileSize) {
            const QRegion tile = whole & QRect(x, y, TileSize, TileSize);
            if (tile.isEmpty())
                continue;
            engine->setSystemClip(tile);
            paint();
        }
}
