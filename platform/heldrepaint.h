#pragma once
// Holds back the repaints of a picture while a routine draws on it pixel by
// pixel, and asks for a single one when it is done (also when a fault ends
// the drawing early, so that what was drawn is shown). Every pixel set
// otherwise asks the window system for a repaint of its own, which costs
// more than the drawing itself. A hold inside another on the same picture
// leaves the repaint to the outer one.
#include <QWidget>

class HeldRepaint {
public:
    explicit HeldRepaint(QWidget *picture) : picture_(picture), outermost_(picture->updatesEnabled())
    {
        picture_->setUpdatesEnabled(false);
    }
    ~HeldRepaint()
    {
        if (outermost_)
            picture_->setUpdatesEnabled(true); // repaints
    }
    HeldRepaint(const HeldRepaint &) = delete;
    HeldRepaint &operator=(const HeldRepaint &) = delete;

private:
    QWidget *picture_;
    bool outermost_;
};
