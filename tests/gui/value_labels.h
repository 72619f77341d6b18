#pragma once
// The value labels beside a circuit's parts: at every reachable value each
// shows its whole text, inside its window and clear of the others.
#include "platform/controls.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void ExpectLabelsShowWholly(const QWidget *window, const std::vector<TLabel *> &labels,
                                   const std::string &where)
{
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const TLabel *label = labels[i];
        const std::string name = where + " " + label->objectName().toStdString() + " \"" +
                                 label->Caption().toStdString() + "\"";
        const QFontMetrics metrics(label->font());
        EXPECT_GE(label->width(), metrics.horizontalAdvance(label->Caption())) << name;
        EXPECT_GE(label->height(), metrics.height()) << name;
        EXPECT_GE(label->x(), 0) << name;
        EXPECT_LE(label->geometry().right(), window->width()) << name;
        // Labels stacked a line apart may share the blank below a line's
        // baseline; their letters must not meet.
        const auto letters = [](const TLabel *l) {
            return QRect(l->pos(), QSize(l->width(), QFontMetrics(l->font()).ascent()));
        };
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(letters(label).intersects(letters(labels[j])))
                << name << " overlaps " << labels[j]->objectName().toStdString();
    }
}
