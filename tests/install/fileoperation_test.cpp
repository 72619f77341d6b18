// The file operation: a copy keeps what it copies, and every way it can go
// wrong is reported once and leaves the target folder exactly as it was.
#include "harness.h"
#include "scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <functional>
#include <optional>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The process's umask while this lives.
class WithUmask {
public:
    // umask installs the new mask and returns the old one, which the destructor puts back; copying
    // is deleted so the mask is restored exactly once.
    explicit WithUmask(mode_t mask) : saved_(::umask(mask)) {}
    ~WithUmask() { ::umask(saved_); }
    WithUmask(const WithUmask &) = delete;
    WithUmask &operator=(const WithUmask &) = delete;

private:
    mode_t saved_;
};

// The permission bits, in octal as the user reads them.
QString ModeText(mode_t mode) { return QString::number(mode, 8); }
QString ModeText(const QString &path)
{
    struct stat status {};
    // st_mode also carries the file-type bits; masking with 07777 keeps the permission, setuid,
    // setgid and sticky bits, so a regular 0100755 file reads "755". A missing file reads
    // "<missing>", so a comparison fails with readable text.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? ModeText(status.st_mode & 07777)
                                                                       : QStringLiteral("<missing>");
}

QString TimeText(const timespec &time)
{
    // Nanoseconds are padded to nine digits so they read as a fraction: the built time gives
    // "981173106.123456789 s".
    return QStringLiteral("%1.%2 s").arg(time.tv_sec).arg(time.tv_nsec, 9, 10, QLatin1Char('0'));
}
QString ModificationTime(const QString &path)
{
    struct stat status {};
    // st_mtim keeps nanoseconds, so two times compare equal only if the copy kept the full
    // timestamp.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? TimeText(status.st_mtim)
                                                                       : QStringLiteral("<missing>");
}

// Each file of a folder with its contents.
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    // Keyed by name, so comparing two snapshots checks both which files exist and what each holds.
    QMap<QString, QByteArray> files;
    for (const QString &name : FolderEntries(folder))
        files.insert(name, ReadFile(folder + QLatin1Char('/') + name));
    return files;
}

class FileOperation : public InstallFolders {
protected:
    QString Program() const { return Source() + QStringLiteral("/zelk_qrn"); }
    QString Copied() const { return Desktop() + QStringLiteral("/zelk_qrn"); }
    // Large enough to be copied in several pieces.
    const QByteArray program = QByteArray(700 * 1024, 'z');

    void SetUp() override
    {
        InstallFolders::SetUp();
        // Every test starts with the 700 KiB program in the source folder.
        WriteFile(Program(), program);
    }
};

TEST_F(FileOperation, CopyKeepsContentsAndPermissionsAndReportsItsProgress)
{
    // 022 clears only the group and other write bits, which 0755 does not have, so the copy's
    // permissions must equal the source's.
    const WithUmask usual(022);
    ASSERT_TRUE(QFile::setPermissions(Program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                     | QFile::ExeOther));
    QList<QPair<qint64, qint64>> reports;
    // Returning true lets the copy go on; each call is recorded.
    Dialogs().onProgress = [&](qint64 done, qint64 total) {
        reports.append({done, total});
        return true;
    };

    EXPECT_EQ(RunFileCopy({nullptr, Program(), Desktop()}), FileCopyResult::Copied);

    EXPECT_EQ(FolderEntries(Desktop()), QStringList{QStringLiteral("zelk_qrn")});
    EXPECT_EQ(ReadFile(Copied()), program);
    EXPECT_EQ(QFile::permissions(Copied()), QFile::permissions(Program()));
    // At least the opening 0, the closing total and one report in between, as the file is copied
    // in pieces.
    ASSERT_GE(reports.size(), 3);
    // The total is the file's size, from the first report to the last.
    EXPECT_EQ(reports.first(), qMakePair(qint64(0), qint64(program.size())));
    EXPECT_EQ(reports.last(), qMakePair(qint64(program.size()), qint64(program.size())));
    EXPECT_TRUE(Dialogs().failures.isEmpty());
    EXPECT_TRUE(Dialogs().replaceQuestions.isEmpty());
}

// The source's mode, the umask in force during the copy, and the mode the copy must get.
struct ModeCase {
    mode_t source;
    mode_t umask;
    mode_t copy;
};

