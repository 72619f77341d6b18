// The port and horn-reflex window, its picture pop-up and its help page.
#include "harness.h"

#include "enclosures/Unit46.h"
#include "enclosures/reflex.h"
#include "enclosures/reflxhlp.h"
#include "enclosures/reso.h"
#include "platform/image.h"
#include "platform/schematic.h"
#include "platform/sysutils.h"

#include <QAction>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

namespace {

// The bounding boxes of the 8-connected groups of pixels that `belongs` picks.
std::vector<QRect> Strokes(const QImage &image, const std::function<bool(QRgb)> &belongs)
{
    // Each pixel gets one mark in a flat row-major array, at index y * width + x. The index is
    // worked out in std::size_t. A pixel is marked when it is pushed, not when it is popped, so it
    // enters the stack at most once.
    std::vector<char> seen(std::size_t(image.width()) * image.height());
    std::vector<QRect> strokes;
    // Pixels are scanned row by row. Every pixel that belongs and is not yet marked seeds a new
    // stroke, so each seed is the topmost, then leftmost, pixel of its group.
    for (int y0 = 0; y0 < image.height(); ++y0)
        for (int x0 = 0; x0 < image.width(); ++x0) {
            if (seen[std::size_t(y0) * image.width() + x0] || !belongs(image.pixel(x0, y0)))
                continue;
            // The box starts as a null QRect, and uniting a null rect with the first 1x1 pixel
            // rect gives just that pixel.
            QRect box;
            // The flood fill is depth-first and uses an explicit stack of points, so the length of
            // a stroke does not set the depth of the call chain.
            std::vector<QPoint> open{{x0, y0}};
            seen[std::size_t(y0) * image.width() + x0] = 1;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                box |= QRect(p, QSize(1, 1));
                // The 3x3 loop takes in the diagonals, so (5,5) and (6,6) join one stroke. The
                // centre p is skipped because it is already marked.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        // The bounds test comes first, so the marks and the image are never read
                        // outside the image.
                        if (!image.rect().contains(q) || seen[std::size_t(q.y()) * image.width() + q.x()] ||
                            !belongs(image.pixel(q)))
                            continue;
                        seen[std::size_t(q.y()) * image.width() + q.x()] = 1;
                        open.push_back(q);
                    }
            }
            strokes.push_back(box);
        }
    return strokes;
}

// Gap is the distance between the nearest edges of two rectangles, built from QRect's inclusive
// right() and bottom().
qreal Gap(const QRect &a, const QRect &b)
{
    // If a spans x 0..9 and b starts at x 12, then dx = 12 - 9 = 3. Side-by-side pixels give 1,
    // and only overlapping ranges give 0. With dx 3 and dy 4 the gap is 5.
    const int dx = std::max({0, a.left() - b.right(), b.left() - a.right()});
    const int dy = std::max({0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

// Each test sets the box window's volume and tuning and the port area before FormCreate, which
// reads them. The windows are shared between tests, so TearDown hides them and drains the errors.
class PortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Some tests switch the separator to a comma. Field texts are parsed and written with it,
        // so each test starts from a dot again.
        SetDecimalSeparator(QLatin1Char('.'));
        // The box window's design state, then the port window's creation.
        Form2->Edit5->SetText(QStringLiteral("49"));
        Form2->ScrollBar1->SetPosition(29);
        // This must precede FormCreate, which fills Edit3 from this position; the creation test
        // expects "30".
        Form5->UpDown1->SetPosition(30);
        Form5->FormCreate();
        // Errors raised during setup are discarded, so each test's TakeErrors sees only what the
        // test itself caused.
        TakeErrors();
    }
    void TearDown() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        // Tests open the pop-up and the help page as well as the port window. All are hidden so
        // that the next test's visibility checks start from hidden windows.
        for (TForm *w : {static_cast<TForm *>(Form5), static_cast<TForm *>(Form46), static_cast<TForm *>(Form38)})
            w->Hide();
        Form2->Hide();
        TakeErrors();
    }
    // These four result captions must stay unchanged when bad input stops the calculation.
    static QStringList results()
    {
        return {Form5->Label4->Caption(), Form5->Label5->Caption(), Form5->Label7->Caption(),
                Form5->Label11->Caption()};
    }
};

