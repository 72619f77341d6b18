/*
 * Implements the arrow pair. The constructor builds two auto-repeating buttons that take no focus,
 * and their clicks lead to Click, which steps position_ and then calls OnClick. The setters keep
 * position_ inside the range, and resizeEvent splits the height between the two buttons.
 */
#include "updown.h"

#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>

TUpDown::TUpDown(QWidget *parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton *button : {up_, down_}) {
        // Held down, an arrow keeps stepping, as a spin control's does.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, [this] { RunFromEventLoop([this] { Click(TUDBtnType::btNext); }); });
    // A button press goes through the same Click as a call in code, so OnClick always follows the
    // step.
    connect(down_, &QToolButton::clicked, this, [this] { RunFromEventLoop([this] { Click(TUDBtnType::btPrev); }); });
}

void TUpDown::SetMin(int min)
{
    min_ = min;
    position_ = std::max(position_, min_);
}

void TUpDown::SetMax(int max)
{
    max_ = max;
    position_ = std::min(position_, max_);
}

// When Max lies below Min, the upper bound becomes Min, so std::clamp never gets a reversed range;
// for example, Min 5, Max 3 and a position of 9 give 5.
void TUpDown::SetPosition(int position) { position_ = std::clamp(position, min_, std::max(min_, max_)); }

void TUpDown::step(TUDBtnType button)
{
    const int next = button == TUDBtnType::btNext ? position_ + increment_ : position_ - increment_;
    // Passing an end lands on that end, or on the opposite end with Wrap on; for example, Min 0,
    // Max 100 and increment 30 at 90, stepping up, give 100, or 0 with Wrap.
    if (next > max_)
        position_ = wrap_ ? min_ : max_;
    else if (next < min_)
        position_ = wrap_ ? max_ : min_;
    else
        position_ = next;
}

void TUpDown::Click(TUDBtnType button)
{
    step(button);
    if (OnClick)
        OnClick();
}

void TUpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The down button takes the odd pixel: a height of 21 gives the up arrow 10 rows and the down
    // arrow 11.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}
