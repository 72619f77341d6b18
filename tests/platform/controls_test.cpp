// The control behaviour the windows rely on: which writes in code run which
// handler, and how an error travels from a handler to the error box.
#include "platform/controls.h"
#include "platform/sysutils.h"
#include "shown_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Controls : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetErrorSink([this](const QString &title, const QString &message) {
            titles.append(title);
            shown.append(message);
        });
    }
    QWidget window;
    QStringList shown;
    QStringList titles;
};

TEST_F(Controls, EditRunsItsChangeHandlerOnlyWhenTheTextDiffers)
{
    TEdit edit(&window);
    int changes = 0;
    edit.OnChange = [&] { ++changes; };
    edit.SetText("50");
    edit.SetText("50");
    EXPECT_EQ(changes, 1);
    edit.SetText("51");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(edit.Text(), "51");
}

TEST_F(Controls, TypingRunsTheChangeHandlerThroughTheEventLoop)
{
    TEdit edit(&window);
    edit.OnChange = [&] { StrToFloat(edit.Text()); };
    edit.setText("4x");
    emit edit.textEdited(edit.text()); // what the user's keystroke sends
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "'4x' is not a valid floating point value");
}

TEST_F(Controls, AWriteInCodeHandsTheErrorToTheWriter)
{
    TEdit edit(&window);
    edit.OnChange = [&] { StrToFloat(edit.Text()); };
    EXPECT_THROW(edit.SetText("abc"), EConvertError);
    EXPECT_EQ(edit.Text(), "abc"); // the text is written before its handler runs
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Controls, AWriteInCodeShowsTheTextFromItsStartWhileTypingFollowsTheCaret)
{
    TEdit edit(&window);
    edit.resize(60, 20);
    for (const char *text : {"193.333333333333", "-15905848.555k", "1285.71428571429"}) {
        edit.SetText(QString::fromLatin1(text));
        EXPECT_TRUE(ShowsItsTextFromTheStart(&edit)) << text;
    }
    // The user's typing keeps the caret, and the view, at the end of what
    // was typed.
    edit.SetText(QString());
    for (const QChar c : QStringLiteral("193.333333333333")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &key);
    }
    EXPECT_EQ(edit.Text(), "193.333333333333");
    EXPECT_EQ(edit.cursorPosition(), edit.Text().size());
    EXPECT_FALSE(ShowsItsTextFromTheStart(&edit));
}

TEST_F(Controls, CheckBoxRunsItsClickHandlerWhenTheStateChanges)
{
    TCheckBox box(&window);
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    box.SetChecked(false);
    EXPECT_EQ(clicks, 0);
    box.SetChecked(true);
    box.SetChecked(true);
    EXPECT_EQ(clicks, 1);
    box.SetChecked(false);
    EXPECT_EQ(clicks, 2);
    box.click(); // the user's click
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(box.Checked());
}

TEST_F(Controls, RadioButtonRunsItsClickHandlerOnlyWhenItBecomesChecked)
{
    TRadioButton first(&window);
    TRadioButton second(&window);
    int firstClicks = 0;
    int secondClicks = 0;
    first.OnClick = [&] { ++firstClicks; };
    second.OnClick = [&] { ++secondClicks; };
    first.SetChecked(true);
    EXPECT_EQ(firstClicks, 1);
    second.SetChecked(true); // unchecks the first: its handler stays quiet
    EXPECT_FALSE(first.Checked());
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 1);
    second.SetChecked(true);
    second.click(); // a user's click on the checked button changes nothing
    EXPECT_EQ(secondClicks, 1);
    first.click();
    EXPECT_EQ(firstClicks, 2);
    first.SetChecked(false);
    EXPECT_EQ(firstClicks, 2);
}

