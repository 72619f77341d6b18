#pragma once
// Pictures loaded from files, the format chosen by the file's extension as
// the platform registers them: JPEG ("jpg", "jpeg") through our libjpeg
// reader, bitmaps ("bmp") and icons ("ico") through Qt's image readers.
// Metafiles ("wmf", "emf") have no reader on this platform and count as
// unknown.
#include "exceptions.h"

#include <QImage>
#include <QSize>
#include <QString>

// A picture file that no registered format claims, or whose content its
// format's reader rejects.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// Whether a picture of `size` may be decoded: its 32-bit pixels must stay
// within Qt's image allocation limit (QImageReader::allocationLimit), the one
// limit that our JPEG reader and Qt's own readers keep. A limit of 0 means
// none.
bool FitsImageAllocationLimit(QSize size);

// Loads the picture at `path`. Raises, before anything is read,
// "Unknown picture file extension (.%s)"; then "Cannot open file %s" when the
// file cannot be read; "Out of memory" when the size its header claims is
// beyond the allocation limit (memory that runs out all the same raises
// std::bad_alloc, which the error box shows alike); then the format's own
// error for a damaged file ("JPEG error #%d", "Bitmap image is not valid",
// "Icon image is not valid").
QImage LoadPictureFromFile(const QString &path);
