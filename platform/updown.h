#pragma once
// TUpDown: a pair of arrow buttons that steps an integer position within
// Min .. Max. Each press, by the user or in code, moves the position by the
// increment (stopping at the ends unless Wrap is on) and then runs OnClick.
#include "application.h"

#include <QWidget>

class QToolButton;

enum class TUDBtnType { btNext, btPrev };

class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int min READ Min WRITE SetMin)
    Q_PROPERTY(int max READ Max WRITE SetMax)
    Q_PROPERTY(int position READ Position WRITE SetPosition)
    Q_PROPERTY(int increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(bool wrap READ Wrap WRITE SetWrap)
public:
    explicit TUpDown(QWidget *parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    int Increment() const { return increment_; }
    bool Wrap() const { return wrap_; }
    void SetMin(int min);
    void SetMax(int max);
    // Moves the position (kept within Min .. Max); runs no handler.
    void SetPosition(int position);
    void SetIncrement(int increment) { increment_ = increment; }
    void SetWrap(bool on) { wrap_ = on; }

    // The press in code: steps the position, then runs OnClick directly.
    void Click(TUDBtnType button);

    TNotifyEvent OnClick;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(TUDBtnType button);
    QToolButton *up_;
    QToolButton *down_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
};