TEST_F(Controls, ScrollBarBoundsMoveThePositionAndRunTheChangeHandler)
{
    TScrollBar bar(&window);
    bar.setRange(0, 100);
    bar.setValue(50);
    QList<int> seen;
    bar.OnChange = [&] { seen.append(bar.Position()); };
    bar.SetMin(60);
    bar.SetMax(55);
    bar.SetMin(10);      // the position stays: nothing runs
    bar.SetPosition(55); // the same position: nothing runs
    bar.SetPosition(30);
    EXPECT_EQ(seen, (QList<int>{60, 55, 30}));
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd); // the user's step
    EXPECT_EQ(seen.last(), 31);
}

void pressKey(QWidget *control, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

TEST_F(Controls, ScrollBarKeysMoveAsOnEveryDesktopAndEachMoveRunsTheHandlerOnce)
{
    struct Case {
        int key;
        const char *name;
        int position; // from 50, in 1 .. 300 with a large step of 10
    };
    const Case cases[] = {
        {Qt::Key_Right, "Right", 51},   {Qt::Key_Down, "Down", 51},  {Qt::Key_Left, "Left", 49},
        {Qt::Key_Up, "Up", 49},         {Qt::Key_PageDown, "PgDn", 60}, {Qt::Key_PageUp, "PgUp", 40},
        {Qt::Key_Home, "Home", 1},      {Qt::Key_End, "End", 300},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TScrollBar bar(&window);
        bar.setRange(1, 300);
        bar.setPageStep(10);
        bar.setValue(50);
        int changes = 0;
        bar.OnChange = [&] {
            ++changes;
            StrToFloat("x"); // the user's move reaches the error box
        };
        pressKey(&bar, c.key);
        EXPECT_EQ(bar.Position(), c.position);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(shown.size(), 1);
        shown.clear();
    }
}

TEST_F(Controls, ScrollBarPagesByOneUnlessTheWindowSaysOtherwise)
{
    TScrollBar bar(&window);
    bar.setRange(0, 50);
    bar.SetPosition(13);
    pressKey(&bar, Qt::Key_PageDown);
    EXPECT_EQ(bar.Position(), 14);
}

TEST_F(Controls, TabReachesScrollBars)
{
    TEdit before(&window);
    TScrollBar bar(&window);
    TEdit after(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    before.setFocus();
    ASSERT_TRUE(before.hasFocus());
    const QImage withoutFocus = bar.grab().toImage();
    pressKey(&before, Qt::Key_Tab);
    EXPECT_TRUE(bar.hasFocus());
    EXPECT_NE(bar.grab().toImage(), withoutFocus); // the user sees where the keys go
    pressKey(&bar, Qt::Key_Tab);
    EXPECT_TRUE(after.hasFocus());
    window.hide();
}

// Qt's own setters build the window; only the user's actions and the
// capitalised methods run handlers, so an error is shown once, by the
// outermost handler.
TEST_F(Controls, QtsOwnSettersRunNoHandler)
{
    TScrollBar bar(&window);
    bar.setRange(0, 100);
    TRadioButton first(&window);
    TRadioButton second(&window);
    int changes = 0;
    int clicks = 0;
    bar.OnChange = [&] { ++changes; };
    first.OnClick = [&] { ++clicks; };
    second.OnClick = [&] { ++clicks; };
    bar.setValue(70);
    bar.setRange(80, 90); // moves the position to 80
    bar.setMaximum(85);
    bar.setSliderPosition(84);
    first.setChecked(true);
    second.setChecked(true);
    EXPECT_EQ(bar.Position(), 84);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(shown.isEmpty());

    bar.triggerAction(QAbstractSlider::SliderSingleStepSub); // the user's step
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &wheel); // the user's wheel
    bar.setSliderDown(true);               // the user's drag of the thumb
    bar.setSliderPosition(82);
    bar.setSliderDown(false);
    first.click(); // the user's click
    second.click();
    second.click(); // already checked: nothing changes
    EXPECT_EQ(bar.Position(), 82);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, AUserStepAtTheEndOfTheTrackRunsNothingAndLeavesNothingPending)
{
    TScrollBar bar(&window);
    bar.setRange(0, 10);
    bar.setValue(10);
    int changes = 0;
    bar.OnChange = [&] { ++changes; };
    pressKey(&bar, Qt::Key_Right); // already at the end: no move
    bar.setValue(5);               // a setter afterwards runs nothing either
    EXPECT_EQ(changes, 0);
    pressKey(&bar, Qt::Key_Left);
    EXPECT_EQ(bar.Position(), 4);
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, ButtonPressedInCodeRunsAtOnceEvenHiddenAndDisabled)
{
    TButton button(&window);
    button.setEnabled(false);
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    ASSERT_FALSE(button.isVisible());
    button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ErrorInANestedPressIsShownOnceByTheOutermostHandler)
{
    TButton outer(&window);
    TButton inner(&window);
    TEdit field(&window);
    bool outerFinished = false;
    inner.OnClick = [&] {
        field.SetText("stored");
        Ext(1) / Ext(0);
        field.SetText("not reached");
    };
    outer.OnClick = [&] {
        inner.Click();
        outerFinished = true;
    };
    outer.click(); // the user's press
    EXPECT_EQ(shown, QStringList{"Floating point division by zero"});
    EXPECT_EQ(titles, QStringList{"controls_test"}); // the program file's name
    EXPECT_FALSE(outerFinished);
    EXPECT_EQ(field.Text(), "stored");

    outer.click(); // the loop goes on: the next press is handled again
    EXPECT_EQ(shown.size(), 2);
}

TEST_F(Controls, LabelCaptionAndAutoSize)
{
    TLabel label(&window);
    label.SetAutoSize(true);
    label.SetCaption("a much longer caption than before");
    EXPECT_EQ(label.Caption(), "a much longer caption than before");
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.Caption()));
}

