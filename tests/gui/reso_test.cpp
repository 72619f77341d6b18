// The port and horn-reflex window, its picture pop-up and its help page.
#include "harness.h"

#include "enclosures/Unit46.h"
#include "enclosures/reflex.h"
#include "enclosures/reflxhlp.h"
#include "enclosures/reso.h"
#include "platform/sysutils.h"

#include <QAction>
#include <QToolButton>
#include <gtest/gtest.h>

#include <ostream>

namespace {

class PortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        // The box window's design state, then the port window's creation.
        Form2->Edit5->SetText(QStringLiteral("49"));
        Form2->ScrollBar1->SetPosition(29);
        Form5->UpDown1->SetPosition(30);
        Form5->FormCreate();
        TakeErrors();
    }
    void TearDown() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        for (TForm *w : {static_cast<TForm *>(Form5), static_cast<TForm *>(Form46), static_cast<TForm *>(Form38)})
            w->Hide();
        Form2->Hide();
        TakeErrors();
    }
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
        TEdit *edit = field == 4 ? Form5->Edit4 : Form5->Edit1;
        const QString old = edit->Text();
        edit->SetText(field == 4 ? QStringLiteral("abc") : QStringLiteral("-49"));
        Form5->Button1->click();
        EXPECT_EQ(TakeErrors(), QStringList{QString::fromLatin1(error)});
        EXPECT_EQ(results(), before);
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
    EXPECT_FALSE(Form5->Image1->Picture().isNull());
    EXPECT_FALSE(Form5->Image2->Picture().isNull());
}

TEST_F(PortTest, HelpPageSwitchesBetweenVentAndHornReflex)
{
    Form5->Hilf1->trigger();
    TForm38 *help = Form38;
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->Memo1->Lines().isEmpty());
    EXPECT_FALSE(help->Memo2->Lines().isEmpty());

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
