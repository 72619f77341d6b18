// The shared response diagram: mappings, grid, curve points and marker tick.
#include "harness.h"

#include "enclosures/reflex.h"
#include "enclosures/responsediagram.h"
#include "enclosures/urps.h"
#include "platform/image.h"

#include <QStyle>
#include <gtest/gtest.h>

namespace {

// Every test gets a fresh 257x181 image with the grid drawn on it. at() reads through the canvas,
// and count() scans exactly the size that SetUp sets, so the two must change together.
class DiagramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        image.resize(257, 181);
        DrawResponseGrid(&image);
    }
    TColor at(int x, int y) { return image.Canvas()->Pixel(x, y); }
    int count(TColor color)
    {
        int n = 0;
        for (int y = 0; y < 181; ++y)
            for (int x = 0; x < 257; ++x)
                n += at(x, y) == color;
        return n;
    }
    TImage image;
};

// Columns can be negative: 8 Hz lies left of the image. Each doubling adds about 51 columns, for
// example 10→20 Hz is 3→54 and 100→200 Hz is 173→224.
TEST(ResponseMapping, ReferenceColumns)
{
    const std::pair<int, int> cases[] = {{8, -13}, {10, 3},   {20, 54},   {50, 122}, {100, 173},
                                         {150, 203}, {200, 224}, {250, 241}, {300, 254}};
    for (const auto &[f, column] : cases)
        EXPECT_EQ(FrequencyToColumn(f), column) << f << " Hz";
}

TEST(ResponseMapping, ReferenceRowsRoundHalvesToEven)
{
    // 0 dB sits on row 57 and each dB moves 3 rows down, so -10 dB gives 87 and +10 dB gives 27.
    const std::pair<long double, int> cases[] = {{10, 27},  {0, 57},    {-3, 66},   {-10, 87},
                                                 {-20, 117}, {-30, 147}, {-40, 177},
                                                 // 57 - 1.5 = 55.5 and 57 + 1.5 = 58.5 go to the even row
                                                 {0.5L, 56}, {-0.5L, 58}};
    for (const auto &[level, row] : cases)
        EXPECT_EQ(LevelToRow(level), row) << static_cast<double>(level) << " dB";
}

TEST_F(DiagramTest, GridIsGreenOverNavy)
{
    const int columns[] = {3, 54, 84, 105, 122, 135, 147, 157, 165, 173, 223};
    // A green pixel on the top and bottom rows with navy in the column to its right shows that
    // each frequency line is one pixel wide.
    for (int x : columns) {
        EXPECT_EQ(at(x, 1), clGreen) << x;
        EXPECT_EQ(at(x, 180), clGreen) << x;
        EXPECT_EQ(at(x + 1, 100), clNavy) << x;
    }
    // 200 Hz itself maps to 224; the line stands one column left of it.
    EXPECT_EQ(at(224, 100), clNavy);
    // The level lines are 30 rows apart, one every 10 dB from +10 dB to -40 dB.
    for (int y : {27, 57, 87, 117, 147, 177}) {
        EXPECT_EQ(at(1, y), clGreen) << y;
        EXPECT_EQ(at(256, y), clGreen) << y;
        EXPECT_EQ(at(100, y + 1), clNavy) << y;
    }
    // Of the clearing rectangle's frame only the top row and left column fall inside.
    EXPECT_EQ(at(100, 0), clGreen);
    EXPECT_EQ(at(0, 100), clGreen);
    EXPECT_EQ(at(256, 100), clNavy);
    EXPECT_EQ(at(100, 180), clNavy);
    // Drawing the grid leaves the pen green, and later drawing on the canvas starts from that pen.
    EXPECT_EQ(image.Canvas()->Pen.Color, clGreen);
}

TEST_F(DiagramTest, CurvePointIsAFivePixelCross)
{
    DrawCurvePoint(&image, 100, 100, clRed);
    for (auto [x, y] : {std::pair{100, 100}, {101, 100}, {99, 100}, {100, 101}, {100, 99}})
        EXPECT_EQ(at(x, y), clRed) << x << "," << y;
    // The diagonals and the pixels two steps out stay navy, so a point is a plus sign of five
    // pixels.
    for (auto [x, y] : {std::pair{101, 101}, {99, 99}, {102, 100}, {100, 102}})
        EXPECT_EQ(at(x, y), clNavy) << x << "," << y;
    EXPECT_EQ(count(clRed), 5);
}

TEST_F(DiagramTest, PointsAtOrBeyondTheEdgeKeepOnlyTheirInsidePixels)
{
    // In the bottom-left corner only the centre, the pixel to the right and the pixel above fall
    // inside.
    DrawCurvePoint(&image, 0, 180, clYellow);
    EXPECT_EQ(at(0, 180), clYellow);
    EXPECT_EQ(at(1, 180), clYellow);
    EXPECT_EQ(at(0, 179), clYellow);
    EXPECT_EQ(count(clYellow), 3);

    // 8 Hz and levels far above or below the diagram: dropped without error.
    DrawCurvePoint(&image, FrequencyToColumn(8), 100, clLime);
    DrawCurvePoint(&image, 100, LevelToRow(25), clLime);
    DrawCurvePoint(&image, 100, LevelToRow(-45), clLime);
    EXPECT_EQ(count(clLime), 0);
}