TEST_F(Controls, ColoursAreKeptAsSet)
{
    TEdit edit(&window);
    edit.SetColor(clAqua);
    EXPECT_EQ(edit.Color(), clAqua);
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0, 255, 255));
    edit.SetColor(clBtnFace);
    EXPECT_EQ(edit.Color(), clBtnFace);
}

TEST_F(Controls, PressedSpeedButtonLooksSunken)
{
    // Of a row of buttons that stay down, the one that is down must show it
    // at a glance: a face set off from the others and a sunken frame, dark
    // along its top and left, light along its bottom and right.
    window.setPalette(QApplication::palette());
    TSpeedButton up(&window), down(&window);
    for (TSpeedButton *button : {&up, &down}) {
        button->setText(QStringLiteral("Expo"));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setGeometry(0, 0, 43, 24);
    }
    down.setChecked(true);
    const QImage raised = up.grab().toImage(), sunken = down.grab().toImage();
    const int w = sunken.width(), h = sunken.height();
    const auto grey = [](const QImage &image, int x, int y) { return qGray(image.pixel(x, y)); };
    // The face, away from the text: beside it, halfway down.
    EXPECT_GE(grey(raised, 4, h / 2) - grey(sunken, 4, h / 2), 40);
    EXPECT_GE(grey(sunken, w - 2, h / 2) - grey(sunken, 1, h / 2), 60);
    EXPECT_GE(grey(sunken, w / 2, h - 2) - grey(sunken, w / 2, 1), 60);
}

TEST_F(Controls, ColouredMemoKeepsTheSystemsScrollBars)
{
    // A navy page with aqua letters, as the help pages show: its scroll bar
    // is drawn as every other one, not in the page's colours.
    window.setPalette(QApplication::palette());
    TMemo plain(&window), coloured(&window);
    coloured.SetColor(clNavy);
    coloured.SetFontColor(clAqua);
    for (TMemo *memo : {&plain, &coloured}) {
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setGeometry(0, 0, 120, 100);
    }
    const QImage expected = plain.verticalScrollBar()->grab().toImage();
    EXPECT_EQ(coloured.verticalScrollBar()->grab().toImage(), expected);
    EXPECT_EQ(coloured.palette().color(QPalette::Base), QColor(0, 0, 128)); // the page itself stays navy
}

} // namespace
