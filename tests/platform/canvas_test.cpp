// Pixel rules of the image control's canvas.
#include "same_picture.h"

#include "platform/image.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test starts from a 20 by 10 canvas filled navy, so any pixel a call leaves alone reads
// clNavy.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        image.resize(20, 10);
        canvas = image.Canvas();
        canvas->Brush.Color = clNavy;
        canvas->FillRect(0, 0, 20, 10);
    }
    TImage image;
    TCanvas *canvas = nullptr;
};

TEST_F(CanvasTest, IsABitmapOfTheControlsSizeMadeAtFirstUse)
{
    TImage fresh;
    fresh.resize(257, 181);
    // No canvas exists until Canvas() is first called. That call makes one of the control's size,
    // and later calls return the same one.
    EXPECT_FALSE(fresh.HasCanvas());
    TCanvas *c = fresh.Canvas();
    EXPECT_EQ(c->Width(), 257);
    EXPECT_EQ(c->Height(), 181);
    EXPECT_EQ(fresh.Canvas(), c);
}

TEST_F(CanvasTest, LineLeavesOutItsEndPoint)
{
    canvas->Pen.Color = clLime;
    canvas->MoveTo(2, 3);
    canvas->LineTo(6, 3);
    // The start pixel is drawn and the end pixel (6,3) is not; the pen is left at the end point.
    for (int x = 2; x < 6; ++x)
        EXPECT_EQ(canvas->Pixel(x, 3), clLime) << x;
    EXPECT_EQ(canvas->Pixel(6, 3), clNavy);
    EXPECT_EQ(canvas->Pixel(1, 3), clNavy);
    EXPECT_EQ(canvas->PenPos(), QPoint(6, 3));

    canvas->MoveTo(10, 0);
    canvas->LineTo(10, 4); // vertical
    EXPECT_EQ(canvas->Pixel(10, 3), clLime);
    EXPECT_EQ(canvas->Pixel(10, 4), clNavy);

    canvas->MoveTo(12, 0);
    // Diagonal from (12,0) to (15,3): (14,2) lies on it, and (15,3) is the end point that is left
    // out.
    canvas->LineTo(15, 3); // diagonal
    EXPECT_EQ(canvas->Pixel(14, 2), clLime);
    EXPECT_EQ(canvas->Pixel(15, 3), clNavy);

    canvas->MoveTo(0, 9);
    canvas->LineTo(0, 9); // a line to its own start draws nothing
    EXPECT_EQ(canvas->Pixel(0, 9), clNavy);
}

TEST_F(CanvasTest, RectangleIsFilledWithTheBrushAndFramedWithThePen)
{
    canvas->Pen.Color = clRed;
    canvas->Brush.Color = clYellow;
    // Example for (2,2,7,6): the frame takes columns 2 and 6 and rows 2 and 5. Inside it, columns
    // 3 to 5 of rows 3 and 4 take the brush, while (7,6) and (7,3) lie outside.
    canvas->Rectangle(2, 2, 7, 6);
    EXPECT_EQ(canvas->Pixel(2, 2), clRed);
    EXPECT_EQ(canvas->Pixel(6, 5), clRed); // right and bottom edges are x2 - 1, y2 - 1
    EXPECT_EQ(canvas->Pixel(4, 2), clRed);
    EXPECT_EQ(canvas->Pixel(3, 3), clYellow);
    EXPECT_EQ(canvas->Pixel(5, 4), clYellow);
    EXPECT_EQ(canvas->Pixel(7, 6), clNavy);
    EXPECT_EQ(canvas->Pixel(7, 3), clNavy);
}

TEST_F(CanvasTest, DrawingOutsideTheBitmapIsDropped)
{
    canvas->Pen.Color = clWhite;
    canvas->MoveTo(-5, -5);
    // Clipped: only the part from (0,0) to (2,2) lands on the bitmap.
    canvas->LineTo(3, 3);
    EXPECT_EQ(canvas->Pixel(0, 0), clWhite);
    EXPECT_EQ(canvas->Pixel(2, 2), clWhite);
    // Both points are off the bitmap; they must leave no trace and must not fail.
    canvas->SetPixel(25, 5, clRed);
    canvas->SetPixel(-1, 5, clRed);
    canvas->MoveTo(18, 8);
    canvas->LineTo(40, 30);
    // The brush is still navy from SetUp, so the inside at (17,7) stays navy. Only the frame's
    // left column and top row fall on the bitmap.
    canvas->Rectangle(15, 5, 30, 30);
    EXPECT_EQ(canvas->Pixel(15, 9), clWhite); // the frame's visible part
    EXPECT_EQ(canvas->Pixel(19, 5), clWhite);
    EXPECT_EQ(canvas->Pixel(17, 7), clNavy);
    // Reading outside the bitmap gives -1 as a TColor.
    EXPECT_EQ(canvas->Pixel(20, 5), static_cast<TColor>(-1));
    EXPECT_EQ(canvas->Pixel(0, -1), static_cast<TColor>(-1));
}

// A curve point: five pixels, whatever of them lies on the bitmap, drawn
// into the canvas's own bitmap and not into a picture taken of it before.
TEST_F(CanvasTest, CrossIsFivePixelsClippedToTheBitmap)
{
    const QImage before = image.Bitmap();
    // (5,5) and its four neighbours.
    canvas->Cross(5, 5, clRed);
    canvas->Cross(0, 9, clLime); // its corner: three pixels left
    int red = 0;
    int lime = 0;
    // Counting over the whole bitmap shows that no pixel beyond those five and three was drawn.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            red += canvas->Pixel(x, y) == clRed;
            lime += canvas->Pixel(x, y) == clLime;
        }
    EXPECT_EQ(red, 5);
    EXPECT_EQ(lime, 3);
    for (const QPoint p : {QPoint(5, 5), QPoint(4, 5), QPoint(6, 5), QPoint(5, 4), QPoint(5, 6)})
        EXPECT_EQ(canvas->Pixel(p.x(), p.y()), clRed) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(0, 9), QPoint(1, 9), QPoint(0, 8)})
        EXPECT_EQ(canvas->Pixel(p.x(), p.y()), clLime) << p.x() << "," << p.y();
    EXPECT_EQ(before.pixel(5, 5), QColor(0, 0, 128).rgb());
}

