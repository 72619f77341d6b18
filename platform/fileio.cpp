#include "fileio.h"

#include "sysutils.h"

#include <QFile>
#include <QSaveFile>

QByteArray ReadWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(Format(QStringLiteral("Cannot open file %s"), {path}));
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Stream read error"));
    return content;
}

void WriteWholeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw EInOutError(Format(QStringLiteral("Cannot create file %s"), {path}));
    // A short write is remembered by QSaveFile and makes commit() discard
    // the temporary file.
    file.write(content);
    if (!file.commit())
        throw EInOutError(QStringLiteral("Stream write error"));
}
