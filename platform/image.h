#pragma once
// TImage: a picture control. It shows either a loaded picture (optionally
// stretched to the control) or, once its Canvas has been used, a bitmap of the
// control's size that the window draws on pixel by pixel.
#include "application.h"
#include "colors.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <span>

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};
struct TBrush {
    TColor Color = clWhite;
};

// Drawing on a bitmap with the platform's pixel rules: a line leaves out its
// end point, Rectangle fills with the brush and frames with the pen inside
// [x1, x2) x [y1, y2), and everything outside the bitmap is dropped. Each
// drawing call tells `changed` the area of the bitmap it may have changed.
class TCanvas {
public:
    explicit TCanvas(QImage &bitmap, std::function<void(const QRect &)> changed)
        : bitmap_(bitmap), changed_(std::move(changed)) {}

    TPen Pen;
    TBrush Brush;

    void MoveTo(int x, int y) { pen_ = {x, y}; }
    void LineTo(int x, int y);
    QPoint PenPos() const { return pen_; }
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2); // brush only, no frame
    void SetPixel(int x, int y, TColor color);
    // The pixels at the points, in one colour and one call: a curve traced
    // point by point. Returns the rectangle that bounds the points.
    QRect SetPixels(std::span<const QPoint> points, TColor color);
    // The area's pixels from the same place of `source`, a picture of the
    // bitmap's size: a copy kept of it, to put back what lay beneath a
    // drawing.
    void CopyRect(const QRect &area, const QImage &source);
    // The five pixels (x, y), (x + 1, y), (x - 1, y), (x, y + 1) and
    // (x, y - 1): a point of a curve. The pen is left as it was.
    void Cross(int x, int y, TColor color);
    // The colour at (x, y); outside the bitmap: -1 as the platform reports it.
    TColor Pixel(int x, int y) const;
    void TextOut(int x, int y, const QString &text);

    int Width() const { return bitmap_.width(); }
    int Height() const { return bitmap_.height(); }

private:
    QImage &bitmap_;
    std::function<void(const QRect &)> changed_;
    QPoint pen_;
};


class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    // The drawing surface; the first call creates a bitmap of the control's size.
    TCanvas *Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }
    const QImage &Bitmap() const { return bitmap_; }

    // A picture to show; a canvas made before is dropped.
    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return picture_; }
    void SetStretch(bool on);
    bool Stretch() const { return stretch_; }

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class HeldRepaint;
    void coverWithBitmap();
    void canvasChanged(const QRect &area);
    QImage bitmap_;
    QImage picture_;
    TCanvas *canvas_ = nullptr;
    bool stretch_ = false;
    int holds_ = 0;
    QRect changedWhileHeld_;
};

// Holds back the repaints of a picture while a routine draws on its canvas
// (thousands of points per plot: each would ask the window system for a
// repaint of its own, which costs more than the drawing), then repaints once,
// and only the part of the picture that the drawing changed, with the
// controls over it only where they lie over that part. Also when a fault ends
// the drawing early, so that what was drawn is shown. A hold inside another
// leaves the repaint to the outer one.
class HeldRepaint {
public:
    explicit HeldRepaint(TImage *picture);
    ~HeldRepaint();
    HeldRepaint(const HeldRepaint &) = delete;
    HeldRepaint &operator=(const HeldRepaint &) = delete;

private:
    TImage *picture_;
};
