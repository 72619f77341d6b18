// TMemo (declared in controls.h).
#include "controls.h"

#include "tiledpaint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Qt lays out a whole block before it draws any of it, and wrapping a run
// without a break opportunity takes time that grows with the square of its
// length: a line of 400,000 letters took seconds, one of 2,000,000 minutes.
// A longer line is held in blocks of at most this many characters, so that
// only the pieces in sight are laid out, each in a moment. No line of an
// ordinary text is this long.
constexpr qsizetype kLongestBlock = 4096;

// Marks the block separator that ends a piece: the block after it goes on
// in the same line. The mark lies in the separator's own character format,
// so an edit that removes the separator removes the mark with it, and undo
// brings both back together.
constexpr int kPieceEnd = QTextFormat::UserProperty;

bool goesOn(const QTextBlock &block)
{
    return block.previous().isValid() && block.charFormat().boolProperty(kPieceEnd);
}

// How far the piece of `line` that begins at `from` reaches: to a break
// opportunity (after a space) in its second half, so that its end looks like
// a wrap, else to the last boundary between characters within the limit.
qsizetype pieceEnd(const QString &line, qsizetype from)
{
    if (line.size() - from <= kLongestBlock)
        return line.size();
    // A few characters past the limit let the finders see what follows it.
    const qsizetype seen = std::min(line.size() - from, kLongestBlock + 16);
    const QChar *window = line.constData() + from;
    for (const auto type : {QTextBoundaryFinder::Line, QTextBoundaryFinder::Grapheme}) {
        QTextBoundaryFinder finder(type, window, seen);
        finder.setPosition(kLongestBlock);
        const qsizetype end = finder.isAtBoundary() ? kLongestBlock : finder.toPreviousBoundary();
        if (end > (type == QTextBoundaryFinder::Line ? kLongestBlock / 2 : 0))
            return from + end;
    }
    return from + kLongestBlock; // a single character of thousands of marks
}

// Inserts `lines` at the cursor: the first goes on in the cursor's block,
// each further one starts a block of its own, and a long one is held in
// pieces. The text carries the cursor's format without the piece mark.
void insertLines(QTextCursor &cursor, const QStringList &lines)
{
    QTextCharFormat text = cursor.charFormat();
    text.clearProperty(kPieceEnd);
    QTextCharFormat piece = text;
    piece.setProperty(kPieceEnd, true);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(cursor.blockFormat(), text);
        const QString &line = lines[i];
        for (qsizetype from = 0;;) {
            const qsizetype end = pieceEnd(line, from);
            cursor.insertText(line.mid(from, end - from), text);
            if (end == line.size())
                break;
            cursor.insertBlock(cursor.blockFormat(), piece);
            from = end;
        }
    }
}

bool anyLongerThanABlock(const QStringList &lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const QString &line) { return line.size() > kLongestBlock; });
}

// Painted as every scroll bar of ours is, in tiles (tiledpaint.h).
class PageScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        PaintInTiles(this, [this, event] { QScrollBar::paintEvent(event); });
    }
};
} // namespace

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBar(new PageScrollBar(Qt::Vertical));
    setHorizontalScrollBar(new PageScrollBar(Qt::Horizontal));
}

QStringList TMemo::Lines() const
{
    // Read block by block: the document's plain text would turn no-break
    // spaces into plain ones.
    const QTextDocument *text = document();
    if (text->isEmpty())
        return {};
    QStringList lines;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        if (goesOn(block))
            lines.last() += block.text();
        else
            lines << block.text();
    }
    return lines;
}

void TMemo::SetLines(const QStringList &lines)
{
    if (!anyLongerThanABlock(lines)) {
        setPlainText(lines.join(QLatin1Char('\n')));
        return;
    }
    // As setPlainText does: one change, nothing to undo, the cursor at the
    // start.
    setPlainText(QString());
    QTextDocument *text = document();
    const bool undo = text->isUndoRedoEnabled();
    text->setUndoRedoEnabled(false);
    QTextCursor cursor(text);
    cursor.beginEditBlock();
    insertLines(cursor, lines);
    cursor.endEditBlock();
    text->setUndoRedoEnabled(undo);
    text->setModified(false);
    moveCursor(QTextCursor::Start);
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    // Qt gives what is typed the format at the cursor, which at the start of
    // an empty piece is the mark of the piece end before it: a line break
    // typed there would count as a piece end and be lost.
    QTextCursor cursor = textCursor();
    QTextCharFormat format = cursor.charFormat();
    if (!cursor.hasSelection() && format.hasProperty(kPieceEnd)) {
        format.clearProperty(kPieceEnd);
        cursor.setCharFormat(format);
        setTextCursor(cursor);
    }
    QPlainTextEdit::keyPressEvent(event);
}

QMimeData *TMemo::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QString copied;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        if (block.position() > start && !goesOn(block))
            copied += QLatin1Char('\n');
        const int from = std::max(start - block.position(), 0);
        copied += block.text().mid(from, std::min(end - block.position(), block.length() - 1) - from);
    }
    auto *data = new QMimeData;
    data->setText(copied);
    return data;
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Qt's own insertion would give the new line ends the format at the
    // cursor, piece marks included, and would hold a long line in one block.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertLines(cursor, source->text().split(lineEnd));
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

namespace {
// A palette set on a widget passes to its children; a scroll bar in the
// page's navy and aqua looks like part of the text.
void KeepSystemScrollBars(QAbstractScrollArea *area)
{
    for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
        QPalette system = QApplication::palette(bar);
        system.setResolveMask(~QPalette::ResolveMask(0)); // every role its own, none inherited
        bar->setPalette(system);
    }
}
} // namespace

void TMemo::SetColor(TColor color)
{
    SetControlColor(this, color);
    KeepSystemScrollBars(this);
}

void TMemo::SetFontColor(TColor color)
{
    SetControlFontColor(this, color);
    KeepSystemScrollBars(this);
}
