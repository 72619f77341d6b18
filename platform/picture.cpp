#include "picture.h"

#include "fileio.h"
#include "jpeg.h"
#include "sysutils.h"

#include <QFileInfo>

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
    QImage picture;
    if (!picture.loadFromData(data, format))
        throw EInvalidGraphic(invalidMessage);
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
}

} // namespace

QImage LoadPictureFromFile(const QString &path)
{
    // The extension is what a name ends with after its last dot, as the
    // registered formats see it: "a.tar.jpg" is a JPEG, "README" has none.
    const QString extension = QFileInfo(path).suffix();
    const PictureFormat format = formatOf(extension);
    if (format == PictureFormat::Unknown)
        throw EInvalidGraphic(Format(QStringLiteral("Unknown picture file extension (.%s)"), {extension}));

    const QByteArray data = ReadWholeFile(path);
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
    return {};
}
