// The excursion and sound-pressure window: read-outs, both plots, errors.
#include "harness.h"

#include "enclosures/responsediagram.h"
#include "platform/image.h"
#include "platform/sysutils.h"
#include "shell/windowset.h"
#include "utilities/mhub.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Group-box title expected while the excursion plot is shown. It is compared character for
// character, so its leading and trailing spaces must stay.
const QString ExcursionCaption = QStringLiteral(" Membranehub (mm/f) @ SPL \"X\" ");
// Title expected once CheckBox1 is ticked. It holds even when the level plot fails before drawing,
// as in ImpossibleLevelPlotStopsBeforeItsFirstPoint.
const QString LevelCaption = QStringLiteral(" SPL(db) at maximum membranehub(xmax) ");

// Each test shares the one global Form34. SetUp puts it back to the same inputs and recalculates,
// so expected pixels and read-outs can be written as fixed numbers.
class ExcursionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before anything is formatted: several tests switch to ',' and then call SetUp again
        // inside their loops, and the read-outs below must come out with '.'.
        SetDecimalSeparator(QLatin1Char('.'));
        TForm34 *f = Form34;
        // Edit9, Edit7 and Edit1 hold the values the tests call Sd, Xmax and sensitivity: 500, 3
        // and 88.
        f->Edit9->SetText(QStringLiteral("500"));
        f->Edit7->SetText(QStringLiteral("3"));
        f->Edit1->SetText(QStringLiteral("88"));
        // ScrollBar1 sets the wanted level in dB (shown in Edit5) and ScrollBar2 the read-out
        // frequency in Hz (shown in Label11).
        f->ScrollBar1->SetPosition(100);
        f->ScrollBar2->SetPosition(30);
        // RadioButton1 is the choice under which excursions are not halved, and an unticked
        // CheckBox1 keeps the excursion plot rather than the level plot.
        f->RadioButton1->SetChecked(true);
        f->CheckBox1->SetChecked(false);
        // Texts set with SetText only take effect at a recalculation, so Button2 is needed to
        // bring the read-outs and picture back to the defaults.
        f->Button2->Click();
        // Drains whatever the reset reported, so a test's first TakeErrors sees only its own
        // errors.
        TakeErrors();
    }
    void TearDown() override
    {
        // Leaves '.' behind so a test that ended on ',' does not change the formatting seen by the
        // next test.
        SetDecimalSeparator(QLatin1Char('.'));
        TakeErrors();
    }
    // A keystroke or a press by the user: an error goes to the error box.
    static void byUser(const std::function<void()> &action) { RunFromEventLoop(action); }
    // Going through byUser makes a parse error land in the error list, which
    // BadTextsKeepTheStoredValue then reads with TakeErrors.
    static void type(TEdit *field, const QString &text)
    {
        byUser([&] { field->SetText(text); });
    }
    // Or-ing in 0xff000000 forces the alpha byte to full, so a pixel matches a colour constant
    // whatever alpha the bitmap stored.
    static TColor at(int x, int y) { return Form34->Image1->Bitmap().pixel(x, y) | 0xff000000u; }
    // Scans the whole bitmap. Tests use it both to count the marker's pixels (20) and to prove a
    // colour is absent (0).
    static int count(TColor colour)
    {
        const QImage &image = Form34->Image1->Bitmap();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) | 0xff000000u) == colour;
        return n;
    }
    // Rows holding the colour at least once. The result is an ordered set, so it compares directly
    // with an expected set such as {56, 57, 58, 59}.
    static std::set<int> rowsHolding(TColor colour)
    {
        const QImage &image = Form34->Image1->Bitmap();
        std::set<int> rows;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) | 0xff000000u) == colour)
                    rows.insert(y);
        return rows;
    }
    // Snapshot of the six read-outs in a fixed order: moved volume, level, SPL line, power,
    // frequency and excursion. Two snapshots are compared as a whole.
    static QStringList readOuts()
    {
        TForm34 *f = Form34;
        return {f->Edit8->Text(), f->Edit5->Text(), f->Label12->Caption(),
                f->Label27->Caption(), f->Label11->Caption(), f->Label17->Caption()};
    }
    // True on an empty ScaleLabels list as well. So scaleShown and scaleHidden are not each
    // other's negation, and tests check the one they mean.
    static bool scaleShown()
    {
        for (TLabel *label : Form34->ScaleLabels())
            if (label->isHidden())
                return false;
        return true;
    }
    static bool scaleHidden()
    {
        for (TLabel *label : Form34->ScaleLabels())
            if (!label->isHidden())
                return false;
        return true;
    }
};

