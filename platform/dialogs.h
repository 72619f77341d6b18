#pragma once
// The open and save dialogs of the windows. Each command sets the dialog's
// folder, filter, default extension and name anew, then runs it; Qt's own
// (non-native) file dialog is used so that it looks and behaves the same on
// every desktop.
//
// As on the desktop the program was designed for, a dialog that is not told
// to keep it leaves the process's current directory in the folder of the file
// chosen: later commands build their paths from there.
#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

class TFileDialog {
public:
    enum class Kind { Open, Save };

    // The folder the dialog starts in; where it does not exist, the dialog
    // starts in the current directory.
    QString InitialDir;
    // Entries of a description and a pattern, separated by vertical bars:
    // "Textdateien (*.TXT)|*.TXT". Patterns match in either case, and a
    // three-letter extension also takes longer ones that begin with it:
    // "*.HTM" lists "page.html", but not "page.htm.bak".
    QString Filter;
    // Appended with a dot to a chosen name that has no extension.
    QString DefaultExt;
    // Pre-set name; after Execute the full path chosen.
    QString FileName;
    // Ask before an existing file is replaced (save dialogs).
    bool OverwritePrompt = false;
    // Keep the process's current directory where it was.
    bool NoChangeDir = false;
    // Accept only the name of an existing file (open dialogs). Off by
    // default: a typed name that does not exist is handed to the command,
    // whose open then fails with its own message.
    bool FileMustExist = false;

    Kind kind() const { return kind_; }

    // Runs the dialog. On OK: FileName is the chosen path (with the default
    // extension added where it had none), the current directory moves to its
    // folder unless NoChangeDir, and the result is true.
    bool Execute(QWidget *parent = nullptr);

    // The filter as Qt's name filters, one per entry.
    QStringList NameFilters() const;
    // Sets up a Qt dialog with this dialog's settings.
    void Configure(QFileDialog &dialog) const;
    // The folder the dialog shows first: InitialDir, or the current
    // directory where InitialDir is not an existing folder.
    QString StartFolder() const;

protected:
    explicit TFileDialog(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
};

class TOpenDialog : public TFileDialog {
public:
    TOpenDialog() : TFileDialog(Kind::Open) {}
};

class TSaveDialog : public TFileDialog {
public:
    TSaveDialog() : TFileDialog(Kind::Save) {}
};

// Tests answer dialogs without a user: the runner sees the dialog as set up
// and returns the path chosen, or nothing for Cancel. An empty runner
// restores the real dialog.
using FileDialogRunner = std::function<std::optional<QString>(const TFileDialog &)>;
void SetFileDialogRunner(FileDialogRunner runner);