// As a file manager copies: the copy is as old as its source, so that the
// replace question compares the files' own dates, and it takes the source's
// permissions only as far as the user's umask allows (root's too).
TEST_F(FileOperation, CopyKeepsTheSourcesTimeAndTakesItsModeMaskedByTheUmask)
{
    // 2001-02-03 04:05:06.123456789 UTC
    const timespec built{981173106, 123456789};
    // The copy's mode is source & ~umask, with setuid dropped: 0755 & ~027 gives 0750; 04755 &
    // ~022 gives 04755, and without the 04000 bit that is 0755.
    const ModeCase cases[] = {
        {0777, 022, 0755},
        {0777, 077, 0700},
        {0755, 027, 0750},
        {0640, 0, 0640},
        {04755, 022, 0755}, // a copied program does not run as its source's owner
    };
    for (const ModeCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("source %1, umask %2").arg(ModeText(c.source), ModeText(c.umask)).toStdString());
        MakeFreshFolders();
        WriteFile(Program(), program);
        ASSERT_EQ(::chmod(QFile::encodeName(Program()).constData(), c.source), 0);
        // UTIME_OMIT leaves the access time; only the modification time is set to the built time.
        const timespec times[2] = {{0, UTIME_OMIT}, built};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Program()).constData(), times, 0), 0);
        {
            // Scoped, so the umask is back to normal before the checks and the next case.
            const WithUmask mask(c.umask);
            EXPECT_EQ(RunFileCopy({nullptr, Program(), Desktop()}), FileCopyResult::Copied);
        }
        EXPECT_EQ(ModeText(Copied()), ModeText(c.copy));
        // Both checks are needed: equal to the source's time, and equal to the exact built time
        // with its nanoseconds.
        EXPECT_EQ(ModificationTime(Copied()), ModificationTime(Program()));
        EXPECT_EQ(ModificationTime(Copied()), TimeText(built));
        EXPECT_EQ(ReadFile(Copied()), program);
    }
}

struct FailureCase {
    const char *name;
    QString from; // below the source folder
    QString folder; // below the home folder; empty for none
    std::function<void(const QString &source, const QString &folder)> prepare;
    CopyProblem problem;
    bool withoutOverride = false; // root would write anyway
    rlim_t fileSizeLimit = RLIM_INFINITY;
    // Where nullptr, the test only checks that the text names the file.
    const char *message = nullptr; // the error dialog's text, where it matters here; %1 the folder
};

