// The about window: its framed picture with the yellow texts, its place over
// the main window, and which clicks hide it.
#include "harness.h"

#include "shell/info.h"
#include "shell/main.h"

#include <QApplication>
#include <QFontInfo>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// The about window centres itself on the main window, so every test fixes the main window's height
// and restores its position and height afterwards, whatever it moved.
class AboutWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        mainPos_ = Form1->pos();
        mainHeight_ = Form1->Height();
        // 340 is where the opening animation stops: its 35th tick sets the height to 10 × 34.
        Form1->SetHeight(340); // as the opening animation leaves it
    }
    void TearDown() override
    {
        // gtest runs TearDown even after a failed ASSERT, so the window is hidden and the main
        // window put back in any case.
        Form4->Hide();
        Form1->move(mainPos_);
        Form1->SetHeight(mainHeight_);
    }

    // A left click where `control` stands, delivered to whatever the window
    // shows at that point, as a user's click would be.
    static void clickOn(QWidget *control)
    {
        // The control's centre is expressed in Form4's coordinates.
        const QPoint inWindow = control->mapTo(Form4, control->rect().center());
        // childAt returns the topmost child at that point. A label lying over the picture's centre
        // therefore takes the picture's click, just as it would take a real click.
        QWidget *target = Form4->childAt(inWindow);
        // A fatal failure here returns only from clickOn, and the calling test goes on to its next
        // check.
        ASSERT_NE(target, nullptr);
        // The event needs the target's own coordinates and the screen coordinates, both taken from
        // the same point.
        const QPointF local = target->mapFrom(Form4, inWindow);
        const QPointF global = Form4->mapToGlobal(inWindow);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        // On release no button is held any more, hence NoButton as the buttons state.
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

private:
    // The main window's position and height from before the test, restored in TearDown.
    QPoint mainPos_;
    int mainHeight_ = 0;
};

// Window size 413 × 289 is the picture's 407 × 283 plus 2 × 3 pixels of frame in each direction.
TEST_F(AboutWindow, IsABorderlessFramedPictureThatStaysOnTop)
{
    EXPECT_EQ(Form4->objectName(), "TForm4");
    EXPECT_EQ(Form4->Caption(), "ZELK!  -  Info");
    EXPECT_EQ(Form4->BorderStyle(), TBorderStyle::bsNone);
    EXPECT_TRUE(Form4->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Form4->Color(), clMaroon);
    // The 407 x 283 picture inside a frame of three pixels.
    EXPECT_EQ(Form4->size(), QSize(413, 289));
    // The picture starts 3 pixels in from each side, the width of the frame.
    EXPECT_EQ(Form4->Image1->mapTo(Form4, QPoint(0, 0)), QPoint(3, 3));
    EXPECT_EQ(Form4->Image1->size(), QSize(407, 283));
    // The loaded image itself is 407 × 283, the same size as the control that shows it.
    EXPECT_EQ(Form4->Image1->Picture().size(), QSize(407, 283));
}

TEST_F(AboutWindow, YellowTextsStandAtTheirPlacesInTheirFontsAndFitThePicture)
{
    const struct {
        TLabel *label;
        const char *caption;
        const char *drawnIn; // the free stand-in of the font the text names
        int pixelSize;
        QPoint pos;
    } cases[] = {
        {Form4->Label4, "ZELK! QRN", "Comic Neue", 64, {35, 18}},
        {Form4->Label5, "================================================", "Liberation Sans", 13, {12, 88}},
        {Form4->Label6, "ZELK! is a easy to use program for loudspeaker -", "Liberation Sans", 13, {32, 100}},
        {Form4->Label8, " developement", "Liberation Sans", 13, {152, 114}},
    };
    // Each label is checked for its caption, position, matched font, bold weight, yellow colour
    // and transparency, and for fitting inside the picture.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.label->Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(c.label->pos(), c.pos); // within the picture
        // QFontInfo reports the family actually matched, not the one asked for, so this fails on a
        // machine that lacks the font.
        EXPECT_EQ(QFontInfo(c.label->font()).family().toStdString(), c.drawnIn);
        EXPECT_EQ(c.label->font().pixelSize(), c.pixelSize);
        EXPECT_TRUE(c.label->font().bold());
        EXPECT_EQ(c.label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        // Without a filled background, the picture shows around the letters.
        EXPECT_FALSE(c.label->autoFillBackground());
        // The first check keeps a label inside the picture; the second catches a caption shorter
        // than its text needs, which would be clipped.
        EXPECT_TRUE(Form4->Image1->geometry().contains(c.label->geometry())) << "cut off";
        EXPECT_GE(c.label->width(), c.label->sizeHint().width()) << "cut off";
    }
}

TEST_F(AboutWindow, ShowsCentredOverTheMainWindowWhereverThatStands)
{
    const QRect screen = Form1->screen()->availableGeometry();
    // Two main-window positions show that the about window follows the main window rather than
    // sitting at a fixed place.
    for (const QPoint mainPos : {QPoint(0, 0), QPoint(150, 120)}) {
        Form1->move(mainPos);
        Form1->ber1->trigger();
        ASSERT_TRUE(Form4->isVisible());
        const QPoint offset = Form4->frameGeometry().center() - Form1->frameGeometry().center();
        // A Manhattan distance of up to 2 pixels allows for halving odd size differences.
        EXPECT_LE(offset.manhattanLength(), 2) << mainPos.x() << "," << mainPos.y();
        Form4->Hide();
    }
    // Where centring would push it off the screen, it stays on it.
    Form1->move(screen.right() - 60, screen.bottom() - 20);
    // The main window sits 60 × 20 pixels from the screen's lower right corner, so a centred 413 ×
    // 289 window would reach past the edge.
    Form1->ber1->trigger();
    EXPECT_TRUE(screen.contains(Form4->frameGeometry()));
}

TEST_F(AboutWindow, ClicksOnThePictureAndItsTextsHideItButNotOnTheEqualsSigns)
{
    const struct {
        const char *where;
        QWidget *control;
        bool hides;
    } cases[] = {
        {"picture", Form4->Image1, true},          {"name", Form4->Label4, true},
        {"description", Form4->Label6, true},      {"second line", Form4->Label8, true},
        {"line of equals signs", Form4->Label5, false},
    };
    for (const auto &c : cases) {
        // Every case reopens the window through the "about" entry, since a hiding click has closed
        // it.
        Form1->ber1->trigger();
        ASSERT_TRUE(Form4->isVisible());
        clickOn(c.control);
        // A click hides the window exactly when `hides` is true. The line of equals signs swallows
        // the click and leaves the window shown.
        EXPECT_EQ(Form4->isVisible(), !c.hides) << c.where;
        Form4->Hide();
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

} // namespace
