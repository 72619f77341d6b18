/*
 * Draws a label's caption word by word so that each word's centre falls on a given x, and hands
 * painting to the plain label when no columns are set. SetWordColumns stores the columns and asks
 * for a repaint, which paintEvent then reads.
 */
#include "scalecaption.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

void TScaleCaption::SetWordColumns(std::vector<int> columns)
{
    columns_ = std::move(columns);
    update();
}

void TScaleCaption::paintEvent(QPaintEvent *event)
{
    if (columns_.empty()) {
        TLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font());
    const QString caption = text();
    static const QRegularExpression word(QStringLiteral("\\S+"));
    qreal x = 0; // where the next word starts when no column is given for it
    qreal previousEnd = 0;
    int previousEndInText = 0;
    std::size_t k = 0;
    for (QRegularExpressionMatchIterator it = word.globalMatch(caption); it.hasNext(); ++k) {
        const QRegularExpressionMatch match = it.next();
        const qreal width = metrics.horizontalAdvance(match.captured());
        // A word 20 pixels wide on column 100 starts at x 90; a word past the list starts after
        // the previous drawn word by the width of the blank text between them.
        if (k < columns_.size())
            x = columns_[k] - width / 2;
        else
            x = previousEnd + metrics.horizontalAdvance(caption.mid(previousEndInText, match.capturedStart() - previousEndInText));
        painter.drawText(QRectF(x, 0, width + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, match.captured());
        previousEnd = x + width;
        previousEndInText = match.capturedEnd();
    }
}
