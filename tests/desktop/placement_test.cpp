// Where windows open and how tall they are, under a window manager: frames
// and title bars exist only there, so this program runs on a virtual display
// with one (with_window_manager.sh), not offscreen.
#include "desktop/window_manager.h"
#include "gui/harness.h"

#include "enclosures/bandp.h"
#include "enclosures/basshorn.h"
#include "enclosures/bphlp.h"
#include "enclosures/expohlp.h"
#include "enclosures/reflex.h"
#include "enclosures/tml.h"
#include "enclosures/transhlp.h"
#include "enclosures/urpshlp.h"
#include "shell/info.h"
#include "platform/designedpositions.h"
#include "shell/main.h"

#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

// Shows a window as a menu entry does and waits until it is on the screen:
// framed, or exposed for a window without a frame.
void showOnScreen(TForm *window)
{
    window->Show();
    const bool frameless = window->BorderStyle() == TBorderStyle::bsNone;
    ASSERT_TRUE(WaitFor([&] {
        return frameless ? window->windowHandle() && window->windowHandle()->isExposed() : framed(window);
    })) << window->objectName().toStdString();
    settle();
}

TEST(Placement, TheMainWindowsFrameSitsAtTheScreensTopLeftCornerAfterTheOpening)
{
    for (int launch = 1; launch <= 5; ++launch) {
        SCOPED_TRACE(launch);
        FreshWindow(Form1);
        // Creating the other windows takes a while: the clock's first ticks
        // are due as soon as the main window is shown, before the window
        // manager has framed it.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        Form1->Show();
        ASSERT_TRUE(WaitFor([] { return Form1->OpeningCounter() == 350; }));
        settle();
        ASSERT_TRUE(framed(Form1));
        EXPECT_EQ(Form1->frameGeometry().topLeft(), QPoint(0, 0));
        EXPECT_EQ(Form1->Height(), 340);
    }
}

TEST(Placement, WindowsOpenWithTheirFrameAtTheirDesignedPosition)
{
    // Windows that centre themselves over the main window when shown (the
    // about window, some help pages) are not among them.
    const struct {
        const char *className;
        QPoint designed;
    } windows[] = {
        {"TForm2", {0, 96}},     {"TForm5", {638, 96}}, {"TForm11", {16, 420}}, {"TForm19", {20, 104}},
        {"TForm30", {528, 0}},  {"TForm6", {174, 28}}, {"TForm44", {413, 1}},  {"TForm47", {56, 71}},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.className);
        EXPECT_EQ(DesignedPosition(QString::fromLatin1(w.className)), w.designed); // read from its description
        TForm *window = nullptr;
        for (TForm *candidate : WindowSet())
            if (candidate->objectName() == QLatin1String(w.className))
                window = candidate;
        ASSERT_NE(window, nullptr);
        showOnScreen(window);
        EXPECT_EQ(window->frameGeometry().topLeft(), w.designed);
        window->Hide();
    }
}

TEST(Placement, HelpPagesOpenBesideTheirCalculatorsFramesAndAllOnTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    const std::pair<TForm *, TForm *> pairs[] = {{Form7, Form31}, {Form8, Form35}, {Form9, Form39}};
    for (const auto &[calculator, help] : pairs) {
        SCOPED_TRACE(help->objectName().toStdString());
        showOnScreen(calculator);
        showOnScreen(help);
        EXPECT_FALSE(calculator->frameGeometry().intersects(help->frameGeometry()));
        EXPECT_TRUE(screen.contains(calculator->frameGeometry()));
        EXPECT_TRUE(screen.contains(help->frameGeometry()));
        help->Hide();
        calculator->Hide();
    }
}

TEST(Placement, WindowsCentredOnTheMainWindowOpenOverItsCentreFrameIncluded)
{
    Form1->Show();
    ASSERT_TRUE(WaitFor([] { return Form1->OpeningCounter() == 350; }));
    Form1->SetHeight(340); // as the opening animation leaves it
    ASSERT_TRUE(WaitFor([] { return Form1->Height() == 340; }));
    for (TForm *window : {static_cast<TForm *>(Form40), static_cast<TForm *>(Form4)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Qt does not always learn a window's frame again when it is shown
        // again; the window manager draws the same frame every time, so the
        // frame seen at the first showing stands for the later ones.
        std::optional<QMargins> frame;
        for (const QPoint mainAt : {QPoint(0, 0), QPoint(300, 200), QPoint(700, 600)}) {
            Form1->move(mainAt);
            ASSERT_TRUE(WaitFor([&] { return framed(Form1) && Form1->frameGeometry().topLeft() == mainAt; }));
            if (!frame) {
                showOnScreen(window);
                const QRect outer = window->frameGeometry();
                const QRect inner = window->geometry();
                frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                 outer.right() - inner.right(), outer.bottom() - inner.bottom());
            } else {
                window->Show();
                ASSERT_TRUE(WaitFor([&] { return window->windowHandle()->isExposed(); }));
                settle();
            }
            // Before its first frame it is placed with the frame it will get
            // estimated: a few pixels may be amiss.
            const QPoint offset = window->geometry().marginsAdded(*frame).center() - Form1->frameGeometry().center();
            EXPECT_LE(offset.manhattanLength(), 3) << mainAt.x() << "," << mainAt.y();
            window->Hide();
            settle();
        }
    }
    Form1->Hide();
}

TEST(Placement, TheBoxWindowIsAsTallAtStartAsAfterSwitchingBackToVented)
{
    FreshWindow(Form2);
    showOnScreen(Form2);
    EXPECT_EQ(Form2->Height(), 320);
    const QPoint corner = Form2->frameGeometry().topLeft();
    Form2->CheckBox2->SetChecked(false); // closed
    EXPECT_TRUE(WaitFor([] { return Form2->Height() == 280; })) << Form2->Height();
    Form2->CheckBox2->SetChecked(true); // vented again
    EXPECT_TRUE(WaitFor([] { return Form2->Height() == 320; })) << Form2->Height();
    settle();
    EXPECT_EQ(Form2->frameGeometry().topLeft(), corner);

    // Moved elsewhere, it stays there when the switch changes its height.
    Form2->move(300, 200);
    ASSERT_TRUE(WaitFor([] { return Form2->frameGeometry().topLeft() == QPoint(300, 200); }));
    Form2->CheckBox2->SetChecked(false);
    EXPECT_TRUE(WaitFor([] { return Form2->Height() == 280; })) << Form2->Height();
    settle();
    EXPECT_EQ(Form2->frameGeometry().topLeft(), QPoint(300, 200));
    FreshWindow(Form2); // a box window that has not been moved, for the other tests
}

} // namespace
