// The under-resonance subwoofer window: interim values, circuit values, the
// three curves with the read-out, and the faults.
#include "harness.h"

#include "enclosures/responsediagram.h"
#include "enclosures/urps.h"
#include "enclosures/urpshlp.h"
#include "platform/sysutils.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Each test starts from the design values set by reset(). TearDown restores the dot separator and
// hides the window and its help page, since all tests share Form10 and Form40.
class UrpsTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    // The design values on every control.
    static void reset()
    {
        // The separator is set before typing, so '0.5' is read as a number.
        SetDecimalSeparator(QLatin1Char('.'));
        TForm10 *f = Form10;
        f->RadioButton1->SetChecked(true);
        f->CheckBox2->SetChecked(true);
        // The read-out bar at 50 gives the read-out 50, and bar 4 at 15 gives C2 as 15 nF.
        f->ScrollBar2->SetPosition(50);
        f->ScrollBar4->SetPosition(15);
        // The driver values are VB 10, VAS 100, Qts 0.5 and Fs 30. They are typed before the bars
        // move, so the recalculation below uses them.
        typeDriver("10", "100", "0.5", "30");
        // Bar 1 sets fp to 22. Bar 3 at 707 sets Qp to 0.707, its position in thousandths.
        f->ScrollBar1->SetPosition(22);
        f->ScrollBar3->SetPosition(707);
        f->Button1->Click();
        // Messages from the steps above are dropped, so each test sees only its own.
        TakeErrors();
    }
    void TearDown() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        Form10->Hide();
        Form40->Hide();
        TakeErrors();
    }
    // VB, VAS, Qts, Fs as the user types them: errors go to the error box.
    static void typeDriver(const char *vb, const char *vas, const char *qts, const char *fs)
    {
        typeIn(Form10->Edit5, vb);
        typeIn(Form10->Edit9, vas);
        typeIn(Form10->Edit7, qts);
        typeIn(Form10->Edit8, fs);
    }
    static void typeIn(TEdit *field, const char *text)
    {
        field->selectAll();
        field->insert(QString::fromLatin1(text));
    }
    // Edit4, Edit1 and Edit2 hold Qtc, fc and k. With the design values, Qtc = 0.5 × sqrt(100 / 10
    // + 1) = 1.658, and fc = 30 × sqrt(11) = 99.499, shown as 99.
    static QStringList interim(const TForm10 *f = Form10)
    {
        return {f->Edit4->Text(), f->Edit1->Text(), f->Edit2->Text()};
    }
    // R1, R1, R2 in, R2 feedback, R3, R3, C1, C3, C2 in, C2 feedback.
    static QStringList circuit(const TForm10 *f = Form10)
    {
        return {f->Edit15->Text(), f->Edit16->Text(), f->Edit14->Text(),   f->Edit13->Text(),
                f->Edit12->Text(), f->Edit11->Text(), f->Edit17->Text(),   f->Edit18->Text(),
                f->Label34->Caption(), f->Label33->Caption()};
    }
    static QString readOut(const TForm10 *f = Form10)
    {
        return f->Label11->Caption() + QLatin1Char('|') + f->Label17->Caption();
    }
    static int countColour(const TForm10 *f, TColor colour)
    {
        // Pixels are compared with alpha forced opaque, so a pixel counts whatever its alpha byte
        // holds.
        const QImage &image = f->Image2->Bitmap();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) | 0xff000000u) == colour;
        return n;
    }
    static QString local(const char *text, QChar separator)
    {
        // Dots in the expected texts are only decimal points, so this gives the comma form.
        return QString::fromLatin1(text).replace(QLatin1Char('.'), separator);
    }
};

