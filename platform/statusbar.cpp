/*
 * Draws a row of sunken text panels itself rather than through QStatusBar's child widgets.
 * SetPanels stores the widths and texts, SetPanelText replaces one text, and both only schedule a
 * repaint; paintEvent then lays the panels out from left to right. The number of texts, not of
 * widths, sets how many panels there are.
 */
#include "statusbar.h"

#include <QPainter>
#include <QStyle>

TStatusBar::TStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    setMinimumHeight(19);
}

void TStatusBar::SetPanels(const QVector<int> &widths, const QStringList &texts)
{
    widths_ = widths;
    texts_ = texts;
    update();
}

void TStatusBar::SetPanelText(int index, const QString &text)
{
    // An index out of range is ignored rather than growing the list.
    if (index < 0 || index >= texts_.size() || texts_[index] == text)
        return;
    texts_[index] = text;
    update();
}

void TStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    int x = 0;
    for (int i = 0; i < texts_.size(); ++i) {
        // A missing width counts as 50 pixels; the last panel ignores its width and takes whatever
        // is left.
        const bool last = i == texts_.size() - 1;
        // A panel is never narrower than its text: the clock must stay readable
        // in fonts wider than the one the widths were chosen for.
        const int w = last ? width() - x
                           : std::max(widths_.value(i, 50), fontMetrics().horizontalAdvance(texts_[i]) + 8);
        // Each panel leaves a 2-pixel gap to the next one and a row above and below; dark top and
        // left edges with light bottom and right edges make it look sunken.
        const QRect panel(x, 1, w - 2, height() - 2);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(panel.topLeft(), panel.topRight());
        painter.drawLine(panel.topLeft(), panel.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(panel.bottomLeft(), panel.bottomRight());
        painter.drawLine(panel.topRight(), panel.bottomRight());
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(panel.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texts_[i]);
        x += w;
    }
}
