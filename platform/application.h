#pragma once
// The way errors reach the user. Handlers are plain methods; a handler that
// Qt calls (a signal, an event, a timer tick) is entered through
// RunFromEventLoop, which shows any error in the error box and lets the event
// loop go on. A handler called from code (a press in code, a text write) runs
// directly, so its error travels up to the handler that Qt entered and is
// shown once, there. No exception ever crosses Qt's own machinery.
#include <QString>

#include <exception>
#include <functional>

using TNotifyEvent = std::function<void()>;

// Sets up the running QApplication the way the windows were designed for:
// their small dialog font "MS Sans Serif", the free stand-ins for the fonts
// they name ("Comic Sans MS", "MS Sans Serif"; windows name the designed
// family and get its stand-in), and an event loop that only the main window
// ends.
void ApplicationInitialize();

void RunFromEventLoop(const TNotifyEvent &handler) noexcept;

// Shows an error the way the event loop does.
void ShowException(const std::exception &error) noexcept;

// The error box's caption: the program file's name without extension.
QString ApplicationTitle();

// Where errors are shown. By default a modal error box (error icon, OK);
// tests install a recorder instead.
using ErrorSink = std::function<void(const QString &title, const QString &message)>;
void SetErrorSink(ErrorSink sink);
