// The program's own start-up: the main window appears while the other
// windows are built, and nothing else happens in the meantime. A program of
// its own, since the other window tests build the window set without
// showing anything.
#include "event_loop.h"

#include "enclosures/reflex.h"
#include "enclosures/reso.h"
#include "platform/application.h"
#include "platform/form.h"
#include "shell/main.h"
#include "shell/windowset.h"

#include <QApplication>
#include <QThread>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <ostream>
#include <utility>

// Readable failure messages for texts.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using Handled = std::pair<QString, qsizetype>; // what, and how many windows existed then

// What start-up did, noted as it happened.
struct StartUp {
    qsizetype windowsWhenTheMainWindowWasDrawn = -1;
    int clientHeightWhenTheMainWindowWasDrawn = -1;
    int ticksWhenEveryWindowExisted = -1;
    QList<TForm *> visibleWhenEveryWindowExisted;
    QStringList errors;
    // The main window's first tick and a click on it, both made while the
    // windows were built, in the order they were handled.
    QList<Handled> heldBack;
};

StartUp &startUp()
{
    static StartUp noted;
    return noted;
}

// Notes the main window's first drawing and the clicks it gets; the clicks
// go no further, so that no menu opens.
class Witness : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && Form1 &&
            static_cast<QWidget *>(watched)->window() == Form1 && startUp().windowsWhenTheMainWindowWasDrawn < 0) {
            startUp().windowsWhenTheMainWindowWasDrawn = WindowSet().size();
            startUp().clientHeightWhenTheMainWindowWasDrawn = Form1->height();
        }
        const bool click = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
        if (click && Form1 && watched == Form1->windowHandle()) {
            if (event->type() == QEvent::MouseButtonPress)
                startUp().heldBack.append({QStringLiteral("click"), WindowSet().size()});
            return true;
        }
        return false;
    }
};

// Between the second and the third window, the main window shown by now:
// its timer's first tick falls due, then the user clicks it. The click comes
// through the window system's queue, as a real one does.
void tickAndClickWhileTheWindowsAreBuilt()
{
    if (WindowSet().size() != 2)
        return;
    Form1->Timer1->OnTimer = [tick = Form1->Timer1->OnTimer, first = true]() mutable {
        if (std::exchange(first, false))
            startUp().heldBack.append({QStringLiteral("tick"), WindowSet().size()});
        tick();
    };
    QThread::msleep(2 * Form1->Timer1->EffectiveInterval());
    QWindow *window = Form1->windowHandle();
    const QPointF inside(Form1->width() / 2.0, 0);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, inside, window->mapToGlobal(inside), held, Qt::LeftButton, type);
    }
}

} // namespace

TEST(StartUp, TheMainWindowIsDrawnBeforeTheOtherWindowsAreBuilt)
{
    EXPECT_GE(startUp().windowsWhenTheMainWindowWasDrawn, 1);
    EXPECT_LT(startUp().windowsWhenTheMainWindowWasDrawn, 42);
}

TEST(StartUp, TheMainWindowFirstComesOnTheScreenAsTheOpeningsFirstStep)
{
    // The title bar alone: a window keeps one pixel of client area.
    EXPECT_EQ(startUp().clientHeightWhenTheMainWindowWasDrawn, 1);
}

TEST(StartUp, EveryWindowIsBuiltAndOnlyTheMainWindowShown)
{
    ASSERT_EQ(WindowSet().size(), 42);
    EXPECT_EQ(WindowSet().first(), Form1);
    EXPECT_EQ(TForm::MainForm(), Form1);
    EXPECT_EQ(startUp().visibleWhenEveryWindowExisted, QList<TForm *>{Form1});
    EXPECT_TRUE(startUp().errors.isEmpty()) << startUp().errors.join('\n').toStdString();
    // The creation handlers ran, in their order: the port window holds the
    // box window's volume.
    EXPECT_EQ(Form5->Edit1->Text(), Form2->Edit5->Text());
}

TEST(StartUp, TheOpeningStartsOnceEveryWindowExists)
{
    // The main window's timer had not ticked while the others were built,
    // though its first tick was due ...
    EXPECT_EQ(startUp().ticksWhenEveryWindowExisted, 0);
    // ... and ticks in the event loop.
    WaitFor([] { return Form1->OpeningCounter() > 0; });
    EXPECT_GT(Form1->OpeningCounter(), 0);
}

TEST(StartUp, ATickAndAClickThatComeWhileTheWindowsAreBuiltAreHandledOnceEveryWindowExistsInOrder)
{
    const QList<Handled> expected{{"tick", 42}, {"click", 42}};
    EXPECT_EQ(startUp().heldBack, expected);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ApplicationInitialize();
    SetErrorSink([](const QString &, const QString &message) { startUp().errors.append(message); });
    Witness witness;
    app.installEventFilter(&witness);
    CreateWindowSetShowingMainWindowFirst(tickAndClickWhileTheWindowsAreBuilt);
    startUp().ticksWhenEveryWindowExisted = Form1->OpeningCounter() / 10;
    for (TForm *window : WindowSet())
        if (window->isVisible())
            startUp().visibleWhenEveryWindowExisted.append(window);
    // The event loop as the program runs it, until what was held back came.
    WaitFor([] { return startUp().heldBack.size() >= 2; });
    app.removeEventFilter(&witness);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    DestroyWindowSet();
    return result;
}
