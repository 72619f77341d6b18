#include "fileoperation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSaveFile>

#include <memory>
#include <optional>

#include <sys/stat.h>

namespace {

FileOperationDialogs &dialogs()
{
    static FileOperationDialogs current;
    return current;
}

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

QString fileFacts(const QFileInfo &file)
{
    return QStringLiteral("%1 bytes, modified %2")
        .arg(QLocale().toString(file.size()),
             QLocale().toString(file.lastModified(), QLocale::ShortFormat));
}

bool askReplace(QWidget *owner, const ReplaceQuestion &question)
{
    if (dialogs().confirmReplace)
        return dialogs().confirmReplace(question);
    const QFileInfo target(question.target);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm File Replace"),
                    QStringLiteral("The folder %1 already holds a file named \"%2\".\n\n"
                                   "Would you like to replace the existing file\n    %3\n\n"
                                   "with this one?\n    %4")
                        .arg(native(target.absolutePath()), target.fileName(), fileFacts(target),
                             fileFacts(QFileInfo(question.source))),
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

FileCopyResult fail(QWidget *owner, const CopyFailure &failure)
{
    if (dialogs().reportError) {
        dialogs().reportError(failure);
    } else {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error Copying File"),
                        CopyFailureText(failure), QMessageBox::Ok, owner);
        box.exec();
    }
    return FileCopyResult::Failed;
}

// The progress of one copy. The window appears only when the copy takes long
// enough for the user to wonder; a quick copy passes without it.
class Progress {
public:
    Progress(QWidget *owner, const QFileInfo &source, const QString &targetFolder)
    {
        if (dialogs().progress)
            return;
        window_ = std::make_unique<QProgressDialog>(owner);
        auto *what = new QLabel(QStringLiteral("Copying %1\nfrom %2\nto %3")
                                    .arg(source.fileName(), native(source.absolutePath()), native(targetFolder)));
        what->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        window_->setLabel(what);
        window_->setCancelButtonText(QStringLiteral("Cancel"));
        window_->setRange(0, 1000);
        window_->setMinimumWidth(400);
        window_->setWindowTitle(QStringLiteral("Copying..."));
        window_->setWindowModality(Qt::ApplicationModal);
        window_->setMinimumDuration(500);
        window_->setAutoClose(false);
        window_->setAutoReset(false);
    }

    // False once the user has asked to stop.
    bool Report(qint64 done, qint64 total)
    {
        if (!window_)
            return dialogs().progress(done, total);
        window_->setValue(total > 0 ? int(done * 1000 / total) : 1000);
        return !window_->wasCanceled();
    }

private:
    std::unique_ptr<QProgressDialog> window_;
};

// Qt takes a write that stops short (a disk that fills up, a size limit) for
// a success of fewer bytes, and would commit the shortened copy; so the rest
// is written until the system says why it cannot.
bool writeAll(QSaveFile &out, const QByteArray &piece)
{
    qint64 written = 0;
    while (written < piece.size()) {
        const qint64 now = out.write(piece.constData() + written, piece.size() - written);
        if (now <= 0)
            return false;
        written += now;
    }
    return true;
}

// The process's umask. The kernel tells it without changing it; where it
// does not, it is set and put back at once (the sound may play in a thread
// of its own, which the moment in between could touch).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QByteArray key = QByteArrayLiteral("Umask:");
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            bool ok = false;
            const uint mask = line.startsWith(key) ? line.mid(key.size()).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return mode_t(mask);
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The source's read, write and run bits as far as the user's umask allows,
// as a file manager's copy takes them: a source open to everyone does not
// make an installed program or launcher that anyone may change.
QFileDevice::Permissions permissionsForCopy(QFileDevice::Permissions source)
{
    const mode_t mask = currentUmask();
    struct Bit {
        QFileDevice::Permission permission;
        mode_t mode;
    };
    static constexpr Bit bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    QFileDevice::Permissions copy;
    for (const Bit &bit : bits)
        if (source.testFlag(bit.permission) && !(mask & bit.mode))
            copy |= bit.permission;
    return copy;
}

// The copy is as old as its source, to the nanosecond: the replace question
// compares the files' own dates, not the moment of the copy. Called once all
// is written, or the last piece would make the copy new again. False, with
// errno set, where the system refused.
bool keepModificationTime(const QFile &in, const QSaveFile &out)
{
    struct stat source {};
    if (::fstat(in.handle(), &source) != 0)
        return false;
    const timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
    return ::futimens(out.handle(), times) == 0;
}

struct CopyOutcome {
    std::optional<CopyProblem> problem;
    QString detail;
    bool cancelled = false;
};

CopyOutcome copyContents(QWidget *owner, QFile &in, const QString &targetPath, const QString &folder)
{
    QSaveFile out(targetPath);
    if (!out.open(QIODevice::WriteOnly))
        return {CopyProblem::TargetNotWritable, out.errorString()};
    out.setPermissions(permissionsForCopy(in.permissions()));

    Progress progress(owner, QFileInfo(in.fileName()), folder);
    const qint64 total = in.size();
    qint64 done = 0;
    if (!progress.Report(done, total))
        return {std::nullopt, {}, true};
    while (!in.atEnd()) {
        const QByteArray piece = in.read(256 * 1024);
        if (piece.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                return {CopyProblem::SourceUnreadable, in.errorString()};
            break; // the file ended sooner than it said
        }
        if (!writeAll(out, piece))
            return {CopyProblem::WriteFailed, out.errorString()};
        done += piece.size();
        if (!progress.Report(done, total))
            return {std::nullopt, {}, true};
    }
    if (!out.flush())
        return {CopyProblem::WriteFailed, out.errorString()};
    if (!keepModificationTime(in, out))
        return {CopyProblem::WriteFailed, qt_error_string()};
    if (!out.commit())
        return {CopyProblem::WriteFailed, out.errorString()};
    return {};
}

bool sameFile(const QFileInfo &a, const QFileInfo &b)
{
    return a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath();
}

} // namespace