TEST_F(ExcursionTest, StartUpShowsTheDefaultReadOuts)
{
    // StartupErrors covers the application's own start. Joining them puts every message into the
    // failure text.
    EXPECT_TRUE(StartupErrors().isEmpty()) << StartupErrors().join(" | ").toStdString();
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        // A separate form on the stack, so the creation code runs under each separator without
        // disturbing the fixture's Form34.
        TForm34 fresh;
        RunCreationHandler(&fresh);
        EXPECT_TRUE(TakeErrors().isEmpty());
        const QString point(separator);
        EXPECT_EQ(fresh.Edit9->Text(), "500");
        EXPECT_EQ(fresh.Edit7->Text(), "3");
        EXPECT_EQ(fresh.Edit1->Text(), "88");
        // The expected moved volume agrees with Sd times Xmax divided by 10: 500 × 3 / 10 = 150.
        // Likewise 250 × 1.5 / 10 gives the 37.5 expected later.
        EXPECT_EQ(fresh.Edit8->Text(), "150");
        EXPECT_EQ(fresh.Edit5->Text(), "100");
        EXPECT_EQ(fresh.Label12->Caption(), "SPL(\"X\") =  100 db");
        // The expected powers agree with 10^((level − sensitivity)/10) watts: 10^((100 − 88)/10) =
        // 10^1.2 ≈ 15.8.
        EXPECT_EQ(fresh.Label27->Caption(), "15" + point + "8 Watt");
        EXPECT_EQ(fresh.Label11->Caption(), "30 Hz");
        EXPECT_EQ(fresh.Label17->Caption(), "6" + point + "0 mm");
        EXPECT_EQ(fresh.GroupBox2->title(), ExcursionCaption);

        // The vent halves the excursion; the power stays.
        fresh.RadioButton2->click();
        // Checked through click() so the radio button's handler recalculates at once, without
        // Button2.
        EXPECT_EQ(fresh.Label17->Caption(), "3" + point + "0 mm");
        EXPECT_EQ(fresh.Label27->Caption(), "15" + point + "8 Watt");
        fresh.RadioButton1->click();
        EXPECT_EQ(fresh.Label17->Caption(), "6" + point + "0 mm");
    }
}

// The rows grow downward as the excursion shrinks. At the defaults the colour changes between 36
// and 37 Hz and again between 40 and 41 Hz. The later scan uses ASSERT so a stray curve stops at
// its first pixel instead of reporting thousands.
TEST_F(ExcursionTest, DefaultPlotColoursEachFrequencyByItsExcursion)
{
    struct Point {
        int f, row;
        TColor colour;
    } const points[] = {
        {14, 13, clRed},     {36, 153, clRed},    {37, 154, clYellow}, {40, 158, clYellow},
        {41, 159, clLime},   {100, 175, clLime},  {200, 177, clLime},
    };
    // FrequencyToColumn maps a frequency in Hz to the picture column where that point is drawn.
    for (const Point &p : points)
        EXPECT_EQ(at(FrequencyToColumn(p.f), p.row), p.colour) << p.f << " Hz";

    // 8 to 13 Hz would need more than 27 mm: their points lie above the
    // picture, and nothing of the curve shows left of the 14 Hz point.
    for (int x = 0; x <= FrequencyToColumn(14) - 2; ++x)
        for (int y = 0; y < 181; ++y)
            for (TColor curve : {clRed, clYellow, clLime})
                ASSERT_NE(at(x, y), curve) << x << "," << y;
}

