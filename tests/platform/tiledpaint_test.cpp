// Painting a control tile by tile gives every pixel what one paint of the
// whole gives it.
#include "same_picture.h"

#include "platform/tiledpaint.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// A control that paints a see-through picture over the window's background,
// tile by tile or in one go, and then a frame round the whole. Every pixel
// of the picture differs from the background and from its neighbours, so a
// pixel no tile paints shows, a pixel two tiles paint shows (it is covered
// twice), and so does a tile painted out of place. The frame shows whether
// the whole is painted again after the tiles.
class PictureControl : public QWidget {
public:
    PictureControl(QWidget *window, bool tiled) : QWidget(window), tiled(tiled)
    {
        // Several tiles across and down, the last ones cut short.
        setGeometry(23, 41, 300, 250);
        picture_ = QImage(size(), QImage::Format_ARGB32);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                picture_.setPixel(x, y, qRgba(x % 256, y % 256, (x + 2 * y) % 256, 128));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const auto paint = [this] { QPainter(this).drawImage(0, 0, picture_); };
        if (tiled)
            PaintInTiles(this, paint);
        else
            paint();
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

public:
    bool tiled;

private:
    QImage picture_;
};

// A window with the control in it, off its corner.
struct Window {
    explicit Window(bool tiled) : control(&window, tiled)
    {
        window.setFixedSize(350, 320);
        QPalette white = window.palette();
        white.setColor(QPalette::Window, Qt::white);
        window.setPalette(white);
    }
    QWidget window;
    PictureControl control;
};

TEST(PaintInTiles, GivesEveryPixelWhatOnePaintOfTheWholeGivesIt)
{
    struct Case {
        const char *what;
        std::function<QImage(Window &)> painted;
    };
    const Case cases[] = {
        {"the control grabbed", [](Window &w) { return w.control.grab().toImage(); }},
        // As a window is printed: the tiles lie off the picture's corner.
        {"the window grabbed below its top", [](Window &w) { return w.window.grab(QRect(0, 30, 350, 290)).toImage(); }},
        {"a part repainted on the screen", [](Window &w) {
             // Shown painted in one go, so that only the part's own tiles count.
             const bool tiled = std::exchange(w.control.tiled, false);
             w.window.show();
             QCoreApplication::processEvents();
             w.control.tiled = tiled;
             w.control.update(QRegion(31, 17, 200, 150) + QRegion(120, 101, 170, 140));
             QCoreApplication::processEvents();
             return w.window.screen()->grabWindow(w.window.winId()).toImage();
         }},
    };
    for (const Case &c : cases) {
        Window tiled(true);
        Window whole(false);
        EXPECT_TRUE(SamePicture(c.painted(tiled), c.painted(whole))) << c.what;
    }
}

} // namespace
