#include "form.h"

#include "controls.h"
#include "printing.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

TForm *TForm::mainForm_ = nullptr;

TForm::TForm(QWidget *parent) : QMainWindow(parent) {}

void TForm::SetColor(TColor color)
{
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(color));
    setPalette(p);
    setAutoFillBackground(true);
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    applyWindowFlags();
    resizeWindow(width(), height());
}

void TForm::SetFormStyle(TFormStyle style)
{
    formStyle_ = style;
    applyWindowFlags();
}

void TForm::applyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window;
    switch (borderStyle_) {
    case TBorderStyle::bsSizeable:
        break;
    case TBorderStyle::bsSingle:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                 | Qt::WindowCloseButtonHint;
        break;
    case TBorderStyle::bsDialog:
        flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case TBorderStyle::bsToolWindow:
        flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case TBorderStyle::bsNone:
        flags |= Qt::FramelessWindowHint;
        break;
    }
    if (formStyle_ == TFormStyle::fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
}

void TForm::resizeWindow(int width, int height)
{
    QWindow *window = windowHandle();
    if (framing_ && window && window->isVisible()) {
        // Qt states the client area's position with every change of size, as
        // it last learnt it. While the window manager frames the window, that
        // may be a step of the framing (the client area alone at the frame's
        // place, say), and the manager would move the window there. The size
        // waits until the window is on the screen, placed.
        deferredSize_ = QSize(width, height);
        return;
    }
    if (borderStyle_ == TBorderStyle::bsSizeable)
        resize(width, height);
    else
        setFixedSize(width, height);
    // Shown but not mapped yet: the manager will put the window where the
    // last request before the mapping says, and a change of size states the
    // client area's place, which the frame would take: the window would slide
    // up under the screen's edge by its title bar. The frame's corner is
    // stated again.
    if (framing_ && window && frameCorner_)
        window->setFramePosition(*frameCorner_);
}

void TForm::watchFraming()
{
    // Under X a window manager frames a window after it is mapped and shows it
    // once it has placed it. Elsewhere windows come framed.
    QWindow *window = windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window || window->isExposed())
        return;
    framing_ = true;
    window->installEventFilter(this);
}

