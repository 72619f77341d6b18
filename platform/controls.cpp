#include "controls.h"

#include <QMouseEvent>
#include <QSignalBlocker>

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
    // runs nothing; siblings that become unchecked run nothing either.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !settingInCode_)
            RunFromEventLoop(OnClick);
    });
}

void TRadioButton::SetChecked(bool checked)
{
    const bool was = isChecked();
    settingInCode_ = true;
    setChecked(checked);
    settingInCode_ = false;
    if (checked && !was && OnClick)
        OnClick();
}

// --- TScrollBar

TScrollBar::TScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (!inCode_)
            RunFromEventLoop(OnChange);
    });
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

// --- TMemo

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent) {}

QStringList TMemo::Lines() const
{
    QString all = toPlainText();
    if (all.isEmpty())
        return {};
    return all.split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList &lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

// --- TProgressBar

TProgressBar::TProgressBar(QWidget *parent) : QProgressBar(parent) { setTextVisible(false); }
