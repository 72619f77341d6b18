// The frame of a window: its client area, where it opens, and whether it
// stays above the program's other windows.
#include "platform/form.h"
#include "platform/statusbar.h"

#include <QMenuBar>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// A window framed as the text viewer is: a menu bar above the client area,
// a status bar at its bottom.
class MenuAndStatusWindow : public TForm {
public:
    MenuAndStatusWindow()
    {
        setCentralWidget(new QWidget);
        menuBar()->addMenu(QStringLiteral("Datei"));
        setStatusBar(new TStatusBar);
    }
};

const TBorderStyle kBorderStyles[] = {TBorderStyle::bsSizeable, TBorderStyle::bsSingle, TBorderStyle::bsDialog,
                                      TBorderStyle::bsToolWindow, TBorderStyle::bsNone};

TEST(FormFrame, TheClientAreaIsEverythingBelowTheMenuBarTheStatusBarIncluded)
{
    for (const TBorderStyle style : kBorderStyles) {
        SCOPED_TRACE(static_cast<int>(style));
        MenuAndStatusWindow window;
        window.SetBorderStyle(style);
        window.SetClientSize(601, 689);
        // The size holds before the window is laid out, and after.
        EXPECT_EQ(window.ClientWidth(), 601);
        EXPECT_EQ(window.ClientHeight(), 689);
        window.show();
        EXPECT_EQ(window.ClientWidth(), 601);
        EXPECT_EQ(window.ClientHeight(), 689);
        EXPECT_EQ(window.height() - window.menuBar()->height(), 689);
        EXPECT_EQ(window.statusBar()->geometry().bottom(), window.height() - 1);
        // A frame the user cannot drag keeps the size the program gave it.
        if (style != TBorderStyle::bsSizeable) {
            EXPECT_EQ(window.minimumSize(), window.size());
            EXPECT_EQ(window.maximumSize(), window.size());
        }
    }
}

TEST(FormFrame, WithoutAMenuBarTheClientAreaIsTheWholeWindow)
{
    TForm window;
    window.setCentralWidget(new QWidget);
    window.SetBorderStyle(TBorderStyle::bsDialog);
    window.SetClientSize(333, 164);
    window.show();
    EXPECT_EQ(window.size(), QSize(333, 164));
    EXPECT_EQ(window.ClientHeight(), 164);
}

TEST(FormFrame, StayingOnTopHoldsWhicheverOfFrameAndStyleIsSetFirst)
{
    for (const TBorderStyle border : kBorderStyles) {
        SCOPED_TRACE(static_cast<int>(border));
        TForm styleFirst;
        styleFirst.SetFormStyle(TFormStyle::fsStayOnTop);
        styleFirst.SetBorderStyle(border);
        TForm frameFirst;
        frameFirst.SetBorderStyle(border);
        frameFirst.SetFormStyle(TFormStyle::fsStayOnTop);
        TForm normal;
        normal.SetBorderStyle(border);
        for (const TForm *window : {&styleFirst, &frameFirst})
            EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_FALSE(normal.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The frame stays what was asked.
        EXPECT_EQ(styleFirst.windowFlags() & ~Qt::WindowStaysOnTopHint, normal.windowFlags());
    }
}

class CentredOnTheMainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousMain_ = TForm::MainForm();
        main.resize(475, 340);
        main.show();
        TForm::SetMainForm(&main);
        page.SetBorderStyle(TBorderStyle::bsDialog);
        page.SetClientSize(420, 160);
        page.SetPosition(TPosition::poMainFormCenter);
    }
    void TearDown() override { TForm::SetMainForm(previousMain_); }

    TForm main;
    TForm page;

private:
    TForm *previousMain_ = nullptr;
};

TEST_F(CentredOnTheMainWindow, EachShowCentresItOnTheMainWindowWhereverThatStands)
{
    const QRect screen = main.screen()->availableGeometry();
    for (const QPoint mainAt : {QPoint(0, 0), QPoint(150, 120), QPoint(300, 40)}) {
        main.move(mainAt);
        page.Show();
        const QPoint offset = page.frameGeometry().center() - main.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 1) << mainAt.x() << "," << mainAt.y();
        page.Hide();
    }
    // Where centring would push it off the screen, it stays on it.
    for (const QPoint mainAt : {QPoint(screen.right() - 60, screen.bottom() - 20), QPoint(-300, -200)}) {
        main.move(mainAt);
        page.Show();
        EXPECT_TRUE(screen.contains(page.frameGeometry())) << mainAt.x() << "," << mainAt.y();
        page.Hide();
    }
}

TEST_F(CentredOnTheMainWindow, AWindowPlacedAsDesignedStaysWhereItWasPut)
{
    TForm designed;
    designed.resize(200, 100);
    designed.SetFramePosition(QPoint(56, 71));
    main.move(300, 40);
    designed.Show();
    EXPECT_EQ(designed.frameGeometry().topLeft(), QPoint(56, 71));
}

} // namespace
