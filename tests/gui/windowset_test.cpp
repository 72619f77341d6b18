// The window set: every window once, in its order, hidden until shown.
#include "harness.h"

#include "platform/controls.h"
#include "platform/sysutils.h"
#include "platform/updown.h"
#include "crossovers/fltsim.h"
#include "crossovers/ptp12.h"
#include "enclosures/reflex.h"
#include "shell/main.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Expected {
    const char *className;
    const char *caption;
};

// The windows in the order of their creation, with the captions they start with.
const Expected kWindows[] = {
    {"TForm1", "  ZELK!    V09.07.26 XQ (en)"},
    {"TForm3", "  Bildbetrachter"},
    {"TForm2", nullptr}, // rewritten by its creation handler
    {"TForm4", "ZELK!  -  Info"},
    {"TForm5", "calculate resonator "},
    {"TForm6", "  Formula library"},
    {"TForm7", "Highpassfiltered  bandpassenclosure"},
    {"TForm8", "Basshorn"},
    {"TForm9", "Transmissionline"},
    {"TForm10", "URPS  ( Under Resonance Prinziple Subwoofer )"},
    {"TForm11", "CHP/VHP  ( closed-  / ventilated with highpass )"},
    {"TForm12", "Active 12db"},
    {"TForm13", "Active 18db"},
    {"TForm14", "Active 24"},
    {"TForm15", "Active 12db"},
    {"TForm16", "Active18"},
    {"TForm17", "Active 24db"},
    {"TForm18", "Passiv 6db"},
    {"TForm19", "Passiv 12"},
    {"TForm20", "Passiv 18db"},
    {"TForm21", "Passiv 24"},
    {"TForm22", "Passiv 6db"},
    {"TForm23", "Passiv 12db"},
    {"TForm24", "Passiv 18"},
    {"TForm25", "Passiv 24db"},
    {"TForm26", "Impedancecompensation"},
    {"TForm27", "Levellowering"},
    {"TForm28", "RC.Filter"},
    {"TForm29", "R-L-C "},
    {"TForm30", "Filtersimulation    ( ye = Pegel,  rd = Impedance,   gn = Phase )"},
    {"TForm33", "Rechner"},
    {"TForm34", " Dynamiccalculations"},
    {"TForm31", "Bandpass Help"},
    {"TForm35", "Basshorn help"},
    {"TForm36", "Passiv Filter Hilfe"},
    {"TForm38", "  Bassreflexbox Hilfe"},
    {"TForm39", "Transmissionline Hilfe"},
    {"TForm40", "URPS Help"},
    {"TForm43", "LED preresistor"},
    {"TForm44", "  Text viewer/editor"},
    {"TForm46", nullptr},
    {"TForm47", "Settings"},
};

TEST(WindowSet, HoldsEveryWindowOnceInTheOrderOfCreation)
{
    const QList<TForm *> &windows = WindowSet();
    ASSERT_EQ(windows.size(), static_cast<qsizetype>(std::size(kWindows)));
    for (qsizetype i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(kWindows[i].className);
        EXPECT_EQ(windows[i]->objectName(), QString::fromLatin1(kWindows[i].className));
        EXPECT_EQ(QString::fromLatin1(windows[i]->metaObject()->className()),
                  QString::fromLatin1(kWindows[i].className));
        if (kWindows[i].caption) {
            EXPECT_EQ(windows[i]->Caption(), QString::fromLatin1(kWindows[i].caption));
        }
    }
    EXPECT_EQ(TForm::MainForm(), windows.first());
    EXPECT_EQ(windows.first(), Form1);
}

TEST(WindowSet, OnlyTheMainWindowIsVisibleAfterStartUp)
{
    // Every window is built hidden; the event loop then shows the main window.
    EXPECT_TRUE(VisibleAfterCreation().isEmpty());
    Form1->Show();
    for (TForm *window : WindowSet())
        EXPECT_EQ(window->isVisible(), window == Form1) << window->objectName().toStdString();
}

TEST(WindowSet, EveryWindowIsDrawnInTheFontItWasLaidOutFor)
{
    // "MS Sans Serif" 8 point, 11 pixels, in its free stand-in.
    for (TForm *window : WindowSet()) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QFontInfo drawn(window->font());
        EXPECT_EQ(drawn.family().toStdString(), "Liberation Sans");
        EXPECT_EQ(drawn.pixelSize(), 11);
    }
}

TEST(WindowSet, AClosedWindowIsOnlyHiddenAndShowsItsStateAgain)
{
    TForm *window = WindowSet().at(6);
    window->SetCaption("kept while hidden");
    window->Show();
    ASSERT_TRUE(window->isVisible());
    window->Close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(WindowSet().at(6), window);
    window->Show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Caption(), "kept while hidden");
    window->SetCaption("Highpassfiltered  bandpassenclosure");
    window->Hide();
}

