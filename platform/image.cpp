#include "image.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {
// A plain colour already is the pixel value; only system colours need the palette.
QRgb pixelValue(TColor color)
{
    return (color & 0xff000000u) == 0xff000000u ? color : ToQColor(color).rgb();
}

// The bitmap's pixels (always 32-bit), reached once per drawing call: Qt
// checks whether an image is shared at every line or pixel it hands out,
// which costs more than setting a pixel.
class Pixels {
public:
    explicit Pixels(QImage &bitmap)
        : first_(reinterpret_cast<QRgb *>(bitmap.bits())), stride_(bitmap.bytesPerLine() / sizeof(QRgb)),
          width_(bitmap.width()), height_(bitmap.height())
    {
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    QRgb *line(int y) const { return first_ + y * stride_; }
    void plot(int x, int y, QRgb rgb) const
    {
        if (contains(x, y))
            line(y)[x] = rgb;
    }

private:
    QRgb *first_;
    qsizetype stride_;
    int width_;
    int height_;
};

// Fills the inclusive rectangle, clipped to the bitmap, with one colour. The
// diagrams clear their whole bitmap on every redraw, so this stays off the
// per-pixel path.
void fillClipped(QImage &bitmap, int left, int top, int right, int bottom, TColor color)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, bitmap.width() - 1);
    bottom = std::min(bottom, bitmap.height() - 1);
    if (left > right || top > bottom)
        return;
    const QRgb rgb = pixelValue(color);
    if (left == 0 && top == 0 && right == bitmap.width() - 1 && bottom == bitmap.height() - 1) {
        // Clearing a whole picture is the common case of every redraw; Qt's
        // fill does it with wide stores.
        bitmap.fill(rgb);
        return;
    }
    const Pixels pixels(bitmap);
    if (left == right) { // a grid line down the picture: one pixel a row
        for (int y = top; y <= bottom; ++y)
            pixels.line(y)[left] = rgb;
        return;
    }
    for (int y = top; y <= bottom; ++y) {
        QRgb *line = pixels.line(y);
        std::fill(line + left, line + right + 1, rgb);
    }
}
} // namespace

void TCanvas::SetPixel(int x, int y, TColor color)
{
    Pixels(bitmap_).plot(x, y, pixelValue(color));
    changed_(QRect(x, y, 1, 1));
}

QRect TCanvas::SetPixels(std::span<const QPoint> points, TColor color)
{
    if (points.empty())
        return {};
    const Pixels pixels(bitmap_);
    const QRgb rgb = pixelValue(color);
    int left = points.front().x();
    int right = left;
    int top = points.front().y();
    int bottom = top;
    for (const QPoint point : points) {
        pixels.plot(point.x(), point.y(), rgb);
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    const QRect area(QPoint(left, top), QPoint(right, bottom));
    changed_(area);
    return area;
}

void TCanvas::CopyRect(const QRect &area, const QImage &source)
{
    const QImage from = source.format() == bitmap_.format() ? source : source.convertToFormat(bitmap_.format());
    const QRect copied = area & bitmap_.rect() & from.rect();
    if (!copied.isEmpty()) {
        const Pixels pixels(bitmap_);
        for (int y = copied.top(); y <= copied.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(from.constScanLine(y)) + copied.left();
            std::copy(line, line + copied.width(), pixels.line(y) + copied.left());
        }
    }
    changed_(copied);
}

void TCanvas::Cross(int x, int y, TColor color)
{
    const Pixels pixels(bitmap_);
    const QRgb rgb = pixelValue(color);
    pixels.plot(x, y, rgb);
    pixels.plot(x + 1, y, rgb);
    pixels.plot(x - 1, y, rgb);
    pixels.plot(x, y + 1, rgb);
    pixels.plot(x, y - 1, rgb);
    changed_(QRect(x - 1, y - 1, 3, 3));
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= bitmap_.width() || y >= bitmap_.height())
        return static_cast<TColor>(-1);
    return bitmap_.pixel(x, y) | 0xff000000u;
}

