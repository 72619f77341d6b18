/*
 * Loads a picture file, the format picked by its lowercased suffix, and refuses an unknown suffix
 * before the file is read. JPEG data goes to DecodeJpeg; bitmaps and icons go through Qt's
 * readers, which first check the header's claimed size against FitsImageAllocationLimit, the limit
 * the JPEG reader keeps too.
 */
#include "picture.h"

#include "fileio.h"
#include "jpeg.h"
#include "sysutils.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {

enum class PictureFormat { Unknown, Jpeg, Bitmap, Icon };

PictureFormat formatOf(const QString &extension)
{
    const QString ext = extension.toLower();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return PictureFormat::Jpeg;
    if (ext == QLatin1String("bmp"))
        return PictureFormat::Bitmap;
    if (ext == QLatin1String("ico"))
        return PictureFormat::Icon;
    return PictureFormat::Unknown;
}

QImage readWithQt(const QByteArray &data, const char *format, const QString &invalidMessage)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Qt's reader refuses a picture beyond the limit as if it were damaged;
    // the user is told what it is.
    const QSize claimed = reader.size();
    // An invalid size, when the reader can tell none from the header, leaves the verdict to
    // read().
    if (claimed.isValid() && !FitsImageAllocationLimit(claimed))
        throw EOutOfMemory();
    const QImage picture = reader.read();
    if (picture.isNull())
        throw EInvalidGraphic(invalidMessage);
    // A null result here means the converted copy could not be allocated.
    const QImage shown = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                           : QImage::Format_RGB32);
    if (shown.isNull())
        throw EOutOfMemory();
    return shown;
}

QImage decode(PictureFormat format, const QByteArray &data)
{
    switch (format) {
    case PictureFormat::Jpeg:
        return DecodeJpeg(data);
    case PictureFormat::Bitmap:
        return readWithQt(data, "BMP", QStringLiteral("Bitmap image is not valid"));
    case PictureFormat::Icon:
        return readWithQt(data, "ICO", QStringLiteral("Icon image is not valid"));
    case PictureFormat::Unknown:
        break;
    }
    // Reached only for Unknown, which LoadPictureFromFile refuses before calling; the result is a
    // null image.
    return {};
}

} // namespace

bool FitsImageAllocationLimit(QSize size)
{
    const qint64 limitMB = QImageReader::allocationLimit();
    // Counted in 64 bits at 4 bytes a pixel: with a 256 MB limit (268,435,456 bytes), 8192 by 8192
    // pixels fit exactly, and one more row does not.
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    return limitMB <= 0 || bytes <= limitMB * 1024 * 1024;
}

QImage LoadPictureFromFile(const QString &path)
{
    // The extension is what a name ends with after its last dot, as the
    // registered formats see it: "a.tar.jpg" is a JPEG, "README" has none.
    const QString extension = QFileInfo(path).suffix();
    const PictureFormat format = formatOf(extension);
    if (format == PictureFormat::Unknown)
        throw EInvalidGraphic(Format(QStringLiteral("Unknown picture file extension (.%s)"), {extension}));

    return decode(format, ReadWholeFile(path));
}
