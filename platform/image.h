#pragma once
// TImage: a picture control. It shows either a loaded picture (optionally
// stretched to the control) or, once its Canvas has been used, a bitmap of the
// control's size that the window draws on pixel by pixel.
#include "application.h"
#include "colors.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};
struct TBrush {
    TColor Color = clWhite;
};

// Drawing on a bitmap with the platform's pixel rules: a line leaves out its
// end point, Rectangle fills with the brush and frames with the pen inside
// [x1, x2) x [y1, y2), and everything outside the bitmap is dropped.
class TCanvas {
public:
    explicit TCanvas(QImage &bitmap, std::function<void()> changed)
        : bitmap_(bitmap), changed_(std::move(changed)) {}

    TPen Pen;
    TBrush Brush;

    void MoveTo(int x, int y) { pen_ = {x, y}; }
    void LineTo(int x, int y);
    QPoint PenPos() const { return pen_; }
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2); // brush only, no frame
    void SetPixel(int x, int y, TColor color);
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
    std::function<void()> changed_;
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
    void coverWithBitmap();
    QImage bitmap_;
    QImage picture_;
    TCanvas *canvas_ = nullptr;
    bool stretch_ = false;
};
