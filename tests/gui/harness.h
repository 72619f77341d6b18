#pragma once
// Shared by the window tests: the error boxes shown so far, and helpers to
// address windows and controls by name, as a user or a tool would.
//
// Between tests the harness resets what every test would otherwise leak into
// the next: the decimal separator goes back to the run's, errors not taken
// are dropped, and every window is hidden again. A test that needs a window
// exactly as start-up leaves it rebuilds that window with FreshWindow.
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/windowset.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

// Messages of the error boxes shown since the last TakeErrors().
QStringList TakeErrors();

// The errors recorded while the window set was created.
const QStringList &StartupErrors();

// The windows that were visible once the window set had been created.
const QList<TForm *> &VisibleAfterCreation();

// Whether exactly the simulation's component fields numbered in `marked`
// (1 to 15) are marked for input, aqua and enabled, and every other one is
// greyed: the button face colour, disabled.
::testing::AssertionResult OnlySimulationFieldsMarked(const QList<int> &marked);

// Drags a scroll bar's thumb to a position, as the user does: the change
// handler runs as the event loop runs it, its errors going to the error box.
// (Qt's setValue runs no handler.)
inline void DragThumb(TScrollBar *bar, int position)
{
    bar->setSliderDown(true);
    bar->setSliderPosition(position);
    bar->setSliderDown(false);
}

// Presses Page Down on a scroll bar, as the user does: the bar moves by its
// large step, as a click in its track beyond the thumb moves it.
inline void PageDown(TScrollBar *bar)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &press);
}

template <class T = QObject> T *Control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// Builds a window of the set afresh in place of the old one, as start-up
// does: from its description, at its designed position, then its creation
// handler. Other windows reach the new one through the same reference.
template <class Window> Window *FreshWindow(Window *&reference)
{
    Window *old = reference;
    reference = new Window();
    ReplaceWindow(old, reference);
    RunCreationHandler(reference);
    return reference;
}
