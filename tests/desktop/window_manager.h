#pragma once
// Waiting in a desktop test for the window manager's answers.
#include "gui/event_loop.h"
#include "platform/form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPoint>

#include <ostream>

// Readable failure messages for points.
inline void PrintTo(const QPoint &point, std::ostream *out) { *out << '(' << point.x() << ", " << point.y() << ')'; }

// Notes when a window last moved, changed its size, was shown, hidden or
// exposed: what the window manager's answers bring.
class WindowActivity : public QObject {
public:
    WindowActivity()
    {
        sinceLast_.start();
        qApp->installEventFilter(this);
    }
    ~WindowActivity() override { qApp->removeEventFilter(this); }
    qint64 quietFor() const { return sinceLast_.elapsed(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool window = watched->isWindowType()
                            || (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow());
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Expose:
        case QEvent::WindowStateChange:
            if (window)
                sinceLast_.restart();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QElapsedTimer sinceLast_;
};

// Lets the window manager answer what it has been asked: runs the event loop
// until the windows have been still for a while. The manager answers within
// a few milliseconds; the quiet spell waited for is many times that.
inline void settle()
{
    const WindowActivity activity;
    WaitFor([&] { return activity.quietFor() >= 100; });
}

inline bool framed(const TForm *window) { return window->frameGeometry() != window->geometry(); }