TEST_F(ExcursionTest, MarkerStandsOnTheCurveAtTheReadOutFrequency)
{
    // The expected read-outs agree with an excursion falling as 1/f² from 6.0 mm at 30 Hz: 6.0 ×
    // (30/100)² ≈ 0.54 gives 0.5, and 6.0 × (30/210)² ≈ 0.12 gives 0.1.
    struct Case {
        int f;
        int column, row; // -1: beyond the right edge
        const char *hz, *mm;
    } const cases[] = {
        {30, 84, 142, "30 Hz", "6.0 mm"},
        {100, 173, 175, "100 Hz", "0.5 mm"},
        {210, -1, -1, "210 Hz", "0.1 mm"},
    };
    for (const Case &c : cases) {
        // Moving the scroll bar recalculates at once, unlike typed values, so no Button2 click is
        // needed.
        Form34->ScrollBar2->SetPosition(c.f);
        EXPECT_EQ(Form34->Label11->Caption(), c.hz);
        EXPECT_EQ(Form34->Label17->Caption(), c.mm);
        if (c.column < 0) {
            EXPECT_EQ(count(clWhite), 0) << c.f;
            continue;
        }
        // Twenty white pixels make up the marker: two columns by ten rows, from row − 5 to row +
        // 4.
        EXPECT_EQ(count(clWhite), 20) << c.f;
        for (int x : {c.column - 1, c.column}) {
            // The marker's ends are checked one row beyond on each side, so a marker that is one
            // pixel taller or shorter fails.
            EXPECT_EQ(at(x, c.row - 5), clWhite) << c.f;
            EXPECT_EQ(at(x, c.row + 4), clWhite) << c.f;
            EXPECT_NE(at(x, c.row - 6), clWhite) << c.f;
            EXPECT_NE(at(x, c.row + 5), clWhite) << c.f;
        }
    }
}

TEST_F(ExcursionTest, LevelBandFollowsTheWantedLevel)
{
    // At the default 100 dB the band runs across the whole picture.
    EXPECT_EQ(rowsHolding(clFuchsia), (std::set<int>{56, 57, 58, 59}));
    // 227 columns are scanned. The band is dashed in steps: even columns fill rows 57 to 59, odd
    // columns rows 56 to 58.
    for (int x = 0; x < 227; ++x) {
        const bool even = x % 2 == 0;
        for (int y = 56; y <= 59; ++y) {
            const bool inBand = even ? y >= 57 : y <= 58;
            EXPECT_EQ(at(x, y) == clFuchsia, inBand) << x << "," << y;
        }
    }

    struct Case {
        int level;
        std::set<int> rows;
        const char *line, *power;
    } const cases[] = {
        {120, {0, 1}, "SPL(\"X\") =  120 db", "1584.9 Watt"},
        {110, {27, 28, 29, 30}, "SPL(\"X\") =  110 db", "158.5 Watt"},
        {60, {172, 173, 174, 175}, "SPL(\"X\") =  60 db", "0.0 Watt"},
    };
    for (const Case &c : cases) {
        Form34->ScrollBar1->SetPosition(c.level);
        EXPECT_EQ(rowsHolding(clFuchsia), c.rows) << c.level;
        EXPECT_EQ(Form34->Edit5->Text(), QString::number(c.level));
        EXPECT_EQ(Form34->Label12->Caption(), c.line);
        EXPECT_EQ(Form34->Label27->Caption(), c.power);
    }
}

TEST_F(ExcursionTest, LevelAtMaximumExcursionReplacesTheExcursionPlot)
{
    // click() toggles the box as the user would, which replaces the excursion plot at once.
    Form34->CheckBox1->click();
    EXPECT_EQ(Form34->GroupBox2->title(), LevelCaption);
    EXPECT_TRUE(scaleHidden());
    // The dB caption and the frequency axis stay.
    for (TLabel *label : {Form34->Label21, Form34->Label28, Form34->Label31, Form34->Label32})
        EXPECT_FALSE(label->isHidden()) << label->objectName().toStdString();

    // Pairs of frequency in Hz and row. The rows rise with frequency, so the level reachable at
    // maximum excursion grows with frequency.
    const std::pair<int, int> rows[] = {{10, 167}, {30, 109}, {100, 46}, {200, 11}};
    for (const auto &[f, row] : rows)
        EXPECT_EQ(at(FrequencyToColumn(f), row), clYellow) << f << " Hz";
    // The level plot draws only yellow: no excursion colours, no level band and no marker.
    for (TColor absent : {clRed, clLime, clFuchsia, clWhite})
        EXPECT_EQ(count(absent), 0);
    // The read-outs still belong to the excursion at the read-out frequency.
    EXPECT_EQ(Form34->Label17->Caption(), "6.0 mm");

    // Unticking restores the excursion plot, its scale and the 20-pixel marker without any Button2
    // click.
    Form34->CheckBox1->click();
    EXPECT_EQ(Form34->GroupBox2->title(), ExcursionCaption);
    EXPECT_TRUE(scaleShown());
    EXPECT_EQ(count(clWhite), 20);
}

