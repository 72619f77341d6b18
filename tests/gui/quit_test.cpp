// Closing the main window ends the event loop at once, whatever other windows
// are shown.
#include "harness.h"

#include "shell/main.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void closeMainWindowWithOthersShown(const std::function<void()> &close)
{
    Form1->Show();
    WindowSet().at(2)->Show();
    WindowSet().at(10)->Show();
    bool timedOut = false;
    QTimer::singleShot(0, close);
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(Form1->isVisible());
}

TEST(Quit, ClosingTheMainWindowEndsTheLoop)
{
    closeMainWindowWithOthersShown([] { Form1->close(); });
}

TEST(Quit, TheQuitEntryEndsTheLoop)
{
    closeMainWindowWithOthersShown([] { Form1->Beenden1->trigger(); });
}

} // namespace
