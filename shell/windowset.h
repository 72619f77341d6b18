#pragma once
// The program's windows: one instance of each, created once at start-up in a
// fixed order and kept until the program ends.
#include <QList>

#include <functional>

class TForm;

// Creates every window, the main window first. Each is built hidden, then
// its creation handler runs; an error there is shown and creation goes on
// with the next window.
void CreateWindowSet();

// The program's start: the same windows in the same order, but the main
// window is shown once its creation handler has run, so that it appears
// while the others are built; between two windows the window system's own
// events are handled, so that it is drawn whenever it is exposed. The user's
// input and the timers' ticks wait until every window exists; the event loop
// then handles them in the order they came. For tests, betweenWindows runs
// after each window is built, just before those events are handled.
void CreateWindowSetShowingMainWindowFirst(const std::function<void()> &betweenWindows = {});

// Runs a window's creation handler; an error there is shown in the error
// box and goes no further, so start-up can go on with the next window.
void RunCreationHandler(TForm *window) noexcept;

// Puts a window built anew in the place of one the set holds, keeping the
// order, and destroys the old one; the main window's place makes the new one
// the main window. Only tests do this: the program never rebuilds a window.
void ReplaceWindow(TForm *old, TForm *fresh);

// Destroys every window when the program ends.
void DestroyWindowSet();

// The windows in the order of their creation.
const QList<TForm *> &WindowSet();