TEST_F(DiagramTest, MarkerTickIsTwoWhiteStrokesOfTenRows)
{
    // The tick fills columns x-1 and x, from rows y-5 through y+4, which is ten rows each, and
    // leaves the pen white.
    DrawMarkerTick(&image, 100, 100);
    for (int x : {99, 100}) {
        for (int y = 95; y <= 104; ++y)
            EXPECT_EQ(at(x, y), clWhite) << x << "," << y;
        EXPECT_NE(at(x, 94), clWhite);
        EXPECT_NE(at(x, 105), clWhite);
    }
    EXPECT_EQ(count(clWhite), 20);
    EXPECT_EQ(image.Canvas()->Pen.Color, clWhite);
}

TEST_F(DiagramTest, CurvesAccumulateUntilTheGridClearsThem)
{
    DrawCurvePoint(&image, 50, 50, clRed);
    DrawCurvePoint(&image, 60, 60, clFuchsia);
    DrawMarkerTick(&image, 70, 70);
    EXPECT_EQ(count(clRed), 5);
    EXPECT_EQ(count(clFuchsia), 5);
    // A new grid overwrites every curve point and the white tick, which is how a diagram is
    // cleared between curves.
    DrawResponseGrid(&image);
    EXPECT_EQ(count(clRed), 0);
    EXPECT_EQ(count(clFuchsia), 0);
    EXPECT_EQ(count(clWhite), 0);
}

TEST(ResponseDiagramNarrow, TheExcursionSurfaceShowsTheLast200HzLine)
{
    TImage narrow;
    narrow.resize(227, 181);
    DrawResponseGrid(&narrow);
    EXPECT_EQ(narrow.Canvas()->Pixel(223, 100), clGreen);
    EXPECT_EQ(narrow.Canvas()->Pixel(226, 100), clNavy);
    // 207 Hz and above fall beyond the right edge.
    EXPECT_EQ(FrequencyToColumn(206), 226);
    EXPECT_GE(FrequencyToColumn(207), 227);
    // 250 Hz maps to column 241, so even the cross's leftmost pixel, at 240, lies past the last
    // column, 226.
    DrawCurvePoint(&narrow, FrequencyToColumn(250), 100, clRed);
    EXPECT_EQ(narrow.Canvas()->Pixel(226, 100), clNavy);
}

// Where a label's text stands, in its parent's coordinates, whatever the font.
QRect TextRect(const TLabel *label)
{
    // The text's width comes from the caption's horizontal advance and its height from the font's
    // line height. It is aligned in the label's contents by the label's own alignment and
    // direction, then shifted by the label's position into parent coordinates. It assumes a single
    // line.
    const QFontMetrics metrics(label->font());
    const QSize size(metrics.horizontalAdvance(label->Caption()), metrics.height());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, label->contentsRect())
        .translated(label->pos());
}

// The captions beside the box and subwoofer diagrams: each frequency centred
// on its column, "0db" and "-40db" on their rows.
TEST(ResponseDiagramCaptions, StandOnTheColumnsAndRowsTheyName)
{
    struct Case {
        TForm *window;
        TImage *image;
        const char *label;
        // For level captions, row is the diagram row: 57 is 0 dB and 177 is -40 dB.
        int frequency; // 0: a level caption
        int row;
    };
    const Case cases[] = {
        {Form2, Form2->Image1, "Label19", 10, 0},   {Form2, Form2->Image1, "Label20", 50, 0},
        {Form2, Form2->Image1, "Label21", 100, 0},  {Form2, Form2->Image1, "Label22", 200, 0},
        {Form2, Form2->Image1, "Label23", 300, 0},  {Form2, Form2->Image1, "Label26", 0, 57},
        {Form2, Form2->Image1, "Label27", 0, 177},  {Form10, Form10->Image2, "Label16", 10, 0},
        {Form10, Form10->Image2, "Label18", 50, 0}, {Form10, Form10->Image2, "Label19", 100, 0},
        {Form10, Form10->Image2, "Label20", 200, 0}, {Form10, Form10->Image2, "Label21", 300, 0},
        {Form10, Form10->Image2, "Label23", 0, 57}, {Form10, Form10->Image2, "Label24", 0, 177},
    };
    for (const Case &c : cases) {
        const TLabel *label = Control<TLabel>(c.window, c.label);
        ASSERT_NE(label, nullptr) << c.label;
        // The image and the label must share a parent, so that the image's position and the text
        // rectangle are in the same coordinates.
        ASSERT_EQ(label->parentWidget(), c.image->parentWidget()) << c.label;
        const QRect text = TextRect(label);
        const std::string what = c.window->objectName().toStdString() + " " + c.label;
        // A frequency caption must be centred within 2 pixels of its column and start no higher
        // than the image's bottom row. A level caption must be within 3 pixels of its row and lie
        // right of the image.
        if (c.frequency) {
            EXPECT_NEAR(text.center().x(), c.image->x() + FrequencyToColumn(c.frequency), 2) << what;
            EXPECT_GE(text.top(), c.image->geometry().bottom()) << what;
        } else {
            EXPECT_NEAR(text.center().y(), c.image->y() + c.row, 3) << what;
            EXPECT_GT(text.left(), c.image->geometry().right()) << what;
        }
    }
}

} // namespace