void SetFileOperationDialogs(FileOperationDialogs newDialogs) { dialogs() = std::move(newDialogs); }

QString CopyFailureText(const CopyFailure &failure)
{
    const QString name = QFileInfo(failure.source).fileName();
    const QString why = failure.detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(failure.detail);
    switch (failure.problem) {
    case CopyProblem::SourceMissing:
        return QStringLiteral("Cannot copy %1: the file does not exist.").arg(native(failure.source));
    case CopyProblem::SourceUnreadable:
        return QStringLiteral("Cannot copy %1: the file cannot be read%2.").arg(native(failure.source), why);
    case CopyProblem::NoTargetFolder:
        if (failure.targetFolder.isEmpty())
            return QStringLiteral("Cannot copy %1: there is no folder to copy it into.").arg(name);
        return QStringLiteral("Cannot copy %1: the folder %2 does not exist.").arg(name, native(failure.targetFolder));
    case CopyProblem::TargetIsAFile:
        return QStringLiteral("Cannot copy %1: %2 is a file, not a folder.").arg(name, native(failure.targetFolder));
    case CopyProblem::SameFile:
        return QStringLiteral("Cannot copy %1: the source and the target are the same file.").arg(native(failure.source));
    case CopyProblem::TargetNotWritable:
        return QStringLiteral("Cannot copy %1: the folder %2 cannot be written to%3.")
            .arg(name, native(failure.targetFolder), why);
    case CopyProblem::WriteFailed:
        return QStringLiteral("Copying %1 into %2 failed%3. The folder was left as it was.")
            .arg(name, native(failure.targetFolder), why);
    }
    return {};
}

FileCopyResult RunFileCopy(const FileCopyRequest &request)
{
    const QFileInfo source(request.from);
    const QString &folder = request.toFolder;
    const auto failure = [&](CopyProblem problem, const QString &detail = {}) {
        return fail(request.owner, {problem, request.from, folder, detail});
    };

    if (!source.exists())
        return failure(CopyProblem::SourceMissing);
    if (folder.isEmpty() || !QFileInfo::exists(folder))
        return failure(CopyProblem::NoTargetFolder);
    if (!QFileInfo(folder).isDir())
        return failure(CopyProblem::TargetIsAFile);
    const QString targetPath = QDir(folder).filePath(source.fileName());
    const QFileInfo target(targetPath);
    if (sameFile(source, target))
        return failure(CopyProblem::SameFile);
    if (target.exists() && !askReplace(request.owner, {request.from, targetPath}))
        return FileCopyResult::Declined;

    QFile in(request.from);
    if (!in.open(QIODevice::ReadOnly))
        return failure(CopyProblem::SourceUnreadable, in.errorString());
    // The progress window and the unfinished copy are gone before an error
    // dialog speaks of them.
    const CopyOutcome outcome = copyContents(request.owner, in, targetPath, folder);
    if (outcome.problem)
        return failure(*outcome.problem, outcome.detail);
    return outcome.cancelled ? FileCopyResult::Cancelled : FileCopyResult::Copied;
}
