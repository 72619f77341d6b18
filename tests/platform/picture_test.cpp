// Pictures loaded by extension: which formats are registered, and the
// errors for files that cannot be loaded.
#include "platform/picture.h"

#include "platform/exceptions.h"
#include "testfiles.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <jerror.h>

namespace {

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override { OpenToEveryone(folder.path()); }
    QString path(const QString &name) const { return folder.filePath(name); }

    // The picture saved by Qt in `format`.
    static QByteArray saved(const QImage &picture, const char *format)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, format);
        return bytes;
    }

    // The message of the error loading raises, or "" when it loads.
    QString errorOf(const QString &name)
    {
        try {
            LoadPictureFromFile(path(name));
        } catch (const Exception &error) {
            return error.Message();
        }
        return {};
    }

    ScratchFolder folder;
};

TEST_F(PictureFiles, RegisteredExtensionsLoadInAnyCase)
{
    const QImage picture = QuarteredPicture(20, 12);
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"a.jpg", EncodeJpeg(picture)},  {"b.JPG", EncodeJpeg(picture)}, {"c.jpeg", EncodeJpeg(picture)},
        {"d.JPEG", EncodeJpeg(picture)}, {"e.bmp", saved(picture, "BMP")}, {"f.BMP", saved(picture, "BMP")},
        {"g.ico", saved(picture, "ICO")},
    };
    for (const auto &c : cases) {
        folder.write(c.name, c.bytes);
        const QImage loaded = LoadPictureFromFile(path(c.name));
        EXPECT_EQ(loaded.size(), QSize(20, 12)) << c.name;
        EXPECT_NEAR(loaded.pixelColor(15, 2).green(), 255, 8) << c.name;
    }
}

TEST_F(PictureFiles, FilesThatCannotBeLoadedGiveTheirFormatsErrors)
{
    const QByteArray jpeg = EncodeJpeg(QuarteredPicture(8, 8));
    folder.write("locked.jpg", jpeg);
    LockFile(path("locked.jpg"));
    const struct {
        const char *name;
        QByteArray bytes; // written unless empty
        QString message;
    } cases[] = {
        {"photo.png", saved(QuarteredPicture(8, 8), "PNG"), "Unknown picture file extension (.png)"},
        {"drawing.wmf", "metafile", "Unknown picture file extension (.wmf)"},
        {"README", "text", "Unknown picture file extension (.)"},
        {"missing.png", "", "Unknown picture file extension (.png)"}, // the extension is looked at first
        {"missing.jpg", "", "Cannot open file " + path("missing.jpg")},
        {"locked.jpg", "", "Cannot open file " + path("locked.jpg")},
        {"damaged.jpg", "\xFF\xD8", "JPEG error #" + QString::number(JERR_NO_IMAGE)},
        {"text.bmp", "not a bitmap", "Bitmap image is not valid"},
        {"text.ico", "not an icon", "Icon image is not valid"},
        {"huge.jpg", JpegClaimingSize(30000, 30000), "Out of memory"},
        {"huge.bmp", BitmapClaimingSize(9000, 9000), "Out of memory"},
    };
    for (const auto &c : cases) {
        if (!c.bytes.isEmpty()) {
            folder.write(c.name, c.bytes);
        }
        AsOrdinaryUser ordinary;
        EXPECT_EQ(errorOf(c.name), c.message) << c.name;
    }
}

// One limit for every reader: Qt's image allocation limit, which start-up
// sets to 256 MB of 32-bit pixels, so that photographs of today's cameras
// open while a header claiming more is refused before anything is decoded.
TEST(PictureSizeLimit, PhotographsFitAndLargerClaimsDoNot)
{
    const struct {
        QSize size;
        bool fits;
    } cases[] = {
        {{9504, 6336}, true}, // a 61-megapixel photograph
        {{8192, 8192}, true}, // 256 MB exactly
        {{8192, 8193}, false},
        {{30000, 30000}, false},
        {{65535, 65535}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FitsImageAllocationLimit(c.size), c.fits) << c.size.width() << " x " << c.size.height();
}

} // namespace
