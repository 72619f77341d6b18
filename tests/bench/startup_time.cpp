// Measures start-up as the user sees it: from the process's start to the
// main window drawn on the screen, and to the event loop handling input with
// every window created. Runs the program block's steps, prints both times
// and exits. Run offscreen (QT_QPA_PLATFORM=offscreen ./startup_time) or on
// a display. With --bare it shows a tiny QMainWindow instead of the window
// set: the floor that Qt alone sets on the same machine, to measure beside it.
#include "platform/application.h"
#include "platform/fontprefetch.h"
#include "platform/form.h"
#include "shell/windowset.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace {

// Milliseconds since this process started, to the kernel's clock-tick resolution.
int millisecondsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Field 22 (starttime) counts from after the command name's closing parenthesis.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double started = fields.at(19).toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<int>((static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started) * 1000 + 0.5);
}

// Notes when the window is first drawn and when the event loop first runs,
// and ends the program once both have happened.
class Milestones : public QObject {
public:
    explicit Milestones(bool bare) : bare_(bare) { qApp->installEventFilter(this); }

    void loopRunning()
    {
        loop_ = millisecondsSinceProcessStart();
        finishWhenBoth();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window's first drawing, of itself or of a control in it: a
        // window as short as its title bar has room for its menu bar alone.
        if (drawn_ < 0 && event->type() == QEvent::Paint && watched->isWidgetType() &&
            (bare_ || static_cast<QWidget *>(watched)->window() == TForm::MainForm())) {
            drawn_ = millisecondsSinceProcessStart();
            finishWhenBoth();
        }
        return false;
    }

private:
    void finishWhenBoth()
    {
        if (drawn_ < 0 || loop_ < 0)
            return;
        const long long windows = bare_ ? 1 : static_cast<long long>(WindowSet().size());
        std::printf("%s shown %d ms after the process started, input handled from %d ms (%lld windows)\n",
                    bare_ ? "bare Qt window" : "main window", drawn_, loop_, windows);
        QCoreApplication::quit();
    }
    bool bare_;
    int drawn_ = -1;
    int loop_ = -1;
};

} // namespace

int main(int argc, char *argv[])
{
    const bool bare = std::find(argv + 1, argv + argc, std::string_view("--bare")) != argv + argc;
    // The program block's steps; the bare window needs no fonts.
    std::optional<FontConfigurationPrefetch> fonts;
    if (!bare)
        fonts.emplace();
    QApplication app(argc, argv);
    ApplicationInitialize();
    if (fonts)
        fonts->Wait();
    SetErrorSink([](const QString &, const QString &message) {
        std::fprintf(stderr, "error box: %s\n", qPrintable(message));
    });
    Milestones milestones(bare);
    QMainWindow bareWindow;
    if (bare) {
        bareWindow.resize(200, 100);
        bareWindow.show();
    } else {
        CreateWindowSetShowingMainWindowFirst();
    }
    QTimer::singleShot(0, [&milestones] { milestones.loopRunning(); });
    app.exec();
    DestroyWindowSet();
    return 0;
}
