#include "dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

FileDialogRunner &runner()
{
    static FileDialogRunner current;
    return current;
}

// The desktop the dialogs were designed for matches names without regard to
// case; so does our "*.TXT", which would otherwise hide "notes.txt" here.
QString caseBlindPattern(const QString &pattern)
{
    QString out;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

std::optional<QString> runQtDialog(const TFileDialog &settings, QWidget *parent)
{
    QFileDialog dialog(parent);
    settings.Configure(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

void SetFileDialogRunner(FileDialogRunner newRunner) { runner() = std::move(newRunner); }

QStringList TFileDialog::NameFilters() const
{
    QStringList filters;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &p : patterns)
            p = caseBlindPattern(p.trimmed());
        // Qt takes the patterns from the last parenthesis; the description
        // is shown as it stands (details hidden, see Configure).
        filters << parts.at(i) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

void TFileDialog::Configure(QFileDialog &dialog) const
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(kind_ == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(kind_ == Kind::Open && FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !OverwritePrompt);
    dialog.setDirectory(StartFolder());
    const QStringList filters = NameFilters();
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(DefaultExt);
    if (!FileName.isEmpty())
        dialog.selectFile(QFileInfo(FileName).fileName());
}

QString TFileDialog::StartFolder() const
{
    // Qt would show the top of the file system for a folder that is not
    // there; the desktop's own dialogs start in the current directory.
    if (!InitialDir.isEmpty() && QFileInfo(InitialDir).isDir())
        return InitialDir;
    return QDir::currentPath();
}

bool TFileDialog::Execute(QWidget *parent)
{
    const std::optional<QString> chosen = runner() ? runner()(*this) : runQtDialog(*this, parent);
    if (!chosen || chosen->isEmpty())
        return false;
    QFileInfo info(*chosen);
    if (info.isRelative())
        info.setFile(QDir(StartFolder()), *chosen);
    QString path = QDir::cleanPath(info.absoluteFilePath());
    if (!DefaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).isDir())
        path += QLatin1Char('.') + DefaultExt;
    FileName = QDir::toNativeSeparators(path);
    if (!NoChangeDir)
        QDir::setCurrent(QFileInfo(path).absolutePath());
    return true;
}
