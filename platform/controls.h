#pragma once
// The controls of the calculator windows. Each keeps Qt's widget and adds the
// behaviour the windows rely on:
//  - handlers are plain std::function members (OnClick, OnChange) that a
//    window binds in its constructor;
//  - a user action enters the handler through RunFromEventLoop;
//  - a change made in code (SetText, SetChecked, SetPosition, Click) runs the
//    handler directly, so its errors travel to the caller:
//      * SetText runs OnChange only when the text differs;
//      * a check box runs OnClick when its state changes;
//      * a radio button runs OnClick only when it becomes checked;
//      * Click runs OnClick at once, also while the window is hidden;
//      * raising a scroll bar's Min above its position, or lowering its Max
//        below it, moves the position and runs OnChange.
// The capitalised methods are ours; Qt's own setters (setText, setChecked,
// setValue, setRange, ...) run no handler and are for building the window
// only.
#include "application.h"
#include "colors.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QToolButton>

// Background and text colour of any control.
void SetControlColor(QWidget *control, TColor color);
void SetControlFontColor(QWidget *control, TColor color);
TColor ControlColor(const QWidget *control);

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);
    QString Caption() const { return text(); }
    // Rewrites the caption; an auto-sized label fits itself to the new text.
    void SetCaption(const QString &caption);
    void SetAutoSize(bool on) { autoSize_ = on; }
    void SetColor(TColor color) { SetControlColor(this, color); }
    void SetFontColor(TColor color) { SetControlFontColor(this, color); }
    TNotifyEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool autoSize_ = false;
};

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);
    QString Text() const { return text(); }
    // Writes the text, shown from its first character with the caret before
    // it; OnChange runs only when it differs from the old one. The user's
    // typing moves the caret as usual.
    void SetText(const QString &text);
    void SetColor(TColor color) { SetControlColor(this, color); }
    TColor Color() const { return ControlColor(this); }
    void SetFontColor(TColor color) { SetControlFontColor(this, color); }
    TNotifyEvent OnChange;
};

class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget *parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    // The press in code: runs OnClick at once, enabled or not, shown or not.
    void Click();
    TNotifyEvent OnClick;
};

class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent = nullptr);
    void Click();
    TNotifyEvent OnClick;

protected:
    // A button that stays down is drawn sunken: the desktop style's checked
    // face alone can hardly be told from the others.
    void paintEvent(QPaintEvent *event) override;
};

class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget *parent = nullptr);
    bool Checked() const { return isChecked(); }
    // Runs OnClick when the state changes.
    void SetChecked(bool checked);
    TNotifyEvent OnClick;
};

class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget *parent = nullptr);
    bool Checked() const { return isChecked(); }
    // Runs OnClick only when the button becomes checked.
    void SetChecked(bool checked);
    TNotifyEvent OnClick;

protected:
    // Called by Qt for the user's click only, and only when it can change the
    // state: a checked button of an exclusive group stays checked.
    void nextCheckState() override;

private:
    bool becameCheckedByUser_ = false;
};

// Keys move it as on every desktop: Left/Up a small step down, Right/Down a
// small step up, PgUp/PgDn a large step down/up, Home/End to the ends; Tab
// reaches it.
class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit TScrollBar(QWidget *parent = nullptr);
    int Position() const { return value(); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    // Each runs OnChange when the position moves.
    void SetPosition(int position);
    void SetMin(int min);
    void SetMax(int max);
    TNotifyEvent OnChange;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Marks the thumb while the bar has the keyboard focus: Qt's styles show
    // nothing, and the user must see where the arrow keys go.
    void paintEvent(QPaintEvent *event) override;

private:
    template <class Change> void changeInCode(Change change);
    void valueMoved();
    bool inCode_ = false;
    // The user is acting on the bar: a key, the mouse, the wheel, its menu.
    bool inUserEvent_ = false;
    // A step, a jump or a drag of the thumb that moves the position is under
    // way: the user's, or triggerAction in its place.
    bool actionMoves_ = false;
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget *parent = nullptr) : QGroupBox(parent) {}
    void SetColor(TColor color) { SetControlColor(this, color); }
};

// A multi-line text field of lines (memo.cpp). A line too long to lay out
// at once is shown in pieces, each starting a row of its own; the pieces are
// no part of the text: Lines, a copy and a drag give the line whole, and the
// caret, the keys and the edits treat the place where two pieces meet as any
// other place in the line. Every character comes back as it went in, also
// those Qt's text document keeps for itself (paragraph separator, frame
// marks, object replacement character), which show as replacement
// characters.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);
    // The lines as held: a wrapped line stays one line, and every character
    // stays as it is.
    QStringList Lines() const;
    void SetLines(const QStringList &lines);
    void Clear() { clear(); }
    // The page's colours; its scroll bars keep the system's.
    void SetColor(TColor color);
    void SetFontColor(TColor color);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;
};

class TProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit TProgressBar(QWidget *parent = nullptr);
    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }
};
