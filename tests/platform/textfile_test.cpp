// Text files as lists of lines: line ends, the UTF-8 / Windows-1252 choice,
// and saves that never leave a broken file behind.
#include "platform/exceptions.h"
#include "platform/textfile.h"

#include "testfiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

// Readable failure messages for texts.
void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// A final line end adds no empty last line: "" gives no lines, while "\r\n" gives one empty line.
// "a\r\r\nb" is a CR followed by a CR LF, which makes two line ends.
TEST(TextLines, SplitAtCrLfLfOrCr)
{
    const struct {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r\n", {""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}}, // LF then CR: two line ends
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(TextLines, EveryLineEndsWithCrLfTheLastOneIncluded)
{
    // JoinLines is the inverse of SplitLines: {} gives "" and {""} gives "\r\n", so both
    // round-trip.
    EXPECT_EQ(JoinLines({"a", "b"}), "a\r\nb\r\n");
    EXPECT_EQ(JoinLines({""}), "\r\n");
    EXPECT_EQ(JoinLines({}), "");
}

// Any invalid UTF-8, whether cut short, overlong or an encoded surrogate, makes the whole file
// Windows-1252, decoded byte by byte. The five bytes that 1252 leaves undefined become the code
// points with the same numbers.
TEST(TextEncoding, ValidUtf8IsUtf8AndAnythingElseWindows1252)
{
    const struct {
        const char *why;
        QByteArray bytes;
        TextFormat format;
        QString text;
    } cases[] = {
        {"plain ASCII", "Box 1", {TextEncoding::Utf8, false}, "Box 1"},
        {"UTF-8 umlaut", "W\xC3\xA4nde", {TextEncoding::Utf8, false}, QString::fromUtf8("Wände")},
        {"byte order mark", "\xEF\xBB\xBFVAS", {TextEncoding::Utf8, true}, "VAS"},
        {"8-bit umlauts", "W\xE4nde \xFC\xDF", {TextEncoding::Windows1252, false}, QString::fromUtf8("Wände üß")},
        {"euro and quotes", "\x80 \x84x\x93", {TextEncoding::Windows1252, false}, QString::fromUtf8("€ „x“")},
        {"bytes 1252 leaves undefined", "\x81\x8D\x8F\x90\x9D",
         {TextEncoding::Windows1252, false}, QString(QStringLiteral("\u0081\u008D\u008F\u0090\u009D"))},
        {"UTF-8 cut short at the end", "ok \xC3", {TextEncoding::Windows1252, false}, QString::fromUtf8("ok Ã")},
        {"overlong UTF-8", "\xC0\xAF", {TextEncoding::Windows1252, false}, QString::fromUtf8("À¯")},
        {"encoded surrogate", "\xED\xA0\x80", {TextEncoding::Windows1252, false}, QString::fromUtf8("í\u00A0€")},
    };
    for (const auto &c : cases) {
        TextFormat format;
        EXPECT_EQ(DecodeText(c.bytes, &format), c.text) << c.why;
        EXPECT_EQ(format, c.format) << c.why;
    }
}

// Bytes 1 to 255 without CR and LF make 253 bytes. Most bytes from 0x80 up are invalid UTF-8 on
// their own, so the text decodes as Windows-1252 and must encode back to the same 253 bytes.
TEST(TextEncoding, EveryByteOfAnEightBitFileWritesBackUnchanged)
{
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all += static_cast<char>(b);
    TextFormat format;
    const QString text = DecodeText(all, &format);
    ASSERT_EQ(format.Encoding, TextEncoding::Windows1252);
    EXPECT_EQ(EncodeText(text, format), all);
    // EncodeText takes the format in and out; it keeps Windows-1252 here because every character
    // fits.
    EXPECT_EQ(format.Encoding, TextEncoding::Windows1252);
}

TEST(TextEncoding, AnEditWindows1252CannotHoldTurnsTheFileIntoUtf8)
{
    // One character that Windows-1252 cannot write switches the whole file to UTF-8, and the
    // format is updated to say so. U+0080 cannot be byte 0x80, because 1252 reads that byte as the
    // euro sign, so it is written as C2 80.
    const struct {
        const char *why;
        QString text;
        TextFormat in;
        QByteArray bytes;
        TextFormat out;
    } cases[] = {
        {"umlaut stays 8-bit", QString::fromUtf8("ä"), {TextEncoding::Windows1252, false}, "\xE4",
         {TextEncoding::Windows1252, false}},
        {"omega needs UTF-8", QString::fromUtf8("ä Ω"), {TextEncoding::Windows1252, false}, "\xC3\xA4 \xCE\xA9",
         {TextEncoding::Utf8, false}},
        {"C1 control 1252 uses for the euro", QString(QChar(0x80)), {TextEncoding::Windows1252, false},
         "\xC2\x80", {TextEncoding::Utf8, false}},
        {"UTF-8 stays UTF-8", QString::fromUtf8("ä"), {TextEncoding::Utf8, false}, "\xC3\xA4",
         {TextEncoding::Utf8, false}},
        {"byte order mark kept", "x", {TextEncoding::Utf8, true}, "\xEF\xBB\xBFx", {TextEncoding::Utf8, true}},
    };
    for (const auto &c : cases) {
        TextFormat format = c.in;
        EXPECT_EQ(EncodeText(c.text, format), c.bytes) << c.why;
        EXPECT_EQ(format, c.out) << c.why;
    }
}

class TextFiles : public ::testing::Test {
protected:
    // When a test runs as root, AsOrdinaryUser acts as "nobody", who must be able to enter the
    // scratch folder.
    void SetUp() override { OpenToEveryone(folder.path()); }
    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }
    // Files in the folder, to show no temporary file was left behind.
    QStringList entries() const { return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    ScratchFolder folder;
};

TEST_F(TextFiles, AnEightBitFileSurvivesLoadAndSaveByteForByte)
{
    // The literal is split after \xB0 so that the following "C" is not read as a further hex digit
    // of that escape.
    const QByteArray original = "Geh\xE4use f\xFCr B\xE4sse\r\n\xA0\xB5\x80 100 \xB0" "C\r\nletzte Zeile";
    folder.write("alt.TXT", original);
    const TextDocument document = LoadTextFile(path("alt.TXT"));
    ASSERT_EQ(document.Lines.size(), 3);
    EXPECT_EQ(document.Lines[0], QString::fromUtf8("Gehäuse für Bässe"));
    SaveTextFile(path("neu.TXT"), document.Lines, document.Format);
    // The last line gains its CR LF; everything else is as it was.
    EXPECT_EQ(folder.read("neu.TXT"), original + "\r\n");
}

TEST_F(TextFiles, SaveReplacesTheFileAndLeavesNoTemporaryFile)
{
    folder.write("a.TXT", "old old old old\r\n");
    // The new text is shorter than the old one, so a save that only overwrote would leave "old"
    // bytes behind.
    const TextFormat written = SaveTextFile(path("a.TXT"), {"new"}, {TextEncoding::Windows1252, false});
    EXPECT_EQ(folder.read("a.TXT"), "new\r\n");
    EXPECT_EQ(written.Encoding, TextEncoding::Windows1252);
    EXPECT_EQ(entries(), QStringList{"a.TXT"});
}

TEST_F(TextFiles, UnreadableFilesGiveCannotOpenFile)
{
    folder.write("locked.TXT", "secret\r\n");
    // LockFile clears every permission. Together with a missing file and a folder carrying a
    // file's name, this gives three ways to fail, and each must report its own full path.
    LockFile(path("locked.TXT"));
    QDir(folder.path()).mkdir("folder.TXT");
    for (const char *name : {"missing.TXT", "locked.TXT", "folder.TXT"}) {
        // Constructed inside the loop, so root rights come back after each attempt.
        AsOrdinaryUser ordinary;
        try {
            LoadTextFile(path(name));
            ADD_FAILURE() << name << " was read";
        } catch (const EInOutError &error) {
            EXPECT_EQ(error.Message(), "Cannot open file " + path(name));
        }
    }
}

TEST_F(TextFiles, AnUnwritableTargetGivesCannotCreateFileAndKeepsTheOldFile)
{
    QDir(folder.path()).mkdir("readonly");
    folder.write("readonly/kept.TXT", "kept\r\n");
    QFile::setPermissions(path("readonly/kept.TXT"), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    MakeReadOnlyFolder(path("readonly"));
    QDir(folder.path()).mkdir("folder.TXT");
    folder.write("locked.TXT", "kept\r\n");
    QFile::setPermissions(path("locked.TXT"), QFileDevice::ReadOwner | QFileDevice::ReadOther);

    for (const char *name : {"readonly/kept.TXT", "readonly/new.TXT", "folder.TXT", "locked.TXT"}) {
        {
            AsOrdinaryUser ordinary;
            try {
                SaveTextFile(path(name), {"new"}, {});
                ADD_FAILURE() << name << " was written";
            } catch (const EInOutError &error) {
                EXPECT_EQ(error.Message(), "Cannot create file " + path(name));
            }
        }
        // folder.read gives a null array for readonly/new.TXT and for the folder, and a null
        // QByteArray compares equal to "".
        EXPECT_EQ(folder.read(name), QFileInfo(path(name)).isFile() ? "kept\r\n" : "") << name;
    }
    // No temporary file may remain, either in the read-only folder or at the top.
    EXPECT_EQ(QDir(path("readonly")).entryList(QDir::Files), QStringList{"kept.TXT"});
    EXPECT_EQ(entries(), (QStringList{"folder.TXT", "locked.TXT", "readonly"}));
    OpenToEveryone(path("readonly")); // so that the scratch folder can go
}

// Where the folder may be written, the new file takes the old one's place
// whole, so a second name of the old file keeps the old text; where only the
// file may be written, it is overwritten in place, as the desktop's own save
// does.
TEST_F(TextFiles, AWritableFolderGetsANewFileAReadOnlyFolderAWritableFileOverwritten)
{
    // twin.TXT is a hard link to a.TXT. It keeps the old text only if the save put a new file in
    // place of a.TXT.
    const struct {
        const char *folder;
        bool writable;
        QByteArray secondName;
    } cases[] = {{"open", true, "old old old\r\n"}, {"readonly", false, "new\r\n"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        const QString dir = path(c.folder);
        QDir(folder.path()).mkdir(c.folder);
        folder.write(QString::fromLatin1(c.folder) + "/a.TXT", "old old old\r\n");
        // The file must be writable by "nobody" for the in-place overwrite in the read-only
        // folder.
        MakeWritableByEveryone(dir + "/a.TXT");
        ASSERT_EQ(link(QFile::encodeName(dir + "/a.TXT"), QFile::encodeName(dir + "/twin.TXT")), 0);
        if (c.writable)
            MakeWritableByEveryone(dir);
        else
            MakeReadOnlyFolder(dir);
        {
            AsOrdinaryUser ordinary;
            SaveTextFile(dir + "/a.TXT", {"new"}, {});
        }
        EXPECT_EQ(folder.read(QString::fromLatin1(c.folder) + "/a.TXT"), "new\r\n");
        EXPECT_EQ(folder.read(QString::fromLatin1(c.folder) + "/twin.TXT"), c.secondName);
        // QDir::Hidden also lists dot files, so a hidden temporary file left behind would show
        // here.
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.TXT", "twin.TXT"}));
        OpenToEveryone(dir); // so that the scratch folder can go
    }
}

} // namespace
