// The memo's lines: a line too long to lay out at once is shown in pieces,
// and every way the text leaves the memo (its lines, a copy) gives it back
// whole, also after the user edited it where a piece ends.
#include "platform/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

// A text as a failure shows it: characters outside ASCII's printable ones
// as \uXXXX, a long one cut in the middle.
void PrintTo(const QString &text, std::ostream *out)
{
    const auto shown = [](QStringView part) {
        std::string s;
        for (const QChar c : part)
            s += c.unicode() >= 0x20 && c.unicode() < 0x7F ? std::string(1, char(c.unicode()))
                                                         : QString::asprintf("\\u%04X", c.unicode()).toStdString();
        return s;
    };
    if (text.size() <= 100)
        *out << '"' << shown(text) << '"';
    else
        *out << '"' << shown(text.left(40)) << "\" ... " << text.size() << " characters ... \"" << shown(text.right(40))
             << '"';
}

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

// The characters QTextDocument keeps for itself: paragraph separator, the
// frame marks, object replacement character.
const QString kKept = QString::fromUtf16(u"\u2029\uFDD0\uFDD1\uFFFC");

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

    // The memo's position of `at` in its second line, a long one between
    // "first" and "next": where a piece ends or where the next one begins,
    // when two pieces meet there.
    int inLongLine(int at, bool afterMeeting) const
    {
        QTextBlock piece = memo.document()->findBlockByNumber(1);
        for (int more = memo.document()->blockCount() - 3; more > 0; --more, piece = piece.next()) {
            const int length = piece.length() - 1;
            if (at < length || (at == length && !afterMeeting))
                break;
            at -= length;
        }
        return piece.position() + at;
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
         {"first", line.left(at - 1) + line.mid(at)}},
        {"Delete where the piece before ends", [&] { placeCursor(meet - 1); key(Qt::Key_Delete); },
         {"first", line.left(at) + line.mid(at + 1)}},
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

