#include "dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace {

FileDialogRunner &runner()
{
    static FileDialogRunner current;
    return current;
}

// A dot and three letters at the end.
bool hasThreeLetterExtension(const QString &pattern)
{
    const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || pattern.size() - dot - 1 != 3)
        return false;
    for (qsizetype i = dot + 1; i < pattern.size(); ++i)
        if (!pattern.at(i).isLetter())
            return false;
    return true;
}

// Whether a file's extension is one a three-letter pattern extension stands
// for: the desktop the dialogs were designed for matched the three-letter
// short names of files, so "htm" stands for "html" too. "jpeg", the long form
// of "jpg", counts as well: the picture dialog lists every picture the viewer
// reads.
bool extensionMatches(const QString &extension, const QString &threeLetters)
{
    return extension.startsWith(threeLetters, Qt::CaseInsensitive)
           || (threeLetters.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0
               && extension.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0);
}

// Whether a pattern of a filter matches a file name: case does not count,
// and a pattern whose extension has three letters also matches the longer
// extensions it stands for. Only a name's last extension counts.
bool matchesPattern(const QString &fileName, const QString &pattern)
{
    const auto matches = [](const QString &wildcard, const QString &text) {
        return QRegularExpression::fromWildcard(wildcard, Qt::CaseInsensitive).match(text).hasMatch();
    };
    if (!hasThreeLetterExtension(pattern))
        return matches(pattern, fileName);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype patternDot = pattern.size() - 4;
    return dot >= 0 && extensionMatches(fileName.mid(dot + 1), pattern.mid(patternDot + 1))
           && matches(pattern.left(patternDot), fileName.left(dot));
}

// Qt's file list hides what its name filters do not match, and matches in
// the case of the pattern. Each pattern goes to it as a broad glob that
// matches either case and, for a three-letter extension, anything after its
// first two letters; the list's proxy then keeps only the names the pattern
// itself matches.
QString broadGlob(const QString &pattern)
{
    const bool threeLetters = hasThreeLetterExtension(pattern);
    QString out;
    for (const QChar c : threeLetters ? pattern.chopped(1) : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
        else
            out += c;
    }
    return threeLetters ? out + QLatin1Char('*') : out; // "*.HTM" -> "*.[Hh][Tt]*"
}

// An entry of a filter: its description and its patterns, which are
// separated by semicolons.
struct FilterEntry {
    QString description;
    QStringList patterns;
};

QList<FilterEntry> filterEntries(const QString &filter)
{
    QList<FilterEntry> entries;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        FilterEntry entry{parts.at(i), parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)};
        for (QString &pattern : entry.patterns)
            pattern = pattern.trimmed();
        entries << entry;
    }
    return entries;
}

// The dialog's file list: keeps the folders, and the files that a pattern of
// the chosen filter matches. The chosen filter is read from the file system
// model, where the dialog sets its broad globs.
class PatternProxy : public QSortFilterProxyModel {
public:
    PatternProxy(QHash<QString, QString> patternOfGlob, QObject *parent)
        : QSortFilterProxyModel(parent), patternOfGlob_(std::move(patternOfGlob))
    {
    }
    // The file system model sorts folders before files; the list keeps its
    // order.
    void sort(int column, Qt::SortOrder order) override { sourceModel()->sort(column, order); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        const QModelIndex index = files->index(row, 0, parent);
        if (files->isDir(index) || files->nameFilters().isEmpty())
            return true;
        const QString name = files->fileName(index);
        for (const QString &glob : files->nameFilters()) {
            const auto pattern = patternOfGlob_.constFind(glob);
            if (matchesPattern(name, pattern != patternOfGlob_.cend() ? *pattern : glob))
                return true;
        }
        return false;
    }

private:
    QHash<QString, QString> patternOfGlob_;
};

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
    for (const FilterEntry &entry : filterEntries(Filter)) {
        QStringList globs;
        for (const QString &pattern : entry.patterns)
            globs << broadGlob(pattern);
        // Qt takes the patterns from the last parenthesis; the description
        // is shown as it stands (details hidden, see Configure).
        filters << entry.description + QStringLiteral(" (") + globs.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

void TFileDialog::Configure(QFileDialog &dialog) const
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QHash<QString, QString> patternOfGlob;
    for (const FilterEntry &entry : filterEntries(Filter))
        for (const QString &pattern : entry.patterns)
            patternOfGlob.insert(broadGlob(pattern), pattern);
    dialog.setProxyModel(new PatternProxy(std::move(patternOfGlob), &dialog));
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