TEST_F(CanvasTest, SinglePixels)
{
    canvas->SetPixel(4, 4, clFuchsia);
    EXPECT_EQ(canvas->Pixel(4, 4), clFuchsia);
    // The bitmap itself holds clFuchsia as 255,0,255.
    EXPECT_EQ(image.Bitmap().pixel(4, 4), QColor(255, 0, 255).rgb());
}

// Drawing under a held repaint sends only the changed part of the picture to
// the screen: whatever a drawing call changed must be there, also where a
// control lies over the picture. The screen is compared with a picture of the
// window drawn afresh.
TEST(HeldRepaintTest, TheScreenShowsEveryChangedPixel)
{
    QWidget window;
    window.setFixedSize(70, 50);
    TImage image(&window);
    image.setGeometry(5, 5, 60, 40);
    QLabel over(QStringLiteral("over"), &window);
    // In image coordinates the label covers columns 25 to 54 and rows 15 to 29, so several cases
    // draw under it.
    over.setGeometry(30, 20, 30, 15);
    TCanvas *canvas = image.Canvas();
    canvas->Brush.Color = clNavy;
    canvas->FillRect(0, 0, 60, 40);
    window.show();
    // Lets the shown window paint before the first grab.
    QCoreApplication::processEvents();
    // screen reads what the window system shows, and drawnAfresh paints the widgets anew; the two
    // differ only where a repaint missed a change.
    const auto screen = [&window] { return window.screen()->grabWindow(window.winId()).toImage(); };
    const auto drawnAfresh = [&window] { return window.grab().toImage(); };
    ASSERT_TRUE(SamePicture(screen(), drawnAfresh()));

    // A picture kept of the bitmap to copy from, in a colour nothing else draws.
    QImage kept(60, 40, QImage::Format_RGB32);
    kept.fill(QColor(0, 128, 0));

    struct Case {
        const char *what;
        std::function<void(TCanvas *)> draw;
    };
    // The cases run one after another on the same canvas, so each sets the pen and brush it needs.
    // The thick line puts the width back to 1 for the cases after it.
    const Case cases[] = {
        {"pixel", [](TCanvas *c) { c->SetPixel(3, 4, clRed); }},
        {"pixels far apart", [](TCanvas *c) { c->SetPixel(1, 1, clLime); c->SetPixel(58, 38, clLime); }},
        {"cross", [](TCanvas *c) { c->Cross(40, 25, clYellow); }},
        {"cross in a corner", [](TCanvas *c) { c->Cross(0, 39, clYellow); }},
        {"horizontal line", [](TCanvas *c) { c->Pen.Color = clWhite; c->MoveTo(50, 30); c->LineTo(20, 30); }},
        {"vertical line", [](TCanvas *c) { c->Pen.Color = clAqua; c->MoveTo(45, 2); c->LineTo(45, 38); }},
        {"diagonal line", [](TCanvas *c) { c->Pen.Color = clFuchsia; c->MoveTo(59, 0); c->LineTo(30, 39); }},
        {"thick line", [](TCanvas *c) { c->Pen.Color = clOlive; c->Pen.Width = 5; c->MoveTo(10, 10); c->LineTo(50, 20); c->Pen.Width = 1; }},
        {"line beyond the bitmap", [](TCanvas *c) { c->Pen.Color = clRed; c->MoveTo(-10, 35); c->LineTo(80, 36); }},
        {"rectangle", [](TCanvas *c) { c->Pen.Color = clRed; c->Brush.Color = clTeal; c->Rectangle(25, 15, 55, 33); }},
        {"filled rectangle", [](TCanvas *c) { c->Brush.Color = clMaroon; c->FillRect(33, 22, 38, 26); }},
        {"text", [](TCanvas *c) { c->Pen.Color = clBlack; c->Brush.Color = clWhite; c->TextOut(28, 18, QStringLiteral("Wg")); }},
        {"points", [](TCanvas *c) {
             // Five scattered points, set in one call.
             const QPoint points[] = {{12, 9}, {50, 27}, {31, 3}, {8, 33}, {44, 36}};
             c->SetPixels(points, clYellow);
         }},
        {"copy of a kept picture", [&kept](TCanvas *c) { c->CopyRect(QRect(14, 6, 29, 24), kept); }},
        {"copy beyond the bitmap", [&kept](TCanvas *c) { c->CopyRect(QRect(48, 30, 20, 20), kept); }},
        {"a hold inside another", [&image](TCanvas *c) {
             { HeldRepaint inner(&image); c->SetPixel(2, 37, clWhite); }
             // Drawn after the inner hold has ended while the outer one still holds; both changes
             // must reach the screen.
             c->SetPixel(57, 2, clWhite);
         }},
        {"nothing", [](TCanvas *) {}},
    };
    for (const Case &c : cases) {
        {
            // Drawing happens under the hold, and leaving the block ends it.
            HeldRepaint hold(&image);
            c.draw(canvas);
        }
        // Lets the repaint reach the screen before the grab.
        QCoreApplication::processEvents();
        EXPECT_TRUE(SamePicture(screen(), drawnAfresh())) << c.what;
    }
}

} // namespace