TEST_F(PortTest, CreationReadsTheBoxWindowAndComputesTheDesignPort)
{
    EXPECT_EQ(Form5->Edit1->Text(), "49");
    EXPECT_EQ(Form5->Edit2->Text(), "29");
    EXPECT_EQ(Form5->Edit3->Text(), "30");
    EXPECT_EQ(Form5->Edit4->Text(), "50");
    EXPECT_EQ(Form5->Edit5->Text(), "150");
    EXPECT_EQ(Form5->Edit6->Text(), "0.62");
    EXPECT_EQ(Form5->Label4->Caption(), "Canallength              Lr        =  17.0 cm");
    EXPECT_EQ(Form5->Label7->Caption(), "   11 cm^2");
    EXPECT_EQ(Form5->Label5->Caption(), "Tubediameter   d               =   6.2 cm");
    EXPECT_EQ(Form5->Label11->Caption(), "Canallength               L     =   64.0 cm");
    EXPECT_FALSE(Form5->isVisible());
}

TEST_F(PortTest, CommaSeparatorReadsAndWrites)
{
    SetDecimalSeparator(QLatin1Char(','));
    Form2->Edit5->SetText(QStringLiteral("49,5"));
    Form5->FormCreate();
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(Form5->Edit1->Text(), "49,5");
    EXPECT_EQ(Form5->Edit6->Text(), "0,62");
    EXPECT_EQ(Form5->Label5->Caption(), "Tubediameter   d               =   6,2 cm");
    Form5->Edit6->SetText(QStringLiteral("0.62"));
    Form5->Button1->click();
    EXPECT_EQ(TakeErrors(), QStringList{"'0.62' is not a valid floating point value"});
}

// At 30000 a step up and at 1 a step down leave the text unchanged, so these positions act as the
// limits. Edit3 is read-only, so only the arrows change the area.
TEST_F(PortTest, UpDownStepsThePortAreaWithinItsRange)
{
    Form5->UpDown1->Click(TUDBtnType::btNext);
    EXPECT_EQ(Form5->Edit3->Text(), "31");
    EXPECT_EQ(Form5->Label5->Caption(), "Tubediameter   d               =   6.3 cm");
    Form5->UpDown1->Click(TUDBtnType::btPrev);
    Form5->UpDown1->Click(TUDBtnType::btPrev);
    EXPECT_EQ(Form5->Edit3->Text(), "29");

    // The user's press of an arrow goes the same way.
    const QList<QToolButton *> arrows = Form5->UpDown1->findChildren<QToolButton *>();
    // The assertion ends the test before first() could be called on an empty list.
    ASSERT_EQ(arrows.size(), 2);
    arrows.first()->click();
    EXPECT_EQ(Form5->Edit3->Text(), "30");

    Form5->UpDown1->SetPosition(30000);
    Form5->UpDown1->Click(TUDBtnType::btNext);
    EXPECT_EQ(Form5->Edit3->Text(), "30000");
    Form5->UpDown1->SetPosition(1);
    Form5->UpDown1->Click(TUDBtnType::btPrev);
    EXPECT_EQ(Form5->Edit3->Text(), "1");
    EXPECT_TRUE(Form5->Edit3->isReadOnly());
}

TEST_F(PortTest, BadFieldsStopTheCalculationWithoutTouchingTheResults)
{
    const QStringList before = results();
    const std::pair<int, const char *> cases[] = {
        {4, "'abc' is not a valid floating point value"},  // A1 not a number
        {1, "Invalid floating point operation"},           // negative volume: root of Vb * fb
    };
    for (const auto &[field, error] : cases) {
        // Field 4 picks Edit4 and any other value picks Edit1, so each case spoils exactly one
        // field.
        TEdit *edit = field == 4 ? Form5->Edit4 : Form5->Edit1;
        const QString old = edit->Text();
        edit->SetText(field == 4 ? QStringLiteral("abc") : QStringLiteral("-49"));
        Form5->Button1->click();
        EXPECT_EQ(TakeErrors(), QStringList{QString::fromLatin1(error)});
        EXPECT_EQ(results(), before);
        // The old text is restored, so the next case differs from the design state in its own
        // field only.
        edit->SetText(old);
    }
}

TEST_F(PortTest, ZeroFieldsAreReplacedAndRaiseNothing)
{
    Form5->Edit6->SetText(QStringLiteral("0"));
    Form5->Edit2->SetText(QStringLiteral("0"));
    Form5->Button1->click();
    EXPECT_TRUE(TakeErrors().isEmpty());
    // A tuning of 0 is computed as 1e-6 Hz: an enormous but finite port.
    EXPECT_GT(Form5->Label4->Caption().size(), 40);
}