TEST(WindowSet, StartUpShowsNoErrorAndEveryCalculateRunsOnTheDefaults)
{
    EXPECT_TRUE(StartupErrors().isEmpty()) << StartupErrors().join(" | ").toStdString();
    for (TForm *window : WindowSet()) {
        for (TButton *button : window->findChildren<TButton *>()) {
            if (button->Caption().trimmed() != QLatin1String("calculate"))
                continue;
            SCOPED_TRACE(window->objectName().toStdString());
            EXPECT_NO_THROW(button->Click());
        }
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
    for (TForm *window : WindowSet())
        window->Hide();
}

// Results written in the user's decimal separator: the run under a German
// locale leaves it to the locale (the C library's included), the others pin
// it. The expected texts are written with ',' and take the run's separator.
TEST(WindowSet, StartUpResultsReadInTheUsersSeparator)
{
    const auto inRunSeparator = [](QString text) { return text.replace(',', DecimalSeparator()); };
    EXPECT_TRUE(StartupErrors().isEmpty()) << StartupErrors().join(" | ").toStdString();
    EXPECT_EQ(Form2->Edit7->Text(), inRunSeparator("0,26"));
    EXPECT_EQ(Form2->Label3->Caption(), inRunSeparator("Qtc = 0,704"));
    EXPECT_EQ(Form2->Label17->Caption(), inRunSeparator("-1,14 db"));
    Form19->Button1->Click(); // "Simu" at the defaults
    EXPECT_EQ(Form30->Label40->Caption(), QStringLiteral(" f-3db = 1005 Hz "));
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// Where the windows open. Offscreen they have no frame: the frame a window
// manager adds is allowed for (openbox: a 20-pixel title bar, 1-pixel edges
// and a handle at the bottom of sizeable windows).
const QMargins kFrame(1, 20, 1, 5);

TForm *windowNamed(const char *className)
{
    for (TForm *window : WindowSet())
        if (window->objectName() == QLatin1String(className))
            return window;
    ADD_FAILURE() << className << " is not in the window set";
    return nullptr;
}

// The main window's frame once its opening has grown it to its full height.
QRect openedMainFrame()
{
    const int openedHeight = 340;
    return QRect(QPoint(0, 0), QSize(Form1->width() + kFrame.left() + kFrame.right(), openedHeight));
}

// The frame of a window as it opens, with its real size: at its designed
// place, or centred on the main window as the main window opens.
QRect openingFrame(const TForm *window)
{
    QRect frame(window->pos(), window->size().grownBy(kFrame));
    if (window->Position() == TPosition::poMainFormCenter)
        frame.moveCenter(openedMainFrame().center());
    return frame;
}

// Whether the user works with the control: types into it, drags it, presses it.
bool isField(const QWidget *control)
{
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return !memo->isReadOnly();
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QAbstractButton *>(control)
           || qobject_cast<const QAbstractSlider *>(control) || qobject_cast<const QComboBox *>(control)
           || qobject_cast<const TUpDown *>(control);
}

// The fields a window shows, named, where they lie on the screen as it opens.
QList<std::pair<QString, QRect>> fieldsOnScreen(const TForm *window)
{
    const QWidget *client = window->centralWidget();
    const QPoint clientOrigin = openingFrame(window).topLeft()
                                + QPoint(kFrame.left(), kFrame.top() + window->height() - window->ClientHeight());
    QList<std::pair<QString, QRect>> fields;
    for (const QWidget *control : client->findChildren<QWidget *>())
        if (isField(control) && control->isVisibleTo(window)) {
            const QPoint onScreen = clientOrigin + control->mapTo(client, QPoint(0, 0));
            fields.append({control->objectName(), QRect(onScreen, control->size())});
        }
    return fields;
}

int area(const QRect &rect) { return rect.isEmpty() ? 0 : rect.width() * rect.height(); }

// The windows that open at a place of their own: not those centred on the
// main window when shown, nor the image viewer, which fills the screen.
QList<TForm *> windowsWithAPlace()
{
    QList<TForm *> placed;
    for (TForm *window : WindowSet())
        if (window->Position() == TPosition::poDesigned && !window->windowState().testFlag(Qt::WindowMaximized))
            placed << window;
    return placed;
}

TEST(Places, TheDesignedPlacesOfTheMainSettingsTextAndFormulaWindowsHold)
{
    const struct {
        const char *className;
        QPoint corner;
    } cases[] = {{"TForm1", {0, 0}}, {"TForm6", {174, 28}}, {"TForm44", {413, 1}}, {"TForm47", {56, 71}}};
    for (const auto &c : cases)
        EXPECT_EQ(windowNamed(c.className)->frameGeometry().topLeft(), c.corner) << c.className;
}

TEST(Places, NoTwoWindowsOpenWithinEightPixelsOfEachOther)
{
    // Any of them may be shown together with any other: one opening a few
    // pixels off another hides it almost whole.
    const QList<TForm *> windows = windowsWithAPlace();
    for (qsizetype i = 0; i < windows.size(); ++i)
        for (qsizetype j = i + 1; j < windows.size(); ++j) {
            const QPoint apart = windows[i]->pos() - windows[j]->pos();
            EXPECT_TRUE(std::abs(apart.x()) > 8 || std::abs(apart.y()) > 8)
                << windows[i]->objectName().toStdString() << " and " << windows[j]->objectName().toStdString();
        }
}

// The windows that other windows show, with the window that shows each.
const struct {
    const char *opener;
    const char *opened;
} kOpenedFrom[] = {
    {"TForm2", "TForm5"},   {"TForm2", "TForm11"},  {"TForm5", "TForm38"},  {"TForm5", "TForm46"},
    {"TForm38", "TForm46"}, {"TForm7", "TForm31"},  {"TForm8", "TForm35"},  {"TForm9", "TForm39"},
    {"TForm10", "TForm40"}, {"TForm18", "TForm30"}, {"TForm19", "TForm30"}, {"TForm20", "TForm30"},
    {"TForm21", "TForm30"}, {"TForm22", "TForm30"}, {"TForm23", "TForm30"}, {"TForm24", "TForm30"},
    {"TForm25", "TForm30"}, {"TForm26", "TForm30"}, {"TForm29", "TForm30"}, {"TForm22", "TForm36"},
    {"TForm30", "TForm36"},
};

TEST(Places, AWindowOpenedFromAnotherCoversAtMostAQuarterOfIt)
{
    for (const auto &pair : kOpenedFrom) {
        const QRect opener = openingFrame(windowNamed(pair.opener));
        const QRect covered = opener.intersected(openingFrame(windowNamed(pair.opened)));
        EXPECT_LE(area(covered) * 4, area(opener)) << pair.opened << " over " << pair.opener;
    }
}

TEST(Places, AWindowOpenedFromAnotherLeavesAllItsFieldsInSight)
{
    for (const auto &pair : kOpenedFrom) {
        const QRect opened = openingFrame(windowNamed(pair.opened));
        for (const auto &[name, field] : fieldsOnScreen(windowNamed(pair.opener)))
            EXPECT_FALSE(opened.intersects(field)) << pair.opened << " over " << pair.opener << "." << name.toStdString();
    }
}

TEST(Places, EveryWindowOpensWhollyOnA1280By1024Screen)
{
    for (TForm *window : windowsWithAPlace())
        EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(openingFrame(window)))
            << window->objectName().toStdString() << " " << openingFrame(window).right() << ","
            << openingFrame(window).bottom();
}

TEST(Places, HelpPagesOpenBesideTheCalculatorTheyExplain)
{
    const struct {
        const char *calculator;
        const char *help;
    } pairs[] = {{"TForm7", "TForm31"}, {"TForm8", "TForm35"}, {"TForm9", "TForm39"}};
    for (const auto &p : pairs) {
        SCOPED_TRACE(p.help);
        const QRect calculator = openingFrame(windowNamed(p.calculator));
        const QRect help = openingFrame(windowNamed(p.help));
        EXPECT_FALSE(calculator.intersects(help));
        EXPECT_TRUE(calculator.marginsAdded(QMargins(16, 16, 16, 16)).intersects(help)) << "not beside it";
    }
}

TEST(Places, CrossoverWindowsCascadeInTheOrderOfTheirMenu)
{
    const std::vector<std::vector<const char *>> families = {
        {"TForm12", "TForm13", "TForm14", "TForm15", "TForm16", "TForm17"},
        {"TForm18", "TForm19", "TForm20", "TForm21", "TForm22", "TForm23", "TForm24", "TForm25"},
    };
    for (const auto &family : families)
        for (std::size_t i = 1; i < family.size(); ++i) {
            const QPoint before = windowNamed(family[i - 1])->pos();
            const QPoint next = windowNamed(family[i])->pos();
            // Each title bar stays in sight below the one before.
            EXPECT_GE(next.y() - before.y(), kFrame.top()) << family[i];
            EXPECT_GT(next.x(), before.x()) << family[i];
        }
}

TEST(Places, WindowsThatFeedTheSimulationOpenClearOfIt)
{
    const int simulationLeft = openingFrame(Form30).left();
    for (const char *name : {"TForm18", "TForm19", "TForm20", "TForm21", "TForm22", "TForm23", "TForm24", "TForm25",
                             "TForm26", "TForm29"})
        EXPECT_LT(openingFrame(windowNamed(name)).right(), simulationLeft) << name;
}

// A window whose creation handler stops half-way.
class FaultyWindow : public TForm {
public:
    int stored = 0;
    void FormCreate() override
    {
        stored = 1;
        stored = static_cast<int>(StrToFloat("4,16").value() * 0); // fails in a '.' locale
        stored = 2;
    }
};

TEST(WindowSet, AnErrorInACreationHandlerIsShownOnceAndCreationGoesOn)
{
    const QChar old = DecimalSeparator();
    SetDecimalSeparator('.');
    TakeErrors();
    FaultyWindow window;
    RunCreationHandler(&window);
    SetDecimalSeparator(old);
    EXPECT_EQ(TakeErrors(), QStringList{"'4,16' is not a valid floating point value"});
    EXPECT_EQ(window.stored, 1);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