// Keys pressed where a long line's pieces meet do what they do to the same
// line held whole in one block, as Qt's own editor holds it: the meeting
// point is one place for the caret, on whichever side of it the caret was
// put.
TEST_F(Memo, KeysWherePiecesMeetActAsInAWholeLine)
{
    const QString digits = Repeated("0123456789", kPiece + 4); // pieces of 4096 and 4
    const QString words = Repeated("abcd ", kPiece + 4);       // a piece ends after the space at 4094
    const QString threePieces = Repeated("0123456789", 2 * kPiece + 4);
    struct Press {
        int key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        int times = 1;
        QString text = {};
    };
    const Press typeZ{Qt::Key_Z, Qt::NoModifier, 1, "Z"};
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    const struct {
        const char *what;
        QString line;
        int at; // where the caret starts in the line
        int selectedTo; // where a selection from `at` ends, or -1
        QList<Press> presses;
    } cases[] = {
        {"Delete after 4096 presses of Right", digits, 0, -1, {{Qt::Key_Right, {}, kPiece}, {Qt::Key_Delete}}},
        {"Backspace after 4097 presses of Right", digits, 0, -1,
         {{Qt::Key_Right, {}, kPiece + 1}, {Qt::Key_Backspace}}},
        {"Delete where the pieces meet", digits, kPiece, -1, {{Qt::Key_Delete}}},
        {"Backspace where the pieces meet", digits, kPiece, -1, {{Qt::Key_Backspace}}},
        {"Right across", digits, kPiece - 2, -1, {{Qt::Key_Right, {}, 4}, typeZ}},
        {"Left across", digits, kPiece + 2, -1, {{Qt::Key_Left, {}, 4}, typeZ}},
        {"Right from where they meet", digits, kPiece, -1, {{Qt::Key_Right}, typeZ}},
        {"Left from where they meet", digits, kPiece, -1, {{Qt::Key_Left}, typeZ}},
        {"Shift+Right across, cut", digits, kPiece - 2, -1, {{Qt::Key_Right, shift, 4}, {Qt::Key_X, ctrl}}},
        {"Shift+Right across, cut, paste further on", digits, kPiece - 2, -1,
         {{Qt::Key_Right, shift, 4}, {Qt::Key_X, ctrl}, {Qt::Key_Right, {}, 3}, {Qt::Key_V, ctrl}}},
        {"Shift+Right across, cut, undo, redo", digits, kPiece - 2, -1,
         {{Qt::Key_Right, shift, 4}, {Qt::Key_X, ctrl}, {Qt::Key_Z, ctrl}, {Qt::Key_Z, ctrl | shift}, typeZ}},
        {"Shift+Left across, copy, Delete", digits, kPiece + 2, -1,
         {{Qt::Key_Left, shift, 4}, {Qt::Key_C, ctrl}, {Qt::Key_Delete}}},
        {"Shift+Right from where they meet, Delete", digits, kPiece, -1,
         {{Qt::Key_Right, shift}, {Qt::Key_Delete}}},
        {"Delete, undo, redo", digits, kPiece, -1,
         {{Qt::Key_Delete}, {Qt::Key_Z, ctrl}, {Qt::Key_Z, ctrl | shift}, typeZ}},
        {"Enter where they meet", digits, kPiece, -1, {{Qt::Key_Return, {}, 1, "\r"}}},
        {"Enter in place of a selection from where they meet", digits, kPiece, kPiece + 2,
         {{Qt::Key_Return, {}, 1, "\r"}}},
        {"Ctrl+Right across", words, kPiece - 6, -1, {{Qt::Key_Right, ctrl, 2}, typeZ}},
        {"Ctrl+Left across", words, kPiece + 6, -1, {{Qt::Key_Left, ctrl, 3}, typeZ}},
        {"Ctrl+Shift+Right across, copy", words, kPiece - 6, -1,
         {{Qt::Key_Right, ctrl | shift, 2}, {Qt::Key_C, ctrl}}},
        {"Ctrl+Delete where they meet", words, kPiece - 1, -1, {{Qt::Key_Delete, ctrl}}},
        {"Ctrl+Backspace where they meet", words, kPiece - 1, -1, {{Qt::Key_Backspace, ctrl}}},
        {"the last piece emptied, then Left, Right to the next line", digits, kPiece, kPiece + 4,
         {{Qt::Key_Delete}, {Qt::Key_Left}, {Qt::Key_Right, {}, 2}, typeZ}},
        {"the last piece emptied, then Backspace", digits, kPiece, kPiece + 4,
         {{Qt::Key_Delete}, {Qt::Key_Backspace}}},
        {"the middle piece emptied, then Delete", threePieces, kPiece, 2 * kPiece,
         {{Qt::Key_Delete}, {Qt::Key_Delete}}},
        {"the middle piece emptied, then Backspace", threePieces, kPiece, 2 * kPiece,
         {{Qt::Key_Delete}, {Qt::Key_Right}, {Qt::Key_Backspace, {}, 2}}},
        {"the middle piece emptied, then Left and Right", threePieces, kPiece, 2 * kPiece,
         {{Qt::Key_Delete}, {Qt::Key_Left}, {Qt::Key_Right, {}, 2}, typeZ}},
        {"the first piece emptied, then Backspace", digits, kPiece, 0,
         {{Qt::Key_Delete}, {Qt::Key_Right}, {Qt::Key_Backspace, {}, 2}}},
    };
    // The lines and the clipboard after the presses.
    const auto press = [](QPlainTextEdit &edit, const QList<Press> &presses) {
        QApplication::clipboard()->setText("clip");
        for (const Press &p : presses)
            for (int i = 0; i < p.times; ++i) {
                QKeyEvent event(QEvent::KeyPress, p.key, p.modifiers, p.text);
                QApplication::sendEvent(&edit, &event);
            }
        return std::pair(edit.toPlainText().split('\n'), QApplication::clipboard()->text());
    };
    QPlainTextEdit whole;
    whole.resize(memo.size());
    for (const auto &c : cases) {
        const int first = QString("first\n").size();
        const int to = c.selectedTo < 0 ? c.at : c.selectedTo;
        whole.setPlainText("first\n" + c.line + "\nnext");
        QTextCursor cursor = whole.textCursor();
        cursor.setPosition(first + c.at);
        cursor.setPosition(first + to, QTextCursor::KeepAnchor);
        whole.setTextCursor(cursor);
        const auto expected = press(whole, c.presses);

        memo.SetLines({"first", c.line, "next"});
        const int end = c.selectedTo < 0 ? -1 : inLongLine(c.selectedTo, false);
        const int before = inLongLine(c.at, false), after = inLongLine(c.at, true);
        for (const int anchor : before == after ? QList{before} : QList{before, after}) {
            SCOPED_TRACE(std::string(c.what) + (anchor != before ? ", the caret where the second piece begins" : ""));
            memo.SetLines({"first", c.line, "next"});
            placeCursor(end < 0 ? anchor : end, anchor);
            const auto [lines, clipboard] = press(memo, c.presses);
            EXPECT_EQ(memo.Lines(), expected.first);
            EXPECT_EQ(clipboard, expected.second);
        }
    }
}

