#pragma once
// Whole files read and written with the platform's file errors. A write goes
// to a temporary file in the target folder that is renamed into place once
// complete, so a failed save never leaves a truncated or emptied file behind.
// Where the folder refuses new files but the file itself may be written, the
// file is overwritten in place, as the desktop's own save does: the room for
// the new text is taken before the old text is touched, so a full disk leaves
// it whole, but a program stopped while it writes there leaves the file cut.
#include "exceptions.h"

#include <QByteArray>
#include <QString>

// The file's whole content. Raises EInOutError "Cannot open file %s" when it
// cannot be opened for reading (missing, no permission, a folder), and
// "Stream read error" when reading fails half-way.
QByteArray ReadWholeFile(const QString &path);

// Replaces the file's content, or creates it. Raises EInOutError
// "Cannot create file %s" when the target cannot be written (a read-only
// file, a new file in a read-only folder, a name that is a folder),
// "Cannot save <path>: the disk is full" when the disk (or the user's quota)
// has no room for the new text, and "Stream write error" when writing or the
// final rename fails otherwise. The old file then stays as it was, unless an
// in-place overwrite failed after it had begun.
void WriteWholeFile(const QString &path, const QByteArray &content);
