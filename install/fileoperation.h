#pragma once
// The copy of one file into a folder, done the way a desktop's file manager
// does it for the user: it shows its own progress, asks before it replaces a
// file, and reports what went wrong in its own dialog. The program that asks
// for the copy needs to look at nothing; the result is there for those who
// want it.
//
// The copy is written to a temporary file beside the target and renamed into
// place only once it is complete and on disk, so a copy that fails or is
// cancelled half-way leaves the old target, or none, never a broken file
// under the target's name. The copy keeps the source's modification time
// and its permissions as far as the umask allows: a copied program stays
// runnable, a copied launcher stays trusted.
#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

struct FileCopyRequest {
    QWidget *owner = nullptr; // the window the dialogs belong to
    QString from;             // the file to copy
    QString toFolder;         // the folder it goes into, under its own name
};

enum class FileCopyResult {
    Copied,
    Declined,  // the target existed and the user kept it
    Cancelled, // the user stopped the copy in the progress window
    Failed,    // reported in the error dialog
};

FileCopyResult RunFileCopy(const FileCopyRequest &request);

enum class CopyProblem {
    SourceMissing,
    SourceUnreadable,
    NoTargetFolder,    // none given, or it does not exist
    TargetIsAFile,     // a file has the target folder's name
    SameFile,          // the target is the source itself
    TargetNotWritable, // the folder refuses the new file
    WriteFailed,       // writing stopped half-way: a full disk, an I/O error
};

struct CopyFailure {
    CopyProblem problem;
    QString source;
    QString targetFolder;
    QString detail; // the system's own words, where it gave some
};

// The error dialog's message.
QString CopyFailureText(const CopyFailure &failure);

struct ReplaceQuestion {
    QString source;
    QString target;
};

// The user's side of the dialogs. Every empty member stands for the real
// dialog; tests answer them instead.
struct FileOperationDialogs {
    // True: replace the existing target.
    std::function<bool(const ReplaceQuestion &)> confirmReplace;
    std::function<void(const CopyFailure &)> reportError;
    // Told before the first and after every further piece of the copy;
    // false stops it, as the progress window's Cancel does.
    std::function<bool(qint64 done, qint64 total)> progress;
};
void SetFileOperationDialogs(FileOperationDialogs dialogs);
