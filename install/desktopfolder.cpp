/*
 * Finds the desktop folder in three steps: the last XDG_DESKTOP_DIR line of user-dirs.dirs in the
 * config folder, then the environment variable of that name, then ~/Desktop where it exists. The
 * file's value is unquoted and unescaped, and its $HOME prefix expanded; a value that is not
 * absolute is dropped.
 */
#include "desktopfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

namespace {

const QString desktopKey = QStringLiteral("XDG_DESKTOP_DIR");

QString configFolder()
{
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset or relative XDG_CONFIG_HOME falls back to ~/.config.
    return QDir::isAbsolutePath(configured) ? configured : QDir::homePath() + QStringLiteral("/.config");
}

// A value of user-dirs.dirs: a double-quoted path that is either absolute or
// starts with $HOME, with \ escaping the characters the shell would take.
std::optional<QString> userDirsPath(QString value)
{
    value = value.trimmed();
    if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"')))
        return std::nullopt;
    value = value.mid(1, value.size() - 2);
    QString path;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == QLatin1Char('\\') && i + 1 < value.size())
            ++i;
        path += value.at(i);
    }
    const QString home = QStringLiteral("$HOME");
    // "$HOMEX" does not match, stays relative and is rejected.
    if (path == home || path.startsWith(home + QLatin1Char('/')))
        path = QDir::homePath() + path.mid(home.size());
    if (!QDir::isAbsolutePath(path))
        return std::nullopt;
    return QDir::cleanPath(path);
}

std::optional<QString> desktopFromUserDirs()
{
    QFile file(configFolder() + QStringLiteral("/user-dirs.dirs"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    std::optional<QString> found;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line beginning with '=' is skipped; a later invalid value replaces an earlier valid
        // one with nothing.
        if (equals > 0 && line.left(equals).trimmed() == desktopKey)
            found = userDirsPath(line.mid(equals + 1)); // the last setting counts, as in the shell
    }
    return found;
}

} // namespace

QString GetDesktopPath()
{
    if (const std::optional<QString> set = desktopFromUserDirs())
        return *set;
    const QString fromEnvironment = qEnvironmentVariable("XDG_DESKTOP_DIR");
    if (QDir::isAbsolutePath(fromEnvironment))
        return QDir::cleanPath(fromEnvironment);
    const QString usual = QDir::homePath() + QStringLiteral("/Desktop");
    return QFileInfo(usual).isDir() ? usual : QString();
}