TEST_F(PortTest, SketchesOpenThePopUpWithOnePictureAtATime)
{
    Form5->Image2->OnClick();
    EXPECT_TRUE(Form46->isVisible());
    EXPECT_TRUE(Form46->Image1->isHidden());
    EXPECT_FALSE(Form46->Image2->isHidden());

    Form5->Image1->OnClick();
    EXPECT_TRUE(Form46->isVisible());
    EXPECT_FALSE(Form46->Image1->isHidden());
    EXPECT_TRUE(Form46->Image2->isHidden());

    // A click on the picture closes the pop-up.
    Form46->Image1->OnClick();
    EXPECT_FALSE(Form46->isVisible());
    // Closing the pop-up leaves the port window's own sketches loaded.
    EXPECT_FALSE(Form5->Image1->Picture().isNull());
    EXPECT_FALSE(Form5->Image2->Picture().isNull());
}

// The horn-reflex sketch's measures: arrows in their colour, and captions
// that lie on no board and stand beside an arrow.
TEST_F(PortTest, HornReflexCaptionsStandBesideTheirArrowsOffTheBoards)
{
    const QImage sketch = Form5->Image2->Picture();
    // The same sketch in the pop-up and on the help page.
    EXPECT_EQ(Form46->Image2->Picture(), sketch);
    EXPECT_EQ(Form38->Image2->Picture(), sketch);

    // Both sides of the comparison get their alpha byte forced to opaque, so a differing alpha
    // cannot hide a wood pixel.
    const QRgb wood = SchematicStyle::Sketch().wood.rgb();
    // A pixel counts as a measure when red exceeds both green and blue by more than 60. For
    // example, (200,100,90) gives 100 and counts, while (150,120,110) gives 30 and does not.
    const auto measure = [](QRgb c) { return qRed(c) - std::max(qGreen(c), qBlue(c)) > 60; };
    int onWood = 0;
    // The scan skips the outermost rows and columns so that the 3x3 neighbourhood stays inside the
    // image. Every wood pixel next to or under a measure pixel adds one.
    for (int y = 1; y + 1 < sketch.height(); ++y)
        for (int x = 1; x + 1 < sketch.width(); ++x)
            if (measure(sketch.pixel(x, y)))
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        onWood += (sketch.pixel(x + dx, y + dy) | 0xff000000u) == (wood | 0xff000000u);
    EXPECT_EQ(onWood, 0);

    // Letters are small strokes, arrows long ones; the letters, words and
    // lines of a caption stand a few pixels apart.
    constexpr int kLetterSize = 28;
    constexpr qreal kWithinCaption = 10;
    constexpr qreal kBesideArrow = 24; // about a line of text
    std::vector<QRect> arrows, captions;
    // A stroke whose longer side is at least 28 pixels is an arrow, for example 30x3. Anything
    // smaller, such as 12x16, is a letter piece.
    for (const QRect &stroke : Strokes(sketch, measure))
        (std::max(stroke.width(), stroke.height()) >= kLetterSize ? arrows : captions).push_back(stroke);
    // Any two caption boxes at most 10 pixels apart are merged, and the search restarts after each
    // merge. The erase shifts the indices, and the grown box may now reach boxes already passed.
    // Chains of close letters therefore end up as one caption.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < captions.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < captions.size() && !merged; ++j)
                if (Gap(captions[i], captions[j]) <= kWithinCaption) {
                    captions[i] |= captions[j];
                    captions.erase(captions.begin() + j);
                    merged = true;
                }
    }
    EXPECT_EQ(captions.size(), 3u); // A1, A2 and the length
    for (const QRect &caption : captions) {
        // With no arrows at all the nearest gap stays at 1e9, so the check below fails.
        qreal nearest = 1e9;
        for (const QRect &arrow : arrows)
            nearest = std::min(nearest, Gap(caption, arrow));
        EXPECT_LE(nearest, kBesideArrow) << "caption at " << caption.x() << "," << caption.y();
    }
}

TEST_F(PortTest, HelpPageSwitchesBetweenVentAndHornReflex)
{
    Form5->Hilf1->trigger();
    TForm38 *help = Form38;
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->Memo1->Lines().isEmpty());
    EXPECT_FALSE(help->Memo2->Lines().isEmpty());

    // The second radio button shows the horn-reflex text and sketch, and the first shows the vent
    // ones. The help sketch opens the same pop-up picture as the port window's sketch.
    help->RadioButton2->click();
    EXPECT_FALSE(help->Memo2->isHidden());
    EXPECT_FALSE(help->Image2->isHidden());
    help->Image2->OnClick();
    EXPECT_TRUE(Form46->isVisible());
    EXPECT_FALSE(Form46->Image2->isHidden());
    EXPECT_TRUE(Form46->Image1->isHidden());

    help->RadioButton1->click();
    EXPECT_TRUE(help->Memo2->isHidden());
    EXPECT_TRUE(help->Image2->isHidden());
    EXPECT_FALSE(help->Memo1->isHidden());
    EXPECT_FALSE(help->Image1->isHidden());
}

} // namespace
