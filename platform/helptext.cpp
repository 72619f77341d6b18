/*
 * Reads a resource text as UTF-8, dropping one final line break so it splits into memo lines.
 */
#include "helptext.h"

#include <QFile>
#include <QtDebug>

QString ResourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("%s is missing from the resources", qPrintable(path));
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    // Otherwise splitting on '\n' would leave an empty last line in the memo.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