// QTextDocument keeps a few characters for itself: a paragraph separator or
// a frame mark would start a block of its own, an object replacement
// character would stand for a picture. A text that holds them gets them
// back from every way out of the memo, as it does every other character.
TEST_F(Memo, CharactersTheDocumentKeepsForItselfComeBackUnchanged)
{
    const QString replacement(QChar(0xFFFD)); // what the memo shows in their place
    // Every character of the basic plane that is no line end and no half of
    // a pair, in lines of 256.
    QStringList plane;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c == '\r' || c == '\n' || QChar::isSurrogate(c))
            continue;
        if (plane.isEmpty() || plane.last().size() == 256)
            plane << QString();
        plane.last() += QChar(char16_t(c));
    }
    struct Case {
        QString what;
        QStringList lines;
    };
    QList<Case> cases;
    for (const QChar ch : kKept) {
        const QString c(ch);
        const QString hex = "U+" + QString::number(ch.unicode(), 16).toUpper();
        cases << Case{hex + " at the start, in the middle, at the end", {c + "ab", "a" + c + "b", "ab" + c}}
              << Case{hex + " alone and twice", {c, "", c + c}}
              << Case{hex + " beside a replacement character", {replacement + c + replacement}}
              << Case{hex + " where a long line's pieces meet",
                      {Repeated("x" + c, 2 * kPiece + 1), Repeated("word " + c, 2 * kPiece)}};
    }
    cases << Case{"replacement characters of their own", {replacement, "a" + replacement + kKept + replacement}}
          << Case{"every character of the basic plane", plane}
          << Case{"ordinary text", {"Geh\u00E4use", "", "\u00A0100 \u20AC\u2028Zeile \U0001F50A"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        memo.SetLines(c.lines);
        EXPECT_EQ(memo.Lines(), c.lines);
        memo.selectAll();
        memo.copy();
        EXPECT_EQ(QApplication::clipboard()->text(), c.lines.join('\n'));
        memo.Clear();
        memo.paste();
        EXPECT_EQ(memo.Lines(), c.lines);
    }
}

// Typed through the keyboard or an input method, they go in as themselves
// too; a replacement character typed after one, or in place of a selection
// that ends with one, stays what it is.
TEST_F(Memo, CharactersTheDocumentKeepsForItselfCanBeTyped)
{
    const std::function<void(const QString &)> ways[] = {
        [&](const QString &text) { key(0, Qt::NoModifier, text); },
        [&](const QString &text) {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(&memo, &commit);
        },
    };
    for (const auto &type : ways) {
        for (const QChar ch : kKept) {
            SCOPED_TRACE(int(ch.unicode()));
            const QString c(ch);
            const QString replacement(QChar(0xFFFD));
            memo.SetLines({"ab"});
            placeCursor(1);
            type(c);
            type(replacement);
            type("c");
            EXPECT_EQ(memo.Lines(), QStringList{"a" + c + replacement + "cb"});
            placeCursor(2, 0); // "a" and the character just typed
            type(replacement);
            const QStringList typed{replacement + replacement + "cb"};
            EXPECT_EQ(memo.Lines(), typed);
            while (memo.document()->isUndoAvailable())
                memo.undo();
            EXPECT_EQ(memo.Lines(), QStringList{"ab"});
            while (memo.document()->isRedoAvailable())
                memo.redo();
            EXPECT_EQ(memo.Lines(), typed);
        }
    }
}

} // namespace
