#pragma once
// Pictures loaded from files, the format chosen by the file's extension as
// the platform registers them: JPEG ("jpg", "jpeg") through our libjpeg
// reader, bitmaps ("bmp") and icons ("ico") through Qt's image readers.
// Metafiles ("wmf", "emf") have no reader on this platform and count as
// unknown.
#include "exceptions.h"

#include <QImage>
#include <QString>

// A picture file that no registered format claims, or whose content its
// format's reader rejects.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// Loads the picture at `path`. Raises, before anything is read,
// "Unknown picture file extension (.%s)"; then "Cannot open file %s" when the
// file cannot be read; then the format's own error for a damaged file
// ("JPEG error #%d", "Bitmap image is not valid", "Icon image is not valid").
QImage LoadPictureFromFile(const QString &path);