TEST_F(UrpsTest, CreationShowsTheDesignInBothSeparators)
{
    EXPECT_TRUE(StartupErrors().isEmpty()) << StartupErrors().join(QLatin1Char('|')).toStdString();
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        TForm10 fresh;
        fresh.FormCreate();
        // A fresh TForm10 is built after the separator is set, so creation formatting is checked
        // without touching the shared window.
        EXPECT_EQ(interim(&fresh), (QStringList{local("   1.658", separator), "      99", local("   1.025", separator)}));
        EXPECT_EQ(fresh.Edit2->Color(), clSilver);
        EXPECT_EQ(circuit(&fresh),
                  (QStringList{local("    15.879k", separator), local("    15.879k", separator),
                               local("    32.546k", separator), local("    32.546k", separator),
                               local("   324.807k", separator), local("   324.807k", separator),
                               local("  676.46nF", separator), local("   33.07nF", separator), "  15nF",
                               "  15nF"}));
        EXPECT_EQ((QStringList{fresh.Edit3->Text(), fresh.Edit6->Text(), fresh.Edit10->Text(), fresh.Edit5->Text(),
                               fresh.Edit7->Text(), fresh.Edit8->Text(), fresh.Edit9->Text()}),
                  (QStringList{"22", local("0.707", separator), "15", "10", local("0.5", separator), "30", "100"}));
        // At 50 Hz the first read-out shows -10.09; after RadioButton2 is checked it shows -0.61
        // for the same frequency.
        EXPECT_EQ(readOut(&fresh), local("50|-10.09", separator));
        fresh.RadioButton2->SetChecked(true);
        EXPECT_EQ(readOut(&fresh), local("50|-0.61", separator));
        // All three curves, yellow, red and lime, leave pixels in the diagram.
        EXPECT_GT(countColour(&fresh, clYellow), 0);
        EXPECT_GT(countColour(&fresh, clRed), 0);
        EXPECT_GT(countColour(&fresh, clLime), 0);
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(UrpsTest, TransformConstantTurnsRedWhenNegative)
{
    struct Case {
        int fp;
        const char *k;
        TColor colour;
        const char *r2;
    };
    // k crosses zero between fp 42 (0.012) and 43 (-0.017). The field turns red when k is
    // negative, and R2 in and R2 feedback become -1.081k. nullptr skips the R2 check, and the last
    // case brings fp back to 22.
    const Case cases[] = {{42, "   0.012", clSilver, nullptr},
                          {43, "  -0.017", clRed, "    -1.081k"},
                          {22, "   1.025", clSilver, "    32.546k"}};
    for (const Case &c : cases) {
        Form10->ScrollBar1->SetPosition(c.fp);
        EXPECT_EQ(Form10->Edit3->Text(), QString::number(c.fp));
        EXPECT_EQ(Form10->Edit2->Text(), c.k);
        EXPECT_EQ(Form10->Edit2->Color(), c.colour) << c.fp;
        if (c.r2) {
            EXPECT_EQ(Form10->Edit14->Text(), c.r2);
            EXPECT_EQ(Form10->Edit13->Text(), c.r2);
        }
    }
}

TEST_F(UrpsTest, WantedParametersWriteTheirFields)
{
    SetDecimalSeparator(QLatin1Char(','));
    // The target is written as 500 + 212, and DragThumb moves the thumb as a user would. With the
    // comma separator Qp shows '0,712'.
    DragThumb(Form10->ScrollBar3, 500 + 212); // as the user moves it
    EXPECT_EQ(Form10->Edit6->Text(), "0,712");
    // Bar 4 sets C2, which shows in Edit10 and in both C2 labels.
    DragThumb(Form10->ScrollBar4, 22);
    EXPECT_EQ(Form10->Edit10->Text(), "22");
    EXPECT_EQ(Form10->Label33->Caption(), "  22nF");
    EXPECT_EQ(Form10->Label34->Caption(), "  22nF");
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(UrpsTest, LargeStepsOfTheScrollBars)
{
    // A click beside the thumb moves each value by one unit of its field.
    const std::pair<TScrollBar *, int> cases[] = {
        {Form10->ScrollBar1, 23}, {Form10->ScrollBar3, 708}, {Form10->ScrollBar4, 16}, {Form10->ScrollBar2, 51}};
    // PageDown is one click beside the thumb, and each bar moves by one position: 22 to 23, 707 to
    // 708 (0.001 of Qp), 15 to 16, and 50 to 51.
    for (const auto &[bar, after] : cases) {
        PageDown(bar);
        EXPECT_EQ(bar->Position(), after) << bar->objectName().toStdString();
    }
    EXPECT_EQ((QStringList{Form10->Edit3->Text(), Form10->Edit6->Text(), Form10->Edit10->Text(),
                           Form10->Label11->Caption()}),
              (QStringList{"23", "0.708", "16", "51"}));
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(UrpsTest, QpEqualToQtsFailsBeforeAnythingIsRedrawn)
{
    const QImage before = Form10->Image2->Bitmap();
    const QStringList shown = interim() + circuit();
    // Bar 3 at 500 makes Qp 0.5, equal to the Qts 0.5 typed in reset().
    DragThumb(Form10->ScrollBar3, 500);
    // The field's change handler fails, and with it the scroll bar's: one box.
    EXPECT_EQ(TakeErrors(), QStringList{"Floating point division by zero"});
    // The field shows the new 0.5 while the picture and all values stay as they were.
    EXPECT_EQ(Form10->Edit6->Text(), "0.5");
    EXPECT_EQ(Form10->Image2->Bitmap(), before);
    EXPECT_EQ(interim() + circuit(), shown);
}

TEST_F(UrpsTest, ZeroVasFailsInThePlotAfterTheGrid)
{
    const QStringList shown = interim() + circuit();
    // With VAS 0 the navy grid is still drawn, but the plot fails before any curve pixel is set,
    // and the interim and circuit values stay.
    typeDriver("10", "0", "0.5", "30");
    Form10->Button1->click();
    EXPECT_EQ(TakeErrors(), QStringList{"Invalid floating point operation"});
    EXPECT_EQ(countColour(Form10, clYellow) + countColour(Form10, clRed) + countColour(Form10, clLime), 0);
    EXPECT_GT(countColour(Form10, clNavy), 0);
    EXPECT_EQ(interim() + circuit(), shown);
}

TEST_F(UrpsTest, OtherFaultsOfTheEqualiser)
{
    struct Case {
        const char *what, *vb, *vas, *qts, *fs;
        int fp;
        const char *error;
    };
    // Each case breaks one step. VB -50 makes VAS / VB + 1 = 100 / -50 + 1 = -1. Fs 0 divides by
    // zero. VAS 0 with fp 30 makes fc 30, equal to fp, so k is -1.
    const Case cases[] = {
        {"VAS / VB + 1 negative", "-50", "100", "0.5", "30", 22, "Invalid floating point operation"},
        {"Fs 0", "10", "100", "0.5", "0", 22, "Floating point division by zero"},
        {"k -1: fp equal to fc", "10", "0", "0.5", "30", 30, "Floating point division by zero"},
    };
    for (const Case &c : cases) {
        // reset() runs for each case because every case leaves its driver values and fp in place.
        reset();
        const QImage before = Form10->Image2->Bitmap();
        const QStringList shown = interim() + circuit();
        typeDriver(c.vb, c.vas, c.qts, c.fs);
        // fp is set by dragging, so the bar's handler runs as well. Several messages may come, and
        // each must be the expected one.
        DragThumb(Form10->ScrollBar1, c.fp);
        Form10->Button1->click();
        const QStringList errors = TakeErrors();
        EXPECT_FALSE(errors.isEmpty()) << c.what;
        for (const QString &error : errors)
            EXPECT_EQ(error, QString::fromLatin1(c.error)) << c.what;
        EXPECT_EQ(Form10->Image2->Bitmap(), before) << c.what;
        EXPECT_EQ(interim() + circuit(), shown) << c.what;
    }
}

TEST_F(UrpsTest, DriverFieldsTakeEffectAtTheNextRecalculation)
{
    const QStringList shown = interim();
    // Typing alone changes no interim value. The RadioButton2 click recalculates, and fc becomes
    // 25 × sqrt(80 / 20 + 1) = 55.9, shown as 56.
    typeDriver("20", "80", "0.4", "25");
    EXPECT_EQ(interim(), shown);
    Form10->RadioButton2->click();
    EXPECT_NE(interim(), shown);
    EXPECT_EQ(Form10->Edit1->Text(), "      56"); // 25 Hz * sqrt(80 / 20 + 1)
}

TEST_F(UrpsTest, ZeroVolumeOrQtsIsComputedAsOneHundredth)
{
    // VB 0 and Qts 0 raise no message and the fields keep showing 0, while the calculation uses
    // 0.01 for both.
    typeDriver("0", "100", "0", "30");
    Form10->Button1->click();
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(Form10->Edit5->Text(), "0");
    EXPECT_EQ(Form10->Edit7->Text(), "0");
    // sqrt(100 / 0.01 + 1) = 100.005: fc 3000 Hz, Qtc 1.000
    EXPECT_EQ(interim().mid(0, 2), (QStringList{"   1.000", "    3000"}));
}

TEST_F(UrpsTest, TextThatIsNoNumberKeepsTheStoredValue)
{
    for (TEdit *field : {Form10->Edit5, Form10->Edit9, Form10->Edit7, Form10->Edit8}) {
        // Empty text and '3..' each give one message, so four fields times two texts make 8.
        // Button1 then computes with the stored design values, which match creation.
        typeIn(field, "");
        typeIn(field, "3..");
    }
    EXPECT_EQ(TakeErrors().size(), 8);
    Form10->Button1->click();
    EXPECT_EQ(interim(), (QStringList{"   1.658", "      99", "   1.025"}));
}

TEST_F(UrpsTest, GreenCurveAndReadOutSwitches)
{
    // CheckBox2 alone switches the lime curve off and back on.
    Form10->CheckBox2->click();
    EXPECT_EQ(countColour(Form10, clLime), 0);
    Form10->CheckBox2->click();
    EXPECT_GT(countColour(Form10, clLime), 0);

    // Only the tick's two columns change: every curve stays drawn.
    const int x = FrequencyToColumn(50);
    // x is the read-out column for 50 Hz. Blanking columns x - 1 and x removes the tick, so the
    // curves can be compared across the switch.
    const auto withoutTick = [x] {
        QImage image = Form10->Image2->Bitmap().copy();
        for (int y = 0; y < image.height(); ++y) {
            image.setPixel(x - 1, y, 0);
            image.setPixel(x, y, 0);
        }
        return image;
    };
    const QImage curves = withoutTick();
    Form10->RadioButton2->click();
    // The read-out now gives the yellow curve's level at 50 Hz, and the curves themselves are
    // drawn the same.
    EXPECT_EQ(readOut(), "50|-0.61");
    EXPECT_EQ(withoutTick(), curves);
    // The tick stands on the yellow curve's row at 50 Hz.
    const int row = LevelToRow(-0.61L);
    // White pixels 5 rows above and 4 rows below the level's row show that the tick spans that
    // row.
    EXPECT_EQ(Form10->Image2->Bitmap().pixel(x, row - 5) | 0xff000000u, clWhite);
    EXPECT_EQ(Form10->Image2->Bitmap().pixel(x - 1, row + 4) | 0xff000000u, clWhite);

    DragThumb(Form10->ScrollBar2, 1); // the tick falls left of the diagram
    // Position 1 still gives the read-out '1' and a level text, but no white tick is drawn.
    EXPECT_EQ(Form10->Label11->Caption(), "1");
    EXPECT_FALSE(Form10->Label17->Caption().isEmpty());
    EXPECT_EQ(countColour(Form10, clWhite), 0);
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(UrpsTest, CloseAlsoClosesTheHelpPage)
{
    Form10->Show();
    Form10->Hilfe1->trigger();
    EXPECT_TRUE(Form40->isVisible());
    // Closing the help page alone leaves the window open. Button2 later closes both.
    Form40->Close();
    EXPECT_TRUE(Form10->isVisible());
    Form10->Hilfe1->trigger();
    Form10->Button2->click();
    EXPECT_FALSE(Form10->isVisible());
    EXPECT_FALSE(Form40->isVisible());
}

// Over the circuit, at the ends of the scroll bars' ranges with the default
// driver: every value field inside the picture, clear of the others, wide
// enough for its whole text.
TEST_F(UrpsTest, ValueFieldsShowTheirWholeTextBesideTheirParts)
{
    TForm10 *f = Form10;
    // Eight fields and two labels are checked together. The inner loop starts at i + 1, so each
    // pair is compared once.
    const std::vector<QWidget *> fields{f->Edit11, f->Edit12, f->Edit13, f->Edit14, f->Edit15,
                                        f->Edit16, f->Edit17, f->Edit18, f->Label33, f->Label34};
    const auto text = [](const QWidget *field) {
        if (const auto *edit = qobject_cast<const TEdit *>(field))
            return edit->Text();
        return static_cast<const TLabel *>(field)->Caption();
    };
    struct Case {
        int fp, qp, c2;
    };
    // The cases combine the ends of the fp, Qp and C2 ranges with the design point, and with fp 41
    // and 43 on either side of k's sign change.
    const Case cases[] = {{22, 707, 15}, {43, 707, 15}, {1, 707, 10}, {1, 1000, 100}, {100, 1, 100},
                          {100, 1000, 10}, {41, 707, 100}, {60, 300, 10}};
    for (const Case &c : cases) {
        f->ScrollBar1->SetPosition(c.fp);
        f->ScrollBar3->SetPosition(c.qp);
        f->ScrollBar4->SetPosition(c.c2);
        TakeErrors(); // some combinations have no equaliser: the fields keep their texts
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const QWidget *field = fields[i];
            // Nothing of the circuit lies under a field.
            const QImage &picture = f->Image1->Picture();
            const QRect under = field->geometry().translated(-f->Image1->pos());
            for (int y = under.top(); y <= under.bottom(); ++y)
                for (int x = under.left(); x <= under.right(); ++x)
                    ASSERT_EQ(picture.pixel(x, y) | 0xff000000u, clWhite) << field->objectName().toStdString();
            const std::string name = field->objectName().toStdString() + " \"" + text(field).toStdString() + "\" at " +
                                     std::to_string(c.fp) + "/" + std::to_string(c.qp) + "/" + std::to_string(c.c2);
            EXPECT_TRUE(f->Image1->geometry().contains(field->geometry())) << name;
            // A field must be at least 4 pixels wider than its text in its own font.
            EXPECT_GE(field->width(), QFontMetrics(field->font()).horizontalAdvance(text(field)) + 4) << name;
            for (std::size_t j = i + 1; j < fields.size(); ++j)
                EXPECT_FALSE(field->geometry().intersects(fields[j]->geometry()))
                    << name << " overlaps " << fields[j]->objectName().toStdString();
        }
    }
}

// A name pushed back into the picture at its edge lands on its own part.
TEST_F(UrpsTest, CircuitKeepsABorderOfPaper)
{
    // The outer 5-pixel frame of the circuit picture must be white on every side.
    constexpr int kBorder = 5;
    const QImage &picture = Form10->Image1->Picture();
    const QRect inner = picture.rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!inner.contains(x, y)) {
                ASSERT_EQ(picture.pixel(x, y) | 0xff000000u, clWhite) << "at " << x << "," << y;
            }
        }
    }
}

TEST_F(UrpsTest, HelpPageStaysOnTopCentredOnTheMainWindow)
{
    TForm *main = TForm::MainForm();
    const int designedHeight = main->Height();
    main->Show();
    main->SetHeight(340); // as the opening animation leaves it: there is room around its centre
    Form10->Hilfe1->trigger();
    EXPECT_TRUE(Form40->windowFlags() & Qt::WindowStaysOnTopHint);
    // The two frame centres may differ by 2 pixels in total along x and y.
    const QPoint offset = Form40->frameGeometry().center() - main->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2);
    main->SetHeight(designedHeight);
    // mid(2, 4) takes the third to sixth lines of the help text: the title, a blank line and two
    // points.
    EXPECT_EQ(Form40->Memo1->Lines().mid(2, 4),
              (QStringList{"  URPS (Under Resonance Principle Subwoofer)", "",
                           "    -  10-20% of nominal enclosurevolume (Qtc 1.5-2.0) !!!!",
                           "    -  Electronic equalization of frequency response"}));
    // The main window is hidden again, its height already restored, so later tests find it as
    // before.
    TForm::MainForm()->Hide();
}

} // namespace
