// The program's own start-up: the main window appears while the other
// windows are built, and nothing else happens in the meantime. A program of
// its own, since the other window tests build the window set without
// showing anything.
#include "enclosures/reflex.h"
#include "enclosures/reso.h"
#include "platform/application.h"
#include "platform/form.h"
#include "shell/main.h"
#include "shell/windowset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What start-up did, noted as it happened.
struct StartUp {
    qsizetype windowsWhenTheMainWindowWasDrawn = -1;
    int ticksWhenEveryWindowExisted = -1;
    QList<TForm *> visibleWhenEveryWindowExisted;
    QStringList errors;
};

StartUp &startUp()
{
    static StartUp noted;
    return noted;
}

class FirstDrawing : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == TForm::MainForm() &&
            startUp().windowsWhenTheMainWindowWasDrawn < 0)
            startUp().windowsWhenTheMainWindowWasDrawn = WindowSet().size();
        return false;
    }
};

} // namespace

TEST(StartUp, TheMainWindowIsDrawnBeforeTheOtherWindowsAreBuilt)
{
    EXPECT_GE(startUp().windowsWhenTheMainWindowWasDrawn, 1);
    EXPECT_LT(startUp().windowsWhenTheMainWindowWasDrawn, 42);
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
    // The main window's timer had not ticked while the others were built ...
    EXPECT_EQ(startUp().ticksWhenEveryWindowExisted, 0);
    // ... and ticks in the event loop.
    QElapsedTimer clock;
    clock.start();
    while (Form1->OpeningCounter() == 0 && clock.elapsed() < 5000) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_GT(Form1->OpeningCounter(), 0);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ApplicationInitialize();
    SetErrorSink([](const QString &, const QString &message) { startUp().errors.append(message); });
    FirstDrawing drawing;
    app.installEventFilter(&drawing);
    CreateWindowSetShowingMainWindowFirst();
    app.removeEventFilter(&drawing);
    startUp().ticksWhenEveryWindowExisted = Form1->OpeningCounter() / 10;
    for (TForm *window : WindowSet())
        if (window->isVisible())
            startUp().visibleWhenEveryWindowExisted.append(window);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    DestroyWindowSet();
    return result;
}
