#include "windowset.h"

#include "platform/designedpositions.h"

#include "shell/main.h"
#include "shell/geschl.h"
#include "enclosures/reflex.h"
#include "shell/info.h"
#include "enclosures/reso.h"
#include "shell/formeln.h"
#include "enclosures/bandp.h"
#include "enclosures/basshorn.h"
#include "enclosures/tml.h"
#include "enclosures/urps.h"
#include "enclosures/ghp.h"
#include "crossovers/ahp12.h"
#include "crossovers/ahp18.h"
#include "crossovers/ahp24.h"
#include "crossovers/atp12.h"
#include "crossovers/atp18.h"
#include "crossovers/atp24.h"
#include "crossovers/ptp6.h"
#include "crossovers/ptp12.h"
#include "crossovers/ptp18.h"
#include "crossovers/ptp24.h"
#include "crossovers/php6.h"
#include "crossovers/php12.h"
#include "crossovers/php18.h"
#include "crossovers/php24.h"
#include "crossovers/impdz.h"
#include "crossovers/pegel.h"
#include "crossovers/rc.h"
#include "crossovers/rlc.h"
#include "crossovers/fltsim.h"
#include "utilities/rechner.h"
#include "utilities/mhub.h"
#include "enclosures/bphlp.h"
#include "enclosures/expohlp.h"
#include "crossovers/passvhlp.h"
#include "enclosures/reflxhlp.h"
#include "enclosures/transhlp.h"
#include "enclosures/urpshlp.h"
#include "utilities/Unit43.h"
#include "shell/editor.h"
#include "enclosures/Unit46.h"
#include "shell/setup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QWindow>

#include <exception>
#include <utility>

namespace {

QList<TForm *> &createdWindows()
{
    static QList<TForm *> windows;
    return windows;
}

// Shows the main window once it is built, and draws it whenever the window
// system exposes it, while the other windows are built. Between two windows
// only the window system's own events are handled: the user's input and the
// timers' ticks wait for the event loop, which runs once every window exists.
class MainWindowShownEarly : public QObject {
public:
    explicit MainWindowShownEarly(std::function<void()> betweenWindows) : betweenWindows_(std::move(betweenWindows))
    {
        current() = this;
    }
    ~MainWindowShownEarly() override
    {
        current() = nullptr;
        if (shown_ && shown_->windowHandle())
            shown_->windowHandle()->removeEventFilter(this);
    }

    // The one that start-up uses now, if any.
    static MainWindowShownEarly *&current()
    {
        static MainWindowShownEarly *early = nullptr;
        return early;
    }

    void windowCreated()
    {
        if (betweenWindows_)
            betweenWindows_();
        if (!shown_ && TForm::MainForm()) {
            shown_ = TForm::MainForm();
            shown_->Show();
            if (shown_->windowHandle())
                shown_->windowHandle()->installEventFilter(this);
            // The window manager answers within milliseconds; building the
            // next window first would keep the main window from the screen
            // that much longer.
            QElapsedTimer waited;
            waited.start();
            while (!drawn_ && waited.elapsed() < MaxWaitForExposure) {
                handleWindowSystemEvents();
                if (!drawn_)
                    QThread::usleep(200);
            }
        }
        // Once drawn, the window may still be exposed again or framed anew
        // by its manager: it is drawn then too, not only when the loop runs.
        handleWindowSystemEvents();
    }

private:
    static constexpr int MaxWaitForExposure = 30; // ms

    static void handleWindowSystemEvents()
    {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    }

protected:
    // An exposed window is drawn as the exposure is handled.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            drawn_ = true;
        return false;
    }

private:
    const std::function<void()> betweenWindows_;
    TForm *shown_ = nullptr;
    bool drawn_ = false;
};

template <class Window> void CreateForm(Window *&reference)
{
    reference = new Window();
    PlaceAsDesigned(reference);
    createdWindows().append(reference);
    if (!TForm::MainForm())
        TForm::SetMainForm(reference);
    RunCreationHandler(reference);
    if (MainWindowShownEarly *early = MainWindowShownEarly::current())
        early->windowCreated();
}

} // namespace

void RunCreationHandler(TForm *window) noexcept
{
    try {
        window->FormCreate();
    } catch (const std::exception &error) {
        ShowException(error);
    }
}

void CreateWindowSet()
{
    // The help pages' texts are compiled into this library, where the linker
    // keeps them only when something refers to them: this registration does,
    // before any help page fills its memo.
    Q_INIT_RESOURCE(help);
    // TForm1 first: it becomes the main window. TForm2 before TForm5: the
    // port window reads the box window's volume and tuning when it is created.
    CreateForm(Form1);
    CreateForm(Form3);
    CreateForm(Form2);
    CreateForm(Form4);
    CreateForm(Form5);
    CreateForm(Form6);
    CreateForm(Form7);
    CreateForm(Form8);
    CreateForm(Form9);
    CreateForm(Form10);
    CreateForm(Form11);
    CreateForm(Form12);
    CreateForm(Form13);
    CreateForm(Form14);
    CreateForm(Form15);
    CreateForm(Form16);
    CreateForm(Form17);
    CreateForm(Form18);
    CreateForm(Form19);
    CreateForm(Form20);
    CreateForm(Form21);
    CreateForm(Form22);
    CreateForm(Form23);
    CreateForm(Form24);
    CreateForm(Form25);
    CreateForm(Form26);
    CreateForm(Form27);
    CreateForm(Form28);
    CreateForm(Form29);
    CreateForm(Form30);
    CreateForm(Form33);
    CreateForm(Form34);
    CreateForm(Form31);
    CreateForm(Form35);
    CreateForm(Form36);
    CreateForm(Form38);
    CreateForm(Form39);
    CreateForm(Form40);
    CreateForm(Form43);
    CreateForm(Form44);
    CreateForm(Form46);
    CreateForm(Form47);
}

void CreateWindowSetShowingMainWindowFirst(const std::function<void()> &betweenWindows)
{
    const MainWindowShownEarly early(betweenWindows);
    CreateWindowSet();
}

void ReplaceWindow(TForm *old, TForm *fresh)
{
    const qsizetype at = createdWindows().indexOf(old);
    if (at < 0 || fresh == old)
        return;
    PlaceAsDesigned(fresh);
    createdWindows()[at] = fresh;
    if (TForm::MainForm() == old)
        TForm::SetMainForm(fresh);
    delete old;
}

void DestroyWindowSet()
{
    qDeleteAll(createdWindows());
    createdWindows().clear();
    TForm::SetMainForm(nullptr);
}

const QList<TForm *> &WindowSet() { return createdWindows(); }
