// Whole files written: a save either leaves exactly the new bytes or raises
// and leaves the old file as it was, also on a disk without room for it.
#include "platform/fileio.h"

#include "testfiles.h"

#include <gtest/gtest.h>

namespace {

// A text of `bytes` bytes whose lines are numbered, so that a file holding
// part of it, or parts of two, differs from it.
QByteArray NumberedText(const char *word, qsizetype bytes)
{
    QByteArray text;
    for (int line = 1; text.size() < bytes; ++line)
        text += word + QByteArray::number(line) + "\r\n";
    text.truncate(bytes);
    return text;
}

// What a file holds, as far as a failed comparison needs to tell.
std::string Describe(const QByteArray &content, const QByteArray &expected)
{
    qsizetype same = 0;
    while (same < content.size() && same < expected.size() && content[same] == expected[same])
        ++same;
    return std::to_string(content.size()) + " bytes, the first " + std::to_string(same)
           + " as expected, instead of " + std::to_string(expected.size());
}

class WholeFiles : public ::testing::Test {
protected:
    void SetUp() override { OpenToEveryone(folder.path()); }

    // The file `name` with `content`, that every user may write.
    QString writableFile(const QString &name, const QByteArray &content) const
    {
        folder.write(name, content);
        MakeWritableByEveryone(folder.filePath(name));
        return folder.filePath(name);
    }

    ScratchFolder folder;
};

// Where the folder may be written the new text goes to a file of its own
// first; where only the file may be written, it is overwritten in place, and
// the room the new text needs is found missing before the old text is
// touched.
TEST_F(WholeFiles, ASaveThatFindsNoRoomRaisesAndLeavesTheOldFileWhole)
{
    const QByteArray oldText = NumberedText("old ", 100 * 1024);
    const QByteArray newText = NumberedText("new ", 320 * 1024);
    const struct {
        const char *what;
        bool folderWritable;
        qint64 room;
    } cases[] = {
        {"read-only folder, full disk", false, 0},
        {"read-only folder, room for a part of the text", false, 60 * 1024},
        {"writable folder, full disk", true, 0},
        {"writable folder, room for a part of the text", true, 60 * 1024},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder.path()).mkdir("disk");
        {
            SmallDisk disk(folder.filePath("disk"));
            const QString target = writableFile("disk/old.txt", oldText);
            if (c.folderWritable)
                MakeWritableByEveryone(folder.filePath("disk"));
            else
                MakeReadOnlyFolder(folder.filePath("disk"));
            disk.Fill(c.room);
            try {
                AsOrdinaryUser ordinary;
                WriteWholeFile(target, newText);
                ADD_FAILURE() << "no error";
            } catch (const EInOutError &error) {
                EXPECT_EQ(error.Message().toStdString(),
                          disk.Mounted() ? "Cannot save " + target.toStdString() + ": the disk is full"
                                         : "Stream write error");
            }
            const QByteArray kept = folder.read("disk/old.txt");
            EXPECT_TRUE(kept == oldText) << Describe(kept, oldText);
            QStringList entries = QDir(folder.filePath("disk")).entryList(QDir::Files | QDir::Hidden);
            entries.removeAll("filler");
            EXPECT_EQ(entries, QStringList{"old.txt"});
        }
        OpenToEveryone(folder.filePath("disk"));
        QDir(folder.filePath("disk")).removeRecursively();
    }
}

TEST_F(WholeFiles, AFileOverwrittenInPlaceHoldsExactlyTheNewText)
{
    const QByteArray oldText = NumberedText("old ", 20 * 1024);
    for (const qsizetype newSize : {qsizetype(7), qsizetype(20 * 1024 - 1), qsizetype(50 * 1024)}) {
        SCOPED_TRACE(newSize);
        const QByteArray newText = NumberedText("new ", newSize);
        QDir(folder.path()).mkdir("readonly");
        const QString target = writableFile("readonly/a.txt", oldText);
        MakeReadOnlyFolder(folder.filePath("readonly"));
        {
            AsOrdinaryUser ordinary;
            WriteWholeFile(target, newText);
        }
        const QByteArray written = folder.read("readonly/a.txt");
        EXPECT_TRUE(written == newText) << Describe(written, newText);
        EXPECT_EQ(QDir(folder.filePath("readonly")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
        OpenToEveryone(folder.filePath("readonly"));
        QDir(folder.filePath("readonly")).removeRecursively();
    }
}

} // namespace
