// The settings file format: what a file's text reads as, what a write leaves
// of the rest of the file, and writes the file system refuses.
#include "platform/inifile.h"
#include "testfiles.h"

#include <gtest/gtest.h>

#include <functional>

// Readable failure messages for file contents.
inline void PrintTo(const QByteArray &bytes, std::ostream *out) { *out << '"' << bytes.toStdString() << '"'; }

namespace {

// The section every read and write here goes to; the cases also spell it "PARAMETER" and
// "Parameter" to show that section names match in any case.
const QString section = QStringLiteral("parameter");

// A text with NUL bytes in it, all of it.
template <size_t N> QByteArray bytes(const char (&text)[N]) { return QByteArray(text, N - 1); }

// One text and the two values expected from it. id is read with default 0 and hc with default 4,
// so an expected 0 or 4 means the key was not accepted; for example, 2147483648 is one past the
// largest int, so "too large" falls back to 0.
struct ReadCase {
    const char *what;
    QByteArray text; // null: no file at all
    int id;
    int hc;
};

TEST(IniFile, ReadsIntegersAsTheSettingsFileHoldsThem)
{
    const ReadCase cases[] = {
        {"no file", QByteArray(), 0, 4},
        {"empty file", "", 0, 4},
        {"both keys", "[parameter]\nid=619\nhc=2\n", 619, 2},
        {"names in other case", "[PARAMETER]\nID=619\nHc=3\n", 619, 3},
        {"blanks around names and values", "  [ parameter ]  \n\t id  =  619  \n", 619, 4},
        {"CR LF line ends", "[parameter]\r\nid=619\r\nhc=5\r\n", 619, 5},
        {"no line end at the end", "[parameter]\nid=619", 619, 4},
        {"byte order mark", "\xEF\xBB\xBF[parameter]\nid=619\n", 619, 4},
        {"hexadecimal", "[parameter]\nid=0x10\nhc=$10\n", 16, 16},
        {"hexadecimal in capitals", "[parameter]\nid=0X26B\nhc=$FF\n", 619, 255},
        {"prefix without digits", "[parameter]\nid=0x\nhc=$\n", 0, 4},
        {"signs", "[parameter]\nid=-5\nhc=+7\n", -5, 7},
        {"not integers", "[parameter]\nid=12x\nhc=4.5\n", 0, 4},
        {"digits apart", "[parameter]\nid=6 19\n", 0, 4},
        {"too large", "[parameter]\nid=2147483648\nhc=$100000000\n", 0, 4},
        {"empty values", "[parameter]\nid=\nhc=  \n", 0, 4},
        {"text after the value", "[parameter]\nid=619 ; code\n", 0, 4},
        {"quoted values", "[parameter]\nid=\"619\"\nhc='3'\n", 619, 3},
        {"commented-out key", "[parameter]\n;id=619\nhc=1\n", 0, 1},
        {"key in another section", "[parameter]\nhc=2\n[other]\nid=619\n", 0, 2},
        {"key before any section", "id=619\n[parameter]\n", 0, 4},
        {"first of two equal keys", "[parameter]\nid=1\nid=619\n", 1, 4},
        {"garbled", bytes("\x00\xff[\x01]=\n==\n["), 0, 4},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh folder, so it reads only its own file. A null text writes
        // nothing, which leaves no file at all, unlike the empty file of the next case.
        ScratchFolder folder;
        if (!c.text.isNull())
            folder.write("qv.ini", c.text);
        // Constructing over a missing or garbled file must not throw, since those cases go on to
        // read.
        const TIniFile ini(folder.filePath("qv.ini"));
        EXPECT_EQ(ini.ReadInteger(section, "id", 0), c.id);
        EXPECT_EQ(ini.ReadInteger(section, "hc", 4), c.hc);
    }
}

TEST(IniFile, ReadsTheFileAnewAtEachAccess)
{
    ScratchFolder folder;
    // The object is made before the file exists. The value written afterwards is still seen, so
    // the file's contents are not kept from construction.
    const TIniFile ini(folder.filePath("qv.ini"));
    EXPECT_EQ(ini.ReadInteger(section, "id", 0), 0);
    folder.write("qv.ini", "[parameter]\nid=619\n");
    EXPECT_EQ(ini.ReadInteger(section, "id", 0), 619);
    // A key that the file lacks gives back the default that was passed.
    EXPECT_EQ(ini.ReadString(section, "missing", "default"), "default");
}

// after is the whole file, byte for byte, once both writes are done.
struct WriteCase {
    const char *what;
    QByteArray before; // null: no file at all
    QByteArray after;
};

// For example, "ID=1" under "[Parameter]" becomes "ID=619", keeping its spelling. hc goes after
// the section's last non-blank line and ahead of the blank line before "[more]". New lines take
// the file's CR LF, and "  id = 5  " is rewritten bare.
TEST(IniFile, WritesKeepTheRestOfTheFile)
{
    // Each case writes id 619, then hc 4, as the Settings window saves.
    const WriteCase cases[] = {
        {"no file", QByteArray(), "[parameter]\nid=619\nhc=4\n"},
        {"empty file", "", "[parameter]\nid=619\nhc=4\n"},
        {"other sections, keys and comments",
         "; settings\n[window]\nleft=3\n\n[Parameter]\nID=1\n; the code\n\n[more]\nx=y\n",
         "; settings\n[window]\nleft=3\n\n[Parameter]\nID=619\n; the code\nhc=4\n\n[more]\nx=y\n"},
        {"no such section, no line end at the end", "[window]\nleft=3", "[window]\nleft=3\n[parameter]\nid=619\nhc=4\n"},
        {"CR LF line ends", "[parameter]\r\nhc=7\r\n", "[parameter]\r\nhc=4\r\nid=619\r\n"},
        {"blanks around the old entry", "[parameter]\n  id = 5  \n", "[parameter]\nid=619\nhc=4\n"},
        {"byte order mark", "\xEF\xBB\xBF[parameter]\nid=1\n", "\xEF\xBB\xBF[parameter]\nid=619\nhc=4\n"},
        {"garbled", bytes("\x00\xff junk\n"), bytes("\x00\xff junk\n[parameter]\nid=619\nhc=4\n")},
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        if (!c.before.isNull())
            folder.write("qv.ini", c.before);
        TIniFile ini(folder.filePath("qv.ini"));
        ini.WriteInteger(section, "id", 619);
        ini.WriteInteger(section, "hc", 4);
        // Exact bytes, so line ends, the byte order mark and key spelling must all match.
        EXPECT_EQ(folder.read("qv.ini"), c.after);
        // Read back through the same object, the written value reads as 619.
        EXPECT_EQ(ini.ReadInteger(section, "id", 0), 619);
    }
}

struct RefusedCase {
    const char *what;
    // Sets up the folder's contents and permissions before the write is tried.
    std::function<void(const ScratchFolder &)> prepare;
};

TEST(IniFile, AWriteTheFileSystemRefusesRaisesAndChangesNothing)
{
    const QByteArray old = "[parameter]\nid=1\n";
    // A null name means the folder itself.
    const auto permissions = [](const ScratchFolder &folder, const char *name, QFile::Permissions p) {
        QFile::setPermissions(name ? folder.filePath(name) : folder.path(), p);
    };
    // The group counts too: root acting as an ordinary user keeps root's group.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner
                                        | QFile::ExeGroup | QFile::ExeOther;
    // open adds write access for all. Cases that refuse only the file keep the folder open, so the
    // refusal there cannot come from the folder.
    const QFile::Permissions open = readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const RefusedCase cases[] = {
        {"read-only file",
         [&](const ScratchFolder &f) {
             f.write("qv.ini", old);
             permissions(f, "qv.ini", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             permissions(f, nullptr, open);
         }},
        {"file that cannot be read",
         [&](const ScratchFolder &f) {
             f.write("qv.ini", old);
             // The file may be written but not read, and the write is still expected to fail.
             permissions(f, "qv.ini", QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
             permissions(f, nullptr, open);
         }},
        {"read-only folder with a read-only file",
         [&](const ScratchFolder &f) {
             f.write("qv.ini", old);
             permissions(f, "qv.ini", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             // Neither the file nor the folder may be written.
             permissions(f, nullptr, readOnly);
         }},
        {"read-only folder without the file", [&](const ScratchFolder &f) { permissions(f, nullptr, readOnly); }},
        {"a folder of that name",
         [&](const ScratchFolder &f) {
             // A directory named qv.ini stands where the file would be.
             QDir(f.path()).mkdir("qv.ini");
             permissions(f, nullptr, open);
         }},
    };
    for (const RefusedCase &c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        c.prepare(folder);
        // Taken once prepare is done; whatever the read gives now must equal what it gives after
        // the failed write.
        const QByteArray before = folder.read("qv.ini");
        TIniFile ini(folder.filePath("qv.ini"));
        {
            // Scoped to the write alone; the checks below run once it has ended.
            AsOrdinaryUser user;
            try {
                ini.WriteInteger(section, "id", 619);
                // Reached only if the write threw nothing.
                ADD_FAILURE() << "no error";
            } catch (const EIniFileException &error) {
                // The message names the full path of the file.
                EXPECT_EQ(error.Message(), "Unable to write to " + folder.filePath("qv.ini"));
            }
        }
        EXPECT_EQ(folder.read("qv.ini"), before);
        // Hidden entries are listed too, so anything the write left behind is counted. Removing
        // qv.ini leaves only such extra entries, and there must be none.
        QStringList leftBehind = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        leftBehind.removeAll("qv.ini");
        EXPECT_TRUE(leftBehind.isEmpty()) << leftBehind.join(' ').toStdString();
    }
}

// A file that fills its page to the last byte needs one more to grow.
TEST(IniFile, AWriteThatFindsTheDiskFullRaisesAndKeepsTheFile)
{
    // The header and "; " take 19 bytes, then 4096 - 19 - 1 = 4076 dashes and '\n' follow, so the
    // file is exactly 4096 bytes. Writing 619 for 1 adds two bytes, which need one more.
    QByteArray old = "[parameter]\nid=1\n; ";
    old += QByteArray(4096 - old.size() - 1, '-') + '\n';
    // Once with a folder where a new file cannot be made, and once where it can.
    for (const bool folderWritable : {false, true}) {
        SCOPED_TRACE(folderWritable ? "writable folder" : "read-only folder");
        ScratchFolder folder;
        // Gives the ordinary user used below access to the scratch folder.
        OpenToEveryone(folder.path());
        QDir(folder.path()).mkdir("disk");
        {
            SmallDisk disk(folder.filePath("disk"));
            // Written after SmallDisk is set up on "disk", so the file is placed on it.
            folder.write("disk/qv.ini", old);
            MakeWritableByEveryone(folder.filePath("disk/qv.ini"));
            if (folderWritable)
                MakeWritableByEveryone(folder.filePath("disk"));
            else
                MakeReadOnlyFolder(folder.filePath("disk"));
            // Filled only after the file is written, so the file is already there at its full 4096
            // bytes.
            disk.Fill(0);
            TIniFile ini(folder.filePath("disk/qv.ini"));
            try {
                // Inside the try, so it ends as the exception leaves the block.
                AsOrdinaryUser user;
                ini.WriteInteger(section, "id", 619);
                ADD_FAILURE() << "no error";
            } catch (const EIniFileException &error) {
                EXPECT_EQ(error.Message(), "Unable to write to " + folder.filePath("disk/qv.ini"));
            }
            // The file must still hold its old 4096 bytes, unchanged.
            EXPECT_EQ(folder.read("disk/qv.ini"), old);
            // Gives "disk" full access back before SmallDisk's scope ends.
            OpenToEveryone(folder.filePath("disk"));
        }
    }
}

// Where only the file may be written, it is overwritten in place.
TEST(IniFile, AWritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    ScratchFolder folder;
    folder.write("qv.ini", "[parameter]\nid=1\n");
    MakeWritableByEveryone(folder.filePath("qv.ini"));
    // Made read-only after the file was made writable, so no new file can be created beside it.
    MakeReadOnlyFolder(folder.path());
    TIniFile ini(folder.filePath("qv.ini"));
    {
        AsOrdinaryUser user;
        ini.WriteInteger(section, "id", 619);
        ini.WriteInteger(section, "hc", 4);
    }
    // Both writes land in the one file.
    EXPECT_EQ(folder.read("qv.ini"), "[parameter]\nid=619\nhc=4\n");
    // qv.ini is the only file left, so no other file stayed behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"qv.ini"});
}

} // namespace
