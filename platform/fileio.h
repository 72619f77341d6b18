#pragma once
// Whole files read and written with the platform's file errors. A write goes
// to a temporary file in the target folder that is renamed into place once
// complete, so a failed save never leaves a truncated or emptied file behind.
#include "exceptions.h"

#include <QByteArray>
#include <QString>

// The file's whole content. Raises EInOutError "Cannot open file %s" when it
// cannot be opened for reading (missing, no permission, a folder), and
// "Stream read error" when reading fails half-way.
QByteArray ReadWholeFile(const QString &path);

// Replaces the file's content, or creates it. Raises EInOutError
// "Cannot create file %s" when the target cannot be written (a read-only
// folder or file, a name that is a folder), and "Stream write error" when
// writing or the final rename fails; the old file then stays as it was.
void WriteWholeFile(const QString &path, const QByteArray &content);
