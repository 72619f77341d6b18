/*
 * Finds an outside program's file and starts it detached, with no arguments, in the current
 * folder; a command that finds no file starts nothing.
 */
#include "process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString OutsideProgramPath(const QString &command, const QString &programFolder)
{
    const QDir current = QDir::current();
    QStringList candidates{QDir::cleanPath(current.absoluteFilePath(command))};
    // A bare name is looked for in the program's folder first; one with a slash, only from the
    // current folder.
    if (!command.contains(QLatin1Char('/')))
        candidates.prepend(QDir(programFolder).absoluteFilePath(command));
    for (const QString &candidate : candidates)
        if (QFileInfo(candidate).isFile())
            return candidate;
    return QString();
}

void StartOutsideProgram(const QString &command)
{
    const QString program = OutsideProgramPath(command, QCoreApplication::applicationDirPath());
    if (!program.isEmpty())
        QProcess::startDetached(program, {}, QDir::currentPath());
}
