#pragma once
// What an edit field shows of a text wider than itself, judged from its
// picture, so the test sees what the user sees.
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QSignalBlocker>

// Whether the field shows its text from the first character: the left part
// of its picture is the same as when it holds only the text's first four
// characters, which fit in any field wide enough to show a number. The field
// is left as it was.
inline bool ShowsItsTextFromTheStart(QLineEdit *field)
{
    const QString text = field->text();
    const int caret = field->cursorPosition();
    const QImage shown = field->grab().toImage();
    QImage start;
    {
        const QSignalBlocker quiet(field);
        field->setText(text.left(4));
        start = field->grab().toImage();
        field->setText(text);
        field->setCursorPosition(caret);
    }
    // Up to the end of the third character: the fourth is the same in both.
    const int compared = QFontMetrics(field->font()).horizontalAdvance(text.left(3));
    return shown.copy(0, 0, compared, shown.height()) == start.copy(0, 0, compared, start.height());
}
