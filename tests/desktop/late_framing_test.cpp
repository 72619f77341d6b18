// A window's frame stays where the program put it however late the window
// manager frames the window: on a busy machine the manager may get no time
// for a second and more after the window is shown, while the program goes on
// changing the window's size. Frames exist only under a window manager: this
// program runs on a virtual display with one (with_window_manager.sh), which
// names the manager's process.
#include "desktop/window_manager.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

namespace {

// Keeps the window manager from running while it lives, as a machine too busy
// to give it any time does.
class HeldUpWindowManager {
public:
    HeldUpWindowManager() : pid_(qEnvironmentVariableIntValue("WINDOW_MANAGER_PID"))
    {
        if (pid_ > 0)
            kill(pid_, SIGSTOP);
    }
    ~HeldUpWindowManager()
    {
        if (pid_ > 0)
            kill(pid_, SIGCONT);
    }
    HeldUpWindowManager(const HeldUpWindowManager &) = delete;
    HeldUpWindowManager &operator=(const HeldUpWindowManager &) = delete;
    bool holding() const { return pid_ > 0; }

private:
    pid_t pid_;
};

void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A window that opens as the main window does: it comes on the screen as the
// opening's first step, its title bar alone, then grows by 10 pixels of outer
// height per tick up to 340.
class OpeningWindow : public TForm {
public:
    OpeningWindow()
    {
        resize(475, 28);
        SetFramePosition(QPoint(0, 0));
        QObject::connect(&ticks_, &QTimer::timeout, [this] { step(); });
    }
    bool opening() const { return height_ <= LastHeight; }

protected:
    void showEvent(QShowEvent *event) override
    {
        step();
        ticks_.start(16);
        TForm::showEvent(event);
    }

private:
    static constexpr int LastHeight = 340;
    void step()
    {
        SetHeight(height_);
        height_ += 10;
        if (!opening())
            ticks_.stop();
    }
    QTimer ticks_;
    int height_ = 0;
};

// Shows an opening window with the window manager held up for a while, then
// waits until the manager has framed it and the opening is over.
void openWhileTheManagerIsHeldUpFor(OpeningWindow &window, int milliseconds)
{
    {
        const HeldUpWindowManager busy;
        ASSERT_TRUE(busy.holding()) << "WINDOW_MANAGER_PID names no window manager";
        window.Show();
        runEventLoopFor(milliseconds);
        ASSERT_FALSE(framed(&window));
    }
    ASSERT_TRUE(WaitFor([&] { return framed(&window) && !window.opening(); }));
    settle();
}

TEST(LateFraming, TheFrameSitsAtItsCornerWhenTheManagerAnswersOnlyAfterTheOpening)
{
    OpeningWindow window;
    openWhileTheManagerIsHeldUpFor(window, 1200);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(window.Height(), 340);
}

TEST(LateFraming, TheFrameSitsAtItsCornerWhenTheManagerAnswersDuringTheOpening)
{
    OpeningWindow window;
    openWhileTheManagerIsHeldUpFor(window, 150);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(window.Height(), 340);
}

} // namespace
