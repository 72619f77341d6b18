// TMemo (declared in controls.h).
#include "controls.h"

#include "tiledpaint.h"

#include <QApplication>
#include <QInputMethodEvent>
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

// QTextDocument keeps some characters for itself: a paragraph separator or
// a frame mark (U+FDD0, U+FDD1) given to it starts a block, an object
// replacement character stands for an object. The memo holds each as a
// replacement character whose format records the character it stands for:
// a replacement character of the text itself stays what it is, an edit that
// removes the stand-in removes the record with it, and undo brings both back.
constexpr int kStandsFor = QTextFormat::UserProperty + 1;
constexpr QChar kStandIn = QChar::ReplacementCharacter;

bool goesOn(const QTextBlock &block)
{
    return block.previous().isValid() && block.charFormat().boolProperty(kPieceEnd);
}

// Where two pieces meet, the end of the one and the start of the next are
// one place in the line. `position` moved forward over every such meeting
// it stands on (and the empty pieces between them).
int pastMeetings(const QTextDocument *text, int position)
{
    QTextBlock block = text->findBlock(position);
    while (position == block.position() + block.length() - 1 && goesOn(block.next())) {
        block = block.next();
        position = block.position();
    }
    return position;
}

// `position` moved back over every meeting it stands on.
int beforeMeetings(const QTextDocument *text, int position)
{
    QTextBlock block = text->findBlock(position);
    while (position == block.position() && goesOn(block)) {
        block = block.previous();
        position = block.position() + block.length() - 1;
    }
    return position;
}

bool samePlaceInTheLine(const QTextDocument *text, int a, int b)
{
    return pastMeetings(text, a) == pastMeetings(text, b);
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

constexpr QChar kKeptByTheDocument[] = {QChar::ParagraphSeparator, QChar(0xFDD0), QChar(0xFDD1),
                                        QChar::ObjectReplacementCharacter};

bool keptByTheDocument(QChar c)
{
    return std::find(std::begin(kKeptByTheDocument), std::end(kKeptByTheDocument), c) != std::end(kKeptByTheDocument);
}

bool holdsCharactersKeptByTheDocument(QStringView text)
{
    // A search for each costs less than a look at every character.
    return std::any_of(std::begin(kKeptByTheDocument), std::end(kKeptByTheDocument),
                       [text](QChar c) { return text.contains(c); });
}

// Whether typed `text` goes in as pasted text does: a character the
// document keeps for itself needs a stand-in, and a typed replacement
// character must not become one by taking the format of a stand-in before
// it, as Qt would give it.
bool goesInAsPasted(QStringView typed)
{
    return typed.contains(kStandIn) || holdsCharactersKeptByTheDocument(typed);
}

// The way in: inserts `text`, which holds no line end, in `format`, each
// character the document keeps for itself as a stand-in.
void insertText(QTextCursor &cursor, QStringView text, const QTextCharFormat &format)
{
    if (!holdsCharactersKeptByTheDocument(text)) {
        cursor.insertText(text.toString(), format);
        return;
    }
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!keptByTheDocument(text[i]))
            continue;
        if (i > from)
            cursor.insertText(text.mid(from, i - from).toString(), format);
        QTextCharFormat standIn = format;
        standIn.setProperty(kStandsFor, int(text[i].unicode()));
        cursor.insertText(QString(kStandIn), standIn);
        from = i + 1;
    }
    if (from < text.size())
        cursor.insertText(text.mid(from).toString(), format);
}

// The way out: the text of `block`, each stand-in back as the character it
// stands for.
QString blockText(const QTextBlock &block)
{
    QString text = block.text();
    if (!text.contains(kStandIn))
        return text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (!format.hasProperty(kStandsFor))
            continue;
        const QChar original(format.intProperty(kStandsFor));
        const int from = fragment.position() - block.position();
        for (int i = from; i < from + fragment.length(); ++i)
            if (text[i] == kStandIn)
                text[i] = original;
    }
    return text;
}

QTextCharFormat withoutMarks(QTextCharFormat format)
{
    format.clearProperty(kPieceEnd);
    format.clearProperty(kStandsFor);
    return format;
}

