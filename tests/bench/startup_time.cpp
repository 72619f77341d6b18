// Measures start-up as the user sees it: from the process's start to the
// main window shown, with every window created. Runs the program block's
// steps, prints the time once the event loop has shown the main window, and
// exits. Run offscreen: QT_QPA_PLATFORM=offscreen ./startup_time
// With --bare it shows a tiny QMainWindow instead of the window set: the
// floor that Qt alone sets on the same machine, to measure beside it.
#include "platform/application.h"
#include "platform/form.h"
#include "shell/windowset.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Seconds since this process started, to the kernel's clock-tick resolution.
double secondsSinceProcessStart()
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
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ApplicationInitialize();
    SetErrorSink([](const QString &, const QString &message) {
        std::fprintf(stderr, "error box: %s\n", qPrintable(message));
    });
    const bool bare = QCoreApplication::arguments().contains(QStringLiteral("--bare"));
    QMainWindow bareWindow;
    if (bare) {
        bareWindow.resize(200, 100);
        bareWindow.show();
    } else {
        CreateWindowSet();
        TForm::MainForm()->Show();
    }
    QTimer::singleShot(0, [bare] {
        const long long windows = bare ? 1 : static_cast<long long>(WindowSet().size());
        std::printf("%s shown %d ms after the process started (%lld windows)\n",
                    bare ? "bare Qt window" : "main window",
                    static_cast<int>(secondsSinceProcessStart() * 1000 + 0.5), windows);
        QCoreApplication::quit();
    });
    app.exec();
    DestroyWindowSet();
    return 0;
}
