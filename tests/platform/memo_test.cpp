// The memo's lines: a line too long to lay out at once is shown in pieces,
// and every way the text leaves the memo (its lines, a copy) gives it back
// whole, also after the user edited it where a piece ends.
#include "platform/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A line of `length` characters made of `pattern` repeated.
QString Repeated(const QString &pattern, qsizetype length)
{
    QString line;
    while (line.size() < length)
        line += pattern;
    return line.left(length);
}

// The longest block the memo lays out at once holds this many characters.
constexpr int kPiece = 4096;

class Memo : public ::testing::Test {
protected:
    Memo() { memo.resize(601, 689); }

    // The length of every block of the memo's document.
    QList<int> blockLengths() const
    {
        QList<int> lengths;
        for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
            lengths << block.text().size();
        return lengths;
    }

    // Where the second block begins: the first piece's end in a long line.
    int secondBlock() const { return memo.document()->begin().next().position(); }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&memo, &press);
    }

    void placeCursor(int position, int anchor = -1)
    {
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(anchor < 0 ? position : anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
    }

    TMemo memo;
};

TEST_F(Memo, LongLinesAreShownInPiecesAndReadBackWhole)
{
    const struct {
        const char *what;
        QStringList lines;
    } cases[] = {
        {"no spaces", {Repeated("x", 2 * kPiece + 100)}},
        {"words", {"before", Repeated("word ", 3 * kPiece), "after"}},
        {"characters of two code units", {Repeated(QString::fromUtf8("\xF0\x9F\x94\x8A"), 2 * kPiece + 1)}},
        {"letters with combining marks", {Repeated(QString::fromUtf8("a\xCC\x88"), 2 * kPiece + 1)}},
        {"no-break spaces and tabs", {Repeated(QString::fromUtf8("\xC2\xA0\t1"), 2 * kPiece)}},
        {"exactly one piece", {Repeated("x", kPiece), ""}},
        {"many long lines", {Repeated("a", kPiece + 1), Repeated("b", kPiece + 1), Repeated("c", kPiece + 1)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        memo.SetLines(c.lines);
        EXPECT_EQ(memo.Lines(), c.lines);
        for (const int length : blockLengths())
            EXPECT_LE(length, kPiece);
        for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            EXPECT_FALSE(!text.isEmpty() && (text.front().isLowSurrogate() || text.front().isMark()))
                << "a piece begins inside a character at " << block.position();
        }
    }

    // A piece of words ends after a space, so that its end looks like a wrap.
    memo.SetLines({Repeated("word ", 3 * kPiece)});
    EXPECT_TRUE(memo.document()->begin().text().endsWith(' '));
}

TEST_F(Memo, OrdinaryTextsKeepOneBlockPerLine)
{
    const QStringList lines{"eins", "", Repeated("word ", kPiece), "vier"};
    memo.SetLines(lines);
    EXPECT_EQ(memo.document()->blockCount(), lines.size());
    EXPECT_EQ(memo.Lines(), lines);
}

// An edit where one piece ends and the next begins changes the line as the
// user sees it changed; undo and redo take the text back and forth whole.
TEST_F(Memo, EditsWherePiecesMeetKeepTheLine)
{
    const QString line = Repeated("0123456789", 2 * kPiece);
    memo.SetLines({"first", line});
    const int start = memo.document()->findBlockByNumber(1).position(); // the long line's
    const int meet = memo.document()->findBlockByNumber(2).position();  // its second piece
    const int at = meet - 1 - start; // where the second, last, piece begins in the line
    // Deletes the second piece's text, then clicks where it was.
    const auto emptyThePiece = [&] {
        QTextCursor cursor(memo.document()->findBlockByNumber(2));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
        key(Qt::Key_Delete);
        placeCursor(0);
        placeCursor(meet);
    };
    const struct {
        const char *what;
        std::function<void()> edit;
        QStringList lines;
    } cases[] = {
        {"Backspace where the piece begins", [&] { placeCursor(meet); key(Qt::Key_Backspace); },
         {"first", line}},
        {"Delete where the piece before ends", [&] { placeCursor(meet - 1); key(Qt::Key_Delete); },
         {"first", line}},
        {"Enter where the piece begins", [&] { placeCursor(meet); key(Qt::Key_Return, Qt::NoModifier, "\r"); },
         {"first", line.left(at), line.mid(at)}},
        {"Enter inside the piece", [&] { placeCursor(meet + 3); key(Qt::Key_Return, Qt::NoModifier, "\r"); },
         {"first", line.left(at + 3), line.mid(at + 3)}},
        {"typing where the piece begins", [&] { placeCursor(meet); key(Qt::Key_Z, Qt::NoModifier, "Z"); },
         {"first", line.left(at) + "Z" + line.mid(at)}},
        {"deleting across the meeting point", [&] { placeCursor(meet + 2, meet - 3); key(Qt::Key_Delete); },
         {"first", line.left(at - 2) + line.mid(at + 2)}},
        {"deleting from the line before into the piece",
         [&] { placeCursor(meet + 2, 2); key(Qt::Key_Delete); },
         {"fi" + line.mid(at + 2)}},
        {"typing and Enter in an emptied piece",
         [&] {
             emptyThePiece();
             key(Qt::Key_Z, Qt::NoModifier, "Z");
             key(Qt::Key_Return, Qt::NoModifier, "\r");
             key(Qt::Key_Y, Qt::NoModifier, "Y");
         },
         {"first", line.left(at) + "Z", "Y"}},
        {"pasting into an emptied piece",
         [&] {
             emptyThePiece();
             QApplication::clipboard()->setText("\nZ");
             memo.paste();
         },
         {"first", line.left(at), "Z"}},
        {"pasting lines into the piece",
         [&] {
             QApplication::clipboard()->setText("p\nq");
             placeCursor(meet + 1);
             memo.paste();
         },
         {"first", line.left(at + 1) + "p", "q" + line.mid(at + 1)}},
        {"pasting where the piece begins",
         [&] {
             QApplication::clipboard()->setText("p\r\nq\n");
             placeCursor(meet);
             memo.paste();
         },
         {"first", line.left(at) + "p", "q", line.mid(at)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        memo.SetLines({"first", line});
        c.edit();
        EXPECT_EQ(memo.Lines(), c.lines);
        while (memo.document()->isUndoAvailable())
            memo.undo();
        EXPECT_EQ(memo.Lines(), (QStringList{"first", line}));
        while (memo.document()->isRedoAvailable())
            memo.redo();
        EXPECT_EQ(memo.Lines(), c.lines);
    }
}

// A long line pasted in is held in pieces as well, and comes out whole.
TEST_F(Memo, ALongLinePastedInIsShownInPieces)
{
    const QString line = Repeated("x", 3 * kPiece);
    memo.SetLines({"ab"});
    QApplication::clipboard()->setText(line + "\n" + line);
    placeCursor(1);
    memo.paste();
    EXPECT_EQ(memo.Lines(), (QStringList{"a" + line, line + "b"}));
    for (const int length : blockLengths())
        EXPECT_LE(length, kPiece + 1); // the outer pieces share a block with "a" and "b"
}

// A copy holds the text as it is: no line break where a piece ends, no
// no-break space turned into a plain one.
TEST_F(Memo, ACopyHoldsTheTextAsItIs)
{
    const QString line = Repeated(QString::fromUtf8("x\xC2\xA0"), 2 * kPiece);
    memo.SetLines({"first", line, "last"});
    const int meet = secondBlock() + memo.document()->findBlockByNumber(1).length();
    const struct {
        const char *what;
        int anchor, position;
        QString copied;
    } cases[] = {
        {"across the meeting point", meet - 4, meet + 3, line.mid(meet - 4 - secondBlock(), 6)},
        {"from the line before", 2, meet + 1, "rst\n" + line.left(meet - secondBlock())},
        {"into the line after", meet, memo.document()->characterCount() - 3,
         line.mid(meet - secondBlock() - 1) + "\nla"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        placeCursor(c.position, c.anchor);
        memo.copy();
        EXPECT_EQ(QApplication::clipboard()->text(), c.copied);
    }
}

} // namespace