// Where a label draws its text, in its parent.
QRect TextBox(const TLabel *label)
{
    // Lays the text out inside the contents rect with the label's own alignment, then moves the
    // box by pos() into the parent's coordinates.
    return label->fontMetrics()
        .boundingRect(label->contentsRect(), int(label->alignment()), label->text())
        .translated(label->pos());
}

// The diagram's scale and axis captions stand apart: "db" under the level
// scale and the first frequency must not read as one word.
TEST_F(ExcursionTest, DiagramCaptionsStandApart)
{
    QList<TLabel *> captions = Form34->ScaleLabels();
    const TForm34 *f = Form34;
    captions << f->Label21 << f->Label28 << f->Label29 << f->Label30 << f->Label31 << f->Label32;
    for (qsizetype i = 0; i < captions.size(); ++i)
        for (qsizetype j = i + 1; j < captions.size(); ++j) {
            // Hidden captions draw nothing, so pairs involving them are skipped.
            if (captions[i]->isHidden() || captions[j]->isHidden())
                continue;
            // Only the first box is widened, by 2 pixels left and right. Neighbours must keep a
            // 2-pixel gap sideways, while boxes touching above or below still pass.
            EXPECT_FALSE(TextBox(captions[i]).adjusted(-2, 0, 2, 0).intersects(TextBox(captions[j])))
                << captions[i]->text().toStdString() << " and " << captions[j]->text().toStdString();
        }
}

// The power grows with the wanted level and falls with the sensitivity:
// kilowatts and more are shown whole, beside their caption.
TEST_F(ExcursionTest, PowerReadOutShowsLargePowersWhole)
{
    const TLabel *power = Form34->Label27;
    // Lower sensitivities at the top level give ever larger powers. Sensitivity 0 gives the
    // largest power the read-out has to show.
    for (const char *sensitivity : {"88", "75", "40", "0"}) {
        type(Form34->Edit1, QString::fromLatin1(sensitivity));
        Form34->ScrollBar1->SetPosition(Form34->ScrollBar1->Max());
        // The typed sensitivity waits for a recalculation. Button2 makes it count after the level
        // has been moved to its maximum.
        Form34->Button2->Click();
        const std::string shown = power->Caption().toStdString();
        // The label is at least as wide as its caption's advance, so no digit is cut off.
        EXPECT_GE(power->contentsRect().width(), power->fontMetrics().horizontalAdvance(power->Caption())) << shown;
        EXPECT_TRUE(Form34->GroupBox1->contentsRect().contains(power->geometry())) << shown;
        // Label6 is the caption beside the power. The two text boxes must not overlap.
        EXPECT_FALSE(TextBox(Form34->Label6).intersects(TextBox(power))) << shown;
    }
}

TEST_F(ExcursionTest, TypedValuesWaitForTheNextRecalculation)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        const QString point(separator);
        // Snapshots taken before typing. Valid texts must leave both the picture and the read-outs
        // untouched until Button2.
        const QImage before = Form34->Image1->Bitmap();
        const QStringList shown = readOuts();
        type(Form34->Edit9, "250");
        type(Form34->Edit7, "1" + point + "5");
        type(Form34->Edit1, "90");
        EXPECT_TRUE(TakeErrors().isEmpty());
        EXPECT_EQ(readOuts(), shown);
        EXPECT_EQ(Form34->Image1->Bitmap(), before);

        byUser([] { Form34->Button2->Click(); });
        EXPECT_EQ(Form34->Edit8->Text(), "37" + point + "5");
        EXPECT_EQ(Form34->Label17->Caption(), "12" + point + "0 mm");
        // 10.0 agrees with 10^((100 − 90)/10) for the typed sensitivity 90.
        EXPECT_EQ(Form34->Label27->Caption(), "10" + point + "0 Watt");
        // Xmax 1.5 turns the point at 41 Hz from lime to red.
        EXPECT_EQ(at(FrequencyToColumn(41), 139), clRed);
        // Restores 500, 3 and 88 before the ',' pass. The loop then sets the separator again at
        // its top.
        SetUp();
    }
}