TEST_F(FileOperation, FailuresAreReportedOnceAndLeaveTheFolderAsItWas)
{
    // An older copy in the target, so each failure must also prove it did not replace or remove
    // that file.
    const auto keepOldCopy = [](const QString &, const QString &folder) {
        WriteFile(folder + QStringLiteral("/zelk_qrn"), "old");
    };
    const auto readOnly = [](const QString &path) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    };
    // In "copy onto itself" the folder path passes through "..", so the copy must recognise the
    // target as the source under another spelling. In "disk full half-way" the 300 KiB size limit
    // is below the 700 KiB program, so the write fails part-way, and the snapshot requires the
    // 3-byte old copy intact with no partial file beside it.
    const FailureCase cases[] = {
        {"missing source", "/absent", "/Desktop", keepOldCopy, CopyProblem::SourceMissing},
        {"no folder given", "/zelk_qrn", "", {}, CopyProblem::NoTargetFolder},
        {"folder missing", "/zelk_qrn", "/nowhere", {}, CopyProblem::NoTargetFolder, false, RLIM_INFINITY,
         "Cannot copy zelk_qrn: the folder %1 does not exist."},
        {"folder is a file", "/zelk_qrn", "/Desktop/zelk_qrn",
         [](const QString &, const QString &folder) { WriteFile(folder, "old"); }, CopyProblem::TargetIsAFile, false,
         RLIM_INFINITY, "Cannot copy zelk_qrn: %1 is a file, not a folder."},
        {"copy onto itself", "/zelk_qrn", "/../source", {}, CopyProblem::SameFile},
        {"unreadable source", "/zelk_qrn", "/Desktop",
         [&](const QString &source, const QString &folder) {
             keepOldCopy(source, folder);
             // Empty flags remove every permission bit, so the source cannot be opened for
             // reading.
             QFile::setPermissions(source, {});
         },
         CopyProblem::SourceUnreadable, true},
        {"read-only folder", "/zelk_qrn", "/Desktop",
         [&](const QString &source, const QString &folder) {
             keepOldCopy(source, folder);
             readOnly(folder);
         },
         CopyProblem::TargetNotWritable, true},
        {"disk full half-way", "/zelk_qrn", "/Desktop", keepOldCopy, CopyProblem::WriteFailed, false, 300 * 1024},
    };
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.name);
        MakeFreshFolders();
        WriteFile(Program(), program);
        // A yes to any replace question, so the cases with an old copy get past the question and
        // reach the failure under test.
        Dialogs().replaceAnswer = true;
        const QString from = Source() + c.from;
        const QString folder = c.folder.isEmpty() ? QString() : Home() + c.folder;
        if (c.prepare)
            c.prepare(from, folder);
        // Taken after prepare, so only the copy's own effects count. Where the folder is missing
        // or is a file, the home folder is compared instead, which catches anything created beside
        // it.
        const auto before = Snapshot(QFileInfo(folder).isDir() ? folder : Home());
        FileCopyResult result;
        {
            // Each guard is built only when the case asks for it, and both end with the block, so
            // the checks and later cases run with normal rights and no size limit.
            std::optional<WithoutOverridingPermissions> asUser;
            if (c.withoutOverride)
                asUser.emplace();
            std::optional<FileSizeLimit> limit;
            if (c.fileSizeLimit != RLIM_INFINITY)
                limit.emplace(c.fileSizeLimit);
            result = RunFileCopy({nullptr, from, folder});
        }
        EXPECT_EQ(result, FileCopyResult::Failed);
        // ASSERT, so first() below never runs on an empty list.
        ASSERT_EQ(Dialogs().failures.size(), 1);
        const CopyFailure &failure = Dialogs().failures.first();
        EXPECT_EQ(failure.problem, c.problem);
        EXPECT_EQ(failure.source, from);
        EXPECT_EQ(failure.targetFolder, folder);
        // Every message names the file being copied, whether "zelk_qrn" or "absent".
        EXPECT_TRUE(CopyFailureText(failure).contains(QFileInfo(from).fileName()))
            << CopyFailureText(failure).toStdString();
        if (c.message) {
            EXPECT_EQ(CopyFailureText(failure), QString::fromUtf8(c.message).arg(folder));
        }
        EXPECT_EQ(Snapshot(QFileInfo(folder).isDir() ? folder : Home()), before);
    }
}

TEST_F(FileOperation, ReplacingNeedsTheUsersYes)
{
    // Both answers run on the same folders: the second pass writes "old" over the copy the first
    // pass may have made.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        WriteFile(Copied(), "old");
        // A fresh log, so questions from the first pass are not counted in the second.
        Dialogs() = DialogLog();
        Dialogs().replaceAnswer = yes;

        EXPECT_EQ(RunFileCopy({nullptr, Program(), Desktop()}),
                  yes ? FileCopyResult::Copied : FileCopyResult::Declined);

        ASSERT_EQ(Dialogs().replaceQuestions.size(), 1);
        EXPECT_EQ(Dialogs().replaceQuestions.first().source, Program());
        EXPECT_EQ(Dialogs().replaceQuestions.first().target, Copied());
        // A no keeps the three bytes "old"; either answer leaves no extra file behind.
        EXPECT_EQ(ReadFile(Copied()), yes ? program : QByteArray("old"));
        EXPECT_EQ(FolderEntries(Desktop()), QStringList{QStringLiteral("zelk_qrn")});
    }
}

TEST_F(FileOperation, CancelledCopyLeavesTheOldFile)
{
    WriteFile(Copied(), "old");
    Dialogs().replaceAnswer = true;
    // Only the report at 0 is answered with true; the next returns false, which cancels the copy
    // after it has begun.
    Dialogs().onProgress = [](qint64 done, qint64) { return done == 0; };

    EXPECT_EQ(RunFileCopy({nullptr, Program(), Desktop()}), FileCopyResult::Cancelled);

    EXPECT_EQ(ReadFile(Copied()), "old");
    EXPECT_EQ(FolderEntries(Desktop()), QStringList{QStringLiteral("zelk_qrn")});
    // A cancel is not a failure: no error dialog is shown.
    EXPECT_TRUE(Dialogs().failures.isEmpty());
}

} // namespace