void TForm::stopWaitingForFrame()
{
    framing_ = false;
    const QSize size = clientSizeMeetingOuterSize(deferredSize_.value_or(this->size()));
    deferredSize_.reset();
    resizeWindow(size.width(), size.height());
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (framing_ && watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        // The window is where the manager put it, and stays where it is from
        // now on, wherever the user moves it.
        frameCorner_.reset();
        stopWaitingForFrame();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm::SetFramePosition(const QPoint &topLeft)
{
    frameCorner_ = topLeft;
    // Before the native window exists, Qt takes a move as the frame's place.
    if (windowHandle())
        windowHandle()->setFramePosition(topLeft);
    else
        move(topLeft);
}

QMargins TForm::frameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QSize TForm::clientSizeMeetingOuterSize(QSize client)
{
    const QMargins frame = frameMargins();
    if (frame.isNull())
        return client;
    if (pendingOuterWidth_)
        client.setWidth(std::max(1, pendingOuterWidth_ - frame.left() - frame.right()));
    if (pendingOuterHeight_)
        client.setHeight(std::max(1, pendingOuterHeight_ - frame.top() - frame.bottom()));
    pendingOuterWidth_ = pendingOuterHeight_ = 0;
    return client;
}

void TForm::meetPendingOuterSize()
{
    if ((!pendingOuterWidth_ && !pendingOuterHeight_) || frameMargins().isNull())
        return;
    const QSize client = clientSizeMeetingOuterSize(size());
    resizeWindow(client.width(), client.height());
}

void TForm::keepSystemColours(QWidget *menuBar)
{
    // A menu bar keeps the system's colours, whatever the window's. Each
    // colour is set explicitly: a palette equal to the application's would
    // count as unset and the window's colours would come back.
    QPalette system = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            system.setBrush(g, r, system.brush(g, r));
        }
    menuBar->setPalette(system);
    menuBar->setAutoFillBackground(true);
}

bool TForm::event(QEvent *event)
{
    // The window manager frames a window after it is first shown and moves
    // the client area into the frame: from then on the frame is known.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        meetPendingOuterSize();
    if (event->type() == QEvent::Show)
        watchFraming();
    if (event->type() == QEvent::Hide && framing_)
        stopWaitingForFrame();
    // Windows may be coloured before their menu bar is built; by the time it
    // is polished for showing it is a whole menu bar.
    if (event->type() == QEvent::ChildPolished) {
        if (auto *bar = qobject_cast<QMenuBar *>(static_cast<QChildEvent *>(event)->child()))
            keepSystemColours(bar);
    }
    return QMainWindow::event(event);
}

void TForm::Show()
{
    // Each time the program shows it: not when it is shown already, nor when
    // the window system shows it again after minimising.
    if (position_ == TPosition::poMainFormCenter && !isVisible())
        centreOnMainForm();
    show();
    raise();
    activateWindow();
}

void TForm::SetHeight(int height)
{
    // A window keeps at least one pixel of client area, as the desktop keeps
    // at least its frame: at zero the window system would unmap the window,
    // and map it again wherever its manager likes.
    const QMargins frame = frameMargins();
    pendingOuterHeight_ = frame.isNull() ? height : 0;
    resizeWindow(width(), std::max(1, height - frame.top() - frame.bottom()));
}

void TForm::SetWidth(int width)
{
    const QMargins frame = frameMargins();
    pendingOuterWidth_ = frame.isNull() ? width : 0;
    resizeWindow(std::max(1, width - frame.left() - frame.right()), height());
}

int TForm::menuBarHeight() const
{
    const QWidget *bar = menuWidget();
    if (!bar || bar->isHidden())
        return 0;
    const int wrapped = bar->heightForWidth(std::max(width(), bar->minimumWidth()));
    return wrapped >= 0 ? wrapped : bar->sizeHint().height();
}

int TForm::ClientHeight() const { return height() - menuBarHeight(); }

void TForm::SetClientSize(int width, int height)
{
    pendingOuterWidth_ = pendingOuterHeight_ = 0;
    resizeWindow(width, height + menuBarHeight());
}

void TForm::centreOnMainForm()
{
    const TForm *main = MainForm();
    if (!main || main == this)
        return;
    // Hidden, a window may not know its frame (before it was first framed,
    // and again after some hidings): the window manager will give it one
    // like the main window's.
    const bool frameUnknown = frameMargins().isNull() && borderStyle_ != TBorderStyle::bsNone;
    const QMargins expected = frameUnknown ? main->frameMargins() : QMargins();
    QRect frame = frameGeometry().marginsAdded(expected);
    frame.moveCenter(main->frameGeometry().center());
    if (const QScreen *screen = main->screen()) {
        const QRect room = screen->availableGeometry();
        frame.moveRight(std::min(frame.right(), room.right()));
        frame.moveBottom(std::min(frame.bottom(), room.bottom()));
        frame.moveLeft(std::max(frame.left(), room.left()));
        frame.moveTop(std::max(frame.top(), room.top()));
    }
    // The window is hidden: Qt gives the native window the widget's place as
    // it maps it, whatever was asked of the native window before. A move is
    // the frame's place, but for a native window without a known frame,
    // where it is the client area's.
    frameCorner_ = frame.topLeft();
    const bool takenForClientArea = testAttribute(Qt::WA_WState_Created) && frameUnknown;
    move(frame.topLeft() + (takenForClientArea ? QPoint(expected.left(), expected.top()) : QPoint()));
}

void TForm::FitToContents()
{
    QWidget *client = centralWidget();
    if (!client)
        return;
    // Before the window is first shown its layout has not placed the client
    // area yet; do it now so the measures below are real.
    if (layout())
        layout()->activate();
    const QRect used = client->childrenRect();
    const int extra = height() - client->height();
    resizeWindow(used.right() + 1 + used.left(), used.bottom() + 1 + used.top() + extra);
}

void TForm::Print()
{
    // The client area: everything below the menu bar.
    const int top = menuWidget() ? menuWidget()->height() : 0;
    PrintImage(grab(QRect(0, top, width(), height() - top)).toImage(), logicalDpiX());
}

void TForm::closeEvent(QCloseEvent *event)
{
    event->accept(); // hides the window; it keeps all its values
    if (this == mainForm_)
        QCoreApplication::quit();
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter presses the window's Default button.
        for (TButton *button : findChildren<TButton *>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                RunFromEventLoop([button] { button->Click(); });
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

void OnMenuClick(QAction *entry, TNotifyEvent handler)
{
    QObject::connect(entry, &QAction::triggered, entry,
                     [handler = std::move(handler)] { RunFromEventLoop(handler); });
}