TEST_F(ExcursionTest, BadTextsKeepTheStoredValue)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        // A number written with the other separator, so it is invalid under the current one.
        const QString other = separator == QLatin1Char('.') ? QStringLiteral("2,5") : QStringLiteral("2.5");
        struct Case {
            TEdit *field;
            QString text;
        } const cases[] = {{Form34->Edit9, "abc"}, {Form34->Edit7, other}, {Form34->Edit1, ""}};
        for (const Case &c : cases) {
            type(c.field, c.text);
            // Exactly one error, quoting the rejected text. The empty text gives "''".
            EXPECT_EQ(TakeErrors(), QStringList{"'" + c.text + "' is not a valid floating point value"});
            // The field keeps showing the bad text, while the stored value behind it stays as it
            // was.
            EXPECT_EQ(c.field->Text(), c.text);
        }
        // The next recalculation works with 500, 3 and 88 as before.
        byUser([] { Form34->Button2->Click(); });
        EXPECT_TRUE(TakeErrors().isEmpty());
        EXPECT_EQ(Form34->Edit8->Text(), "150");
        EXPECT_EQ(Form34->Label27->Caption(), QStringLiteral("15") + separator + "8 Watt");
        SetUp();
    }
}

TEST_F(ExcursionTest, FaultsInTheCalculationKeepTheExcursionAndPowerLines)
{
    struct Case {
        const char *what;
        const char *sd, *sens;
        const char *error;
        const char *movedVolume;
    } const cases[] = {
        {"Sd 0", "0.0", "88", "Floating point division by zero", "0"},
        {"power beyond the number range", "500", "-50000.5", "Floating point overflow", "150"},
    };
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        // Writes each table number with the current separator, so one table serves both passes.
        const auto local = [separator](const char *text) { return QString::fromLatin1(text).replace('.', separator); };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            // SetUp resets the separator to '.', so the loop's separator has to be set after it.
            SetUp();
            SetDecimalSeparator(separator);
            const QString excursion = Form34->Label17->Caption();
            const QString power = Form34->Label27->Caption();
            type(Form34->Edit9, local(c.sd));
            type(Form34->Edit1, local(c.sens));
            // Typing alone must not recalculate, so no error may appear yet.
            ASSERT_TRUE(TakeErrors().isEmpty());

            // Moving the level through byUser triggers the recalculation whose error is collected.
            byUser([] { Form34->ScrollBar1->SetPosition(110); });
            EXPECT_EQ(TakeErrors(), QStringList{c.error});
            // Written before the fault:
            EXPECT_EQ(Form34->Edit5->Text(), "110");
            EXPECT_EQ(Form34->Label12->Caption(), "SPL(\"X\") =  110 db");
            EXPECT_EQ(Form34->Edit8->Text(), local(c.movedVolume));
            // and not:
            EXPECT_EQ(Form34->Label17->Caption(), excursion);
            EXPECT_EQ(Form34->Label27->Caption(), power);
            for (TColor curve : {clRed, clYellow, clLime, clFuchsia, clWhite})
                EXPECT_EQ(count(curve), 0);
            // No curve is drawn, and the picture still shows clGreen at 84,100.
            EXPECT_EQ(at(84, 100), clGreen);
        }
    }
}

TEST_F(ExcursionTest, ImpossibleLevelPlotStopsBeforeItsFirstPoint)
{
    struct Case {
        const char *sd, *xmax;
        const char *error;
    } const cases[] = {
        {"500", "0.0", "Floating point division by zero"},
        {"500", "-1.5", "Invalid floating point operation"},
        {"-500.5", "3", "Invalid floating point operation"},
    };
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const auto local = [separator](const char *text) { return QString::fromLatin1(text).replace('.', separator); };
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.sd) + " " + c.xmax);
            SetUp();
            SetDecimalSeparator(separator);
            type(Form34->Edit9, local(c.sd));
            type(Form34->Edit7, local(c.xmax));
            ASSERT_TRUE(TakeErrors().isEmpty());

            // The switch fails before any point of the level plot is drawn, yet the title changes.
            Form34->CheckBox1->click();
            EXPECT_EQ(TakeErrors(), QStringList{c.error});
            EXPECT_EQ(Form34->GroupBox2->title(), LevelCaption);
            // Unlike a successful switch, where scaleHidden holds, the scale stays visible.
            EXPECT_TRUE(scaleShown());
            for (TColor curve : {clRed, clYellow, clLime, clFuchsia, clWhite})
                EXPECT_EQ(count(curve), 0);
            EXPECT_EQ(at(84, 100), clGreen);
        }
    }
}

} // namespace