// Inserts `lines` at the cursor: the first goes on in the cursor's block,
// each further one starts a block of its own, and a long one is held in
// pieces. The text carries the cursor's format without marks.
void insertLines(QTextCursor &cursor, const QStringList &lines)
{
    const QTextCharFormat text = withoutMarks(cursor.charFormat());
    QTextCharFormat piece = text;
    piece.setProperty(kPieceEnd, true);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(cursor.blockFormat(), text);
        const QString &line = lines[i];
        for (qsizetype from = 0;;) {
            const qsizetype end = pieceEnd(line, from);
            insertText(cursor, QStringView(line).mid(from, end - from), text);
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

// Replaces the selection of `cursor` with `text` as one edit.
void replaceSelection(QTextCursor &cursor, const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertLines(cursor, text.split(lineEnd));
    cursor.endEditBlock();
}

// Replaces the selection of `edit` with `text`, as pasted or typed.
void typeIn(QPlainTextEdit &edit, const QString &text)
{
    QTextCursor cursor = edit.textCursor();
    replaceSelection(cursor, text);
    edit.setTextCursor(cursor);
    edit.ensureCursorVisible();
}

// Puts the caret of `edit` at `position`, its format free of marks: Qt
// gives what is typed the format of the character before it, and a line
// break typed at the start of a piece would take the mark of the piece end
// before it, and be lost.
void placeCaret(QPlainTextEdit &edit, int position)
{
    QTextCursor cursor = edit.textCursor();
    if (position != cursor.position())
        cursor.setPosition(position);
    const QTextCharFormat format = withoutMarks(cursor.charFormat());
    if (position != edit.textCursor().position() || format != cursor.charFormat()) {
        cursor.setCharFormat(format);
        edit.setTextCursor(cursor);
    }
}

// Keys that move the caret along a line, by a character or a word, with or
// without Shift.
bool movesAlongTheLine(const QKeyEvent &event)
{
    using Key = QKeySequence::StandardKey;
    for (const Key key : {Key::MoveToNextChar, Key::MoveToPreviousChar, Key::MoveToNextWord, Key::MoveToPreviousWord,
                          Key::SelectNextChar, Key::SelectPreviousChar, Key::SelectNextWord, Key::SelectPreviousWord})
        if (event.matches(key))
            return true;
    return false;
}

bool deletesForward(const QKeyEvent &event)
{
    return event.matches(QKeySequence::Delete) || event.matches(QKeySequence::DeleteEndOfWord);
}

// Backspace as Qt's editor takes it: with or without Shift.
bool deletesBackward(const QKeyEvent &event)
{
    return (event.key() == Qt::Key_Backspace && !(event.modifiers() & ~Qt::ShiftModifier)) ||
           event.matches(QKeySequence::DeleteStartOfWord);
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
            lines.last() += blockText(block);
        else
            lines << blockText(block);
    }
    return lines;
}

void TMemo::SetLines(const QStringList &lines)
{
    if (!anyLongerThanABlock(lines)) {
        // Qt's own insertion, unless a character needs a stand-in.
        const QString text = lines.join(QLatin1Char('\n'));
        if (!holdsCharactersKeptByTheDocument(text)) {
            setPlainText(text);
            return;
        }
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
    const int from = textCursor().position();
    if (!textCursor().hasSelection()) {
        // Where two pieces meet, Delete and Backspace take the character
        // beyond the meeting, not the block separator between the pieces.
        placeCaret(*this, deletesForward(*event)    ? pastMeetings(document(), from)
                          : deletesBackward(*event) ? beforeMeetings(document(), from)
                                                    : from);
    }
    if (!isReadOnly() && goesInAsPasted(event->text())) {
        typeIn(*this, event->text());
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    if (!movesAlongTheLine(*event))
        return;
    // A move that only crossed a meeting of pieces goes on: the meeting is
    // one place in the line.
    for (int last = from;;) {
        const int now = textCursor().position();
        if (now == last || !samePlaceInTheLine(document(), from, now))
            break;
        last = now;
        QPlainTextEdit::keyPressEvent(event);
    }
}

void TMemo::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    if (!committed.isEmpty() && !textCursor().hasSelection())
        placeCaret(*this, textCursor().position());
    if (isReadOnly() || !goesInAsPasted(committed)) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The committed text goes in as typed keys do, in place of the range the
    // event names; what is still being composed goes to Qt.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int at = cursor.position() + event->replacementStart();
    cursor.setPosition(at);
    cursor.setPosition(at + event->replacementLength(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    typeIn(*this, committed);
    cursor.endEditBlock();
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&composing);
    event->accept();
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
        copied += blockText(block).mid(from, std::min(end - block.position(), block.length() - 1) - from);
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
    // cursor, piece marks included, would hold a long line in one block and
    // would take the characters the document keeps for itself as its own.
    typeIn(*this, source->text());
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
