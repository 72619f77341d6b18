#pragma once
// TForm: the base of every window. Windows are built once at start-up and
// live until the program ends; closing a secondary window only hides it, and
// closing the main window ends the program.
#include "application.h"
#include "colors.h"

#include <QMainWindow>

#include <optional>

class QAction;

// The frame a window is designed with. Every style but bsSizeable keeps the
// window at the size the program gives it: the user cannot drag its edges.
enum class TBorderStyle {
    bsSizeable,   // title bar and sizing edges (the default)
    bsSingle,     // title bar, fixed size
    bsDialog,     // dialog frame: title and close box only, fixed size
    bsToolWindow, // small caption, fixed size
    bsNone,       // no frame, no title bar, fixed size
};

// How a window stands among the program's others.
enum class TFormStyle {
    fsNormal,
    fsStayOnTop, // above the program's other windows, also when it is not active
};

// Where a window opens.
enum class TPosition {
    poDesigned,       // at the left and top of its description (PlaceAsDesigned)
    poMainFormCenter, // centred on the main window each time Show shows it, kept on the screen
};

class TForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);

    // The creation handler, run once by the window set right after the
    // window is built. Windows with default results override it.
    virtual void FormCreate() {}

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    void SetColor(TColor color);
    TColor Color() const { return color_; }

    // Set the frame and the style while building the window, before it is
    // shown; either may come first.
    void SetBorderStyle(TBorderStyle style);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetFormStyle(TFormStyle style);
    TFormStyle FormStyle() const { return formStyle_; }

    void SetPosition(TPosition position) { position_ = position; }
    TPosition Position() const { return position_; }

    // Shows the window modeless and brings it to the front; it keeps its state.
    void Show();
    void Hide() { hide(); }
    void Close() { close(); }

    // Outer size and position, frame included, as the user sees the window.
    // An outer size set before the window manager has framed the window is
    // kept and met once the frame is known. A window just shown takes a new
    // size only once the window manager has put it on the screen.
    int Height() const { return frameGeometry().height(); }
    int Width() const { return frameGeometry().width(); }
    void SetHeight(int height);
    void SetWidth(int width);
    // Puts the frame's top-left corner, title bar included, at a point of the
    // screen: a window's designed left and top.
    void SetFramePosition(const QPoint &topLeft);
    // The client area: the whole window inside its frame but the menu bar;
    // a status bar is part of it. Its size holds before the window is first
    // laid out as well.
    int ClientWidth() const { return width(); }
    int ClientHeight() const;
    void SetClientSize(int width, int height);
    // Sizes the window to the controls of its client area (auto-size).
    void FitToContents();

    // Prints the image of the client area, one page, on the chosen printer.
    void Print();

    // The main window: closing it ends the program.
    static TForm *MainForm() { return mainForm_; }
    static void SetMainForm(TForm *form) { mainForm_ = form; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    static void keepSystemColours(QWidget *menuBar);
    // The window flags that give the frame and the style.
    void applyWindowFlags();
    // The height the menu bar takes at the window's width, as the layout
    // gives it: a menu bar too narrow for its menus wraps.
    int menuBarHeight() const;
    void centreOnMainForm();
    // Every change of size made by the program goes through here, so that a
    // fixed-size window stays fixed at its new size, and a shown window keeps
    // its frame where it is.
    void resizeWindow(int width, int height);
    // While the window manager frames a window just shown, its size waits.
    void watchFraming();
    void stopWaitingForFrame();
    QMargins frameMargins() const;
    // The client size that gives the outer sizes asked for while the frame
    // was unknown, once it is known; they are then met.
    QSize clientSizeMeetingOuterSize(QSize client);
    void meetPendingOuterSize();
    TColor color_ = clBtnFace;
    // Where the program put the frame's top-left corner, until the window
    // manager has shown the window there.
    std::optional<QPoint> frameCorner_;
    // Shown, and not yet framed and shown by the window manager; the size
    // asked for meanwhile.
    bool framing_ = false;
    std::optional<QSize> deferredSize_;
    // Outer sizes asked for while the frame was unknown (0 = none).
    int pendingOuterWidth_ = 0;
    int pendingOuterHeight_ = 0;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    TFormStyle formStyle_ = TFormStyle::fsNormal;
    TPosition position_ = TPosition::poDesigned;
    static TForm *mainForm_;
};

// Binds a menu entry's click handler; the user's choice enters it through
// RunFromEventLoop.
void OnMenuClick(QAction *entry, TNotifyEvent handler);
