#include "controls.h"

#include "tiledpaint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <qdrawutil.h>

#include <utility>

void SetControlColor(QWidget *control, TColor color)
{
    QPalette palette = control->palette();
    const QColor c = ToQColor(color);
    palette.setColor(QPalette::Window, c);
    palette.setColor(QPalette::Base, c);
    palette.setColor(QPalette::Button, c);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
    control->setProperty("tcolor", QVariant::fromValue(static_cast<quint32>(color)));
}

TColor ControlColor(const QWidget *control)
{
    const QVariant stored = control->property("tcolor");
    return stored.isValid() ? static_cast<TColor>(stored.toUInt()) : clWindow;
}

void SetControlFontColor(QWidget *control, TColor color)
{
    QPalette palette = control->palette();
    const QColor c = ToQColor(color);
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    palette.setColor(QPalette::ButtonText, c);
    control->setPalette(palette);
}

// --- TLabel

TLabel::TLabel(QWidget *parent) : QLabel(parent) {}

void TLabel::SetCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    if (autoSize_)
        adjustSize();
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        RunFromEventLoop(OnClick);
}

// --- TEdit

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { RunFromEventLoop(OnChange); });
}

void TEdit::SetText(const QString &newText)
{
    if (newText == text())
        return;
    {
        const QSignalBlocker quiet(this);
        setText(newText);
        // Qt puts the caret after the text and scrolls a text wider than the
        // field to its end, hiding its first digits and its sign; a value the
        // program writes is read from its start.
        setCursorPosition(0);
    }
    if (OnChange)
        OnChange();
}

// --- TButton

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { RunFromEventLoop(OnClick); });
}

void TButton::Click()
{
    if (OnClick)
        OnClick();
}

TSpeedButton::TSpeedButton(QWidget *parent) : QToolButton(parent)
{
    connect(this, &QToolButton::clicked, this, [this] { RunFromEventLoop(OnClick); });
}

void TSpeedButton::Click()
{
    if (OnClick)
        OnClick();
}

void TSpeedButton::paintEvent(QPaintEvent *event)
{
    if (!isChecked() && !isDown()) {
        QToolButton::paintEvent(event);
        return;
    }
    // A darker face in a sunken frame, the caption moved down and right as if
    // pressed into it.
    QPainter painter(this);
    const QBrush face(palette().color(QPalette::Button).darker(125));
    qDrawWinPanel(&painter, rect(), palette(), true, &face);
    style()->drawItemText(&painter, rect().adjusted(2, 2, -2, -2).translated(1, 1), Qt::AlignCenter, palette(),
                          isEnabled(), text(), QPalette::ButtonText);
}

// --- TCheckBox

TCheckBox::TCheckBox(QWidget *parent) : QCheckBox(parent)
{
    // clicked is the user's action only; SetChecked below is the code's.
    connect(this, &QCheckBox::clicked, this, [this] { RunFromEventLoop(OnClick); });
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked == isChecked())
        return;
    {
        const QSignalBlocker quiet(this);
        setChecked(checked);
    }
    if (OnClick)
        OnClick();
}

// --- TRadioButton

TRadioButton::TRadioButton(QWidget *parent) : QRadioButton(parent)
{
    // A user's click on a button that is already checked changes nothing and
    // runs nothing; siblings that become unchecked run nothing either; and
    // setChecked, which sends no click, runs nothing at all.
    connect(this, &QRadioButton::clicked, this, [this] {
        if (std::exchange(becameCheckedByUser_, false))
            RunFromEventLoop(OnClick);
    });
}

void TRadioButton::nextCheckState()
{
    const bool was = isChecked();
    QRadioButton::nextCheckState();
    becameCheckedByUser_ = !was && isChecked();
}

void TRadioButton::SetChecked(bool checked)
{
    const bool was = isChecked();
    setChecked(checked);
    if (checked && !was && OnClick)
        OnClick();
}

// --- TScrollBar

TScrollBar::TScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The scroll bars were designed with a large change of 1 unless a window
    // says otherwise (Qt's own default is 10).
    setPageStep(1);
    // triggerAction has moved the slider when it reports the action, and sets
    // the value right after: the position moves when the two differ. A plain
    // move is the user's while the thumb is held down (dragged).
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        actionMoves_ = (action != SliderMove || isSliderDown()) && sliderPosition() != value();
    });
    connect(this, &QAbstractSlider::valueChanged, this, [this] { valueMoved(); });
}

void TScrollBar::valueMoved()
{
    const bool byUser = std::exchange(actionMoves_, false) || inUserEvent_;
    if (inCode_ || !byUser)
        return; // SetPosition runs the handler itself; Qt's setters run none
    // What the handler does to this bar is the code's, not the user's.
    const QScopedValueRollback quiet(inUserEvent_, false);
    RunFromEventLoop(OnChange);
}

bool TScrollBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu: {
        const QScopedValueRollback user(inUserEvent_, true);
        return QScrollBar::event(event);
    }
    default:
        return QScrollBar::event(event);
    }
}

void TScrollBar::paintEvent(QPaintEvent *event)
{
    PaintInTiles(this, [this, event] { QScrollBar::paintEvent(event); });
    if (!hasFocus())
        return;
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this).adjusted(2, 2, -2, -2);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void TScrollBar::keyPressEvent(QKeyEvent *event)
{
    // Qt's scroll bar inverts its keys by default (Up and PgUp raise it).
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

template <class Change> void TScrollBar::changeInCode(Change change)
{
    const int before = value();
    inCode_ = true;
    change();
    inCode_ = false;
    if (value() != before && OnChange)
        OnChange();
}

void TScrollBar::SetPosition(int position)
{
    changeInCode([&] { setValue(position); });
}

void TScrollBar::SetMin(int min)
{
    changeInCode([&] { setMinimum(min); });
}

void TScrollBar::SetMax(int max)
{
    changeInCode([&] { setMaximum(max); });
}

// --- TProgressBar

TProgressBar::TProgressBar(QWidget *parent) : QProgressBar(parent) { setTextVisible(false); }