void TCanvas::LineTo(int x, int y)
{
    // Bresenham from the pen position; the end point itself is not drawn.
    int x0 = pen_.x();
    int y0 = pen_.y();
    const int half = Pen.Width > 1 ? Pen.Width / 2 : 0;
    const QRect area = QRect(QPoint(std::min(x0, x), std::min(y0, y)), QPoint(std::max(x0, x), std::max(y0, y)))
                           .adjusted(-half, -half, half, half);
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    if (half == 0 && (x0 == x || y0 == y) && (x0 != x || y0 != y)) {
        // Grid lines: a straight run up to, not including, the end point.
        const int step = x0 == x ? (y0 < y ? 1 : -1) : (x0 < x ? 1 : -1);
        if (x0 == x)
            fillClipped(bitmap_, x, std::min(y0, y - step), x, std::max(y0, y - step), Pen.Color);
        else
            fillClipped(bitmap_, std::min(x0, x - step), y, std::max(x0, x - step), y, Pen.Color);
        pen_ = {x, y};
        changed_(area);
        return;
    }
    const QRgb rgb = pixelValue(Pen.Color);
    const Pixels pixels(bitmap_);
    while (x0 != x || y0 != y) {
        for (int oy = -half; oy <= half; ++oy)
            for (int ox = -half; ox <= half; ++ox)
                pixels.plot(x0 + ox, y0 + oy, rgb);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    pen_ = {x, y};
    changed_(area);
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    const QRect area(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    fillClipped(bitmap_, area.left(), area.top(), area.right(), area.bottom(), Brush.Color);
    changed_(area);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2) - 1;
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2) - 1;
    const QRect area(QPoint(left, top), QPoint(right, bottom));
    if (!area.isEmpty()) {
        // Filled with the brush, framed with the pen.
        fillClipped(bitmap_, left, top, right, bottom, Brush.Color);
        fillClipped(bitmap_, left, top, right, top, Pen.Color);
        fillClipped(bitmap_, left, bottom, right, bottom, Pen.Color);
        fillClipped(bitmap_, left, top, left, bottom, Pen.Color);
        fillClipped(bitmap_, right, top, right, bottom, Pen.Color);
    }
    changed_(area);
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    QPainter painter(&bitmap_);
    painter.setPen(ToQColor(Pen.Color));
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(box, ToQColor(Brush.Color));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    pen_ = {x + box.width(), y};
    changed_(box);
}

// --- TImage

TImage::TImage(QWidget *parent) : QWidget(parent) {}

TImage::~TImage() { delete canvas_; }

TCanvas *TImage::Canvas()
{
    if (!canvas_) {
        bitmap_ = QImage(width(), height(), QImage::Format_RGB32);
        if (!picture_.isNull()) {
            QPainter painter(&bitmap_);
            bitmap_.fill(Qt::white);
            painter.drawImage(stretch_ ? QRect(0, 0, width(), height()) : picture_.rect(), picture_);
        } else {
            bitmap_.fill(Qt::white);
        }
        canvas_ = new TCanvas(bitmap_, [this](const QRect &area) { canvasChanged(area); });
        coverWithBitmap();
    }
    return canvas_;
}

void TImage::canvasChanged(const QRect &area)
{
    if (holds_ > 0) {
        if (!area.isEmpty())
            changedWhileHeld_ |= area;
        return;
    }
    // Outside a hold the whole picture is repainted: Qt merges repeated asks
    // for the whole at no cost, where thousands of small areas would each
    // grow the region to repaint.
    update();
}

HeldRepaint::HeldRepaint(TImage *picture) : picture_(picture) { ++picture_->holds_; }

HeldRepaint::~HeldRepaint()
{
    if (--picture_->holds_ > 0)
        return;
    const QRect area = picture_->changedWhileHeld_ & picture_->rect();
    picture_->changedWhileHeld_ = QRect();
    if (!area.isEmpty())
        picture_->update(area);
}

// A bitmap that covers the whole control paints every pixel of it: what lies
// beneath need not be painted first.
void TImage::coverWithBitmap()
{
    setAttribute(Qt::WA_OpaquePaintEvent,
                 canvas_ && bitmap_.width() >= width() && bitmap_.height() >= height());
}

void TImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    coverWithBitmap();
}

void TImage::SetPicture(const QImage &picture)
{
    picture_ = picture;
    delete canvas_;
    canvas_ = nullptr;
    bitmap_ = QImage();
    coverWithBitmap();
    update();
}

void TImage::SetStretch(bool on)
{
    stretch_ = on;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (canvas_)
        painter.drawImage(0, 0, bitmap_);
    else if (!picture_.isNull())
        painter.drawImage(stretch_ ? rect() : picture_.rect(), picture_);
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        RunFromEventLoop(OnClick);
}
