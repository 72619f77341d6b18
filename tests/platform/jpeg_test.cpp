// Our JPEG reader: pictures come out as encoded; damaged data raises
// "JPEG error #%d" with libjpeg's message number instead of ending the
// process.
#include "platform/jpeg.h"

#include "testfiles.h"

#include <QImageReader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include <jerror.h>
#include <sys/resource.h>

namespace {

// The colour at the middle of each quarter of QuarteredPicture.
void ExpectQuarters(const QImage &picture)
{
    const int w = picture.width();
    const int h = picture.height();
    const struct {
        int x, y;
        QColor colour;
    } probes[] = {{w / 4, h / 4, Qt::red}, {3 * w / 4, h / 4, Qt::green}, {w / 4, 3 * h / 4, Qt::blue},
                  {3 * w / 4, 3 * h / 4, Qt::white}};
    for (const auto &p : probes) {
        const QColor got = picture.pixelColor(p.x, p.y);
        EXPECT_NEAR(got.red(), p.colour.red(), 8) << p.x << "," << p.y;
        EXPECT_NEAR(got.green(), p.colour.green(), 8) << p.x << "," << p.y;
        EXPECT_NEAR(got.blue(), p.colour.blue(), 8) << p.x << "," << p.y;
    }
}

TEST(JpegReader, DecodesColourPicturesAtTheirSize)
{
    const QImage picture = DecodeJpeg(EncodeJpeg(QuarteredPicture(64, 40)));
    ASSERT_EQ(picture.size(), QSize(64, 40));
    ExpectQuarters(picture);
}

TEST(JpegReader, DecodesGreyPicturesAsGrey)
{
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(QColor(100, 100, 100));
    const QImage picture = DecodeJpeg(EncodeJpeg(grey, true));
    ASSERT_EQ(picture.size(), QSize(16, 16));
    const QColor middle = picture.pixelColor(8, 8);
    EXPECT_NEAR(middle.red(), 100, 2);
    EXPECT_EQ(middle.red(), middle.green());
    EXPECT_EQ(middle.green(), middle.blue());
}

// `picture` as a four-ink JPEG, printed colours as print shops keep them.
// Photoshop and most others store each ink inverted (255 = no ink) and say so
// in an Adobe marker; `stored` is the colour space inside the file, plain
// inks or the YCCK transform of them.
QByteArray EncodeInkJpeg(const QImage &picture, bool adobeInverted, J_COLOR_SPACE stored)
{
    QByteArray inks;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            const int k = 255 - std::max({c.red(), c.green(), c.blue()});
            const auto ink = [k](int channel) { return k == 255 ? 0 : 255 * (255 - channel - k) / (255 - k); };
            for (int amount : {ink(c.red()), ink(c.green()), ink(c.blue()), k})
                inks.append(static_cast<char>(adobeInverted ? 255 - amount : amount));
        }
    return CompressJpeg(
        picture.width(), picture.height(), 4, JCS_CMYK,
        [&](int line) { return reinterpret_cast<JSAMPROW>(inks.data() + 4 * picture.width() * line); },
        [&](jpeg_compress_struct &cinfo) {
            jpeg_set_colorspace(&cinfo, stored);
            cinfo.write_Adobe_marker = adobeInverted ? TRUE : FALSE;
        });
}

TEST(JpegReader, DecodesFourInkPicturesInTheirColours)
{
    const struct {
        const char *kind;
        bool adobeInverted;
        J_COLOR_SPACE stored;
    } cases[] = {
        {"inverted inks, as Photoshop writes them", true, JCS_CMYK},
        {"inverted inks in YCCK", true, JCS_YCCK},
        {"plain inks without an Adobe marker", false, JCS_CMYK},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const QImage picture = DecodeJpeg(EncodeInkJpeg(QuarteredPicture(64, 40), c.adobeInverted, c.stored));
        ASSERT_EQ(picture.size(), QSize(64, 40));
        ExpectQuarters(picture);
    }
}

// The position of the byte after a marker's two bytes, or -1.
qsizetype afterMarker(const QByteArray &jpeg, unsigned char marker)
{
    const qsizetype at = jpeg.indexOf(QByteArray("\xFF") + static_cast<char>(marker));
    return at < 0 ? -1 : at + 2;
}

TEST(JpegReader, DamagedDataRaisesTheLibraryMessageNumber)
{
    const QByteArray good = EncodeJpeg(QuarteredPicture(32, 32));
    const struct {
        const char *damage;
        std::function<QByteArray(QByteArray)> make;
        int messageNumber;
    } cases[] = {
        {"empty file", [](QByteArray) { return QByteArray(); }, JERR_INPUT_EMPTY},
        {"not a JPEG at all", [](QByteArray) { return QByteArray("BM this is no JPEG"); }, JERR_NO_SOI},
        {"cut after the start marker", [](QByteArray j) { return j.left(2); }, JERR_NO_IMAGE},
        {"frame header with a bad sample precision",
         [](QByteArray j) {
             j[afterMarker(j, 0xC0) + 2] = 7;
             return j;
         },
         JERR_BAD_PRECISION},
        {"frame header of zero width",
         [](QByteArray j) {
             j[afterMarker(j, 0xC0) + 5] = 0;
             j[afterMarker(j, 0xC0) + 6] = 0;
             return j;
         },
         JERR_EMPTY_IMAGE},
    };
    for (const auto &c : cases) {
        try {
            DecodeJpeg(c.make(good));
            ADD_FAILURE() << c.damage << ": decoded";
        } catch (const EJPEG &error) {
            EXPECT_EQ(error.MessageNumber(), c.messageNumber) << c.damage;
            EXPECT_EQ(error.Message(), QStringLiteral("JPEG error #") + QString::number(c.messageNumber)) << c.damage;
        }
    }
}

TEST(JpegReader, AFileCutShortInItsPictureDataShowsWhatCouldBeDecoded)
{
    const QByteArray good = EncodeJpeg(QuarteredPicture(64, 64));
    const qsizetype scan = afterMarker(good, 0xDA);
    ASSERT_GT(scan, 0);
    const QImage picture = DecodeJpeg(good.left(scan + (good.size() - scan) / 2));
    ASSERT_EQ(picture.size(), QSize(64, 64));
    const QColor topLeft = picture.pixelColor(16, 16);
    EXPECT_NEAR(topLeft.red(), 255, 8);
    EXPECT_NEAR(topLeft.blue(), 0, 8);
}

// The size a header claims is looked at before anything is decoded: a
// picture whose 32-bit pixels would exceed Qt's image allocation limit is
// refused with the platform's message for a failed allocation.
class JpegSizeLimit : public ::testing::Test {
protected:
    void TearDown() override { QImageReader::setAllocationLimit(limit); }
    const int limit = QImageReader::allocationLimit();
};

TEST_F(JpegSizeLimit, PicturesBeyondTheImageAllocationLimitAreOutOfMemory)
{
    const struct {
        int limitMB;
        int width, height;
        bool fits;
    } cases[] = {
        {1, 512, 512, true}, // 1 MB of pixels exactly
        {1, 512, 513, false},
        {1, 65500, 4, true}, // wide pictures count their pixels alike
        {1, 65500, 5, false},
        {limit, 30000, 30000, false},
        {limit, 65500, 65500, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " within " << c.limitMB << " MB");
        QImageReader::setAllocationLimit(c.limitMB);
        const QByteArray claiming = JpegClaimingSize(c.width, c.height);
        if (c.fits) {
            EXPECT_EQ(DecodeJpeg(claiming).size(), QSize(c.width, c.height));
            continue;
        }
        try {
            DecodeJpeg(claiming);
            ADD_FAILURE() << "decoded";
        } catch (const Exception &error) {
            EXPECT_EQ(error.Message(), "Out of memory");
        }
    }
}

// With no limit, or one the machine cannot keep, an allocation may still
// fail: libjpeg's own buffers of a progressive file, or the picture itself.
// Each is reported as the same failed allocation. Run in a child whose
// address space is capped, so that nothing else goes short.
TEST_F(JpegSizeLimit, AnAllocationThatFailsAnywayIsOutOfMemory)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool progressive : {true, false}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const QByteArray claiming = JpegClaimingSize(30000, 30000, progressive);
        EXPECT_EXIT(
            {
                QImageReader::setAllocationLimit(0); // no limit
                rlimit cap;
                getrlimit(RLIMIT_AS, &cap);
                cap.rlim_cur = 2048ull << 20;
                setrlimit(RLIMIT_AS, &cap);
                try {
                    DecodeJpeg(claiming);
                } catch (const Exception &error) {
                    std::fprintf(stderr, "%s\n", error.what());
                    std::exit(0);
                }
                std::exit(1);
            },
            ::testing::ExitedWithCode(0), "Out of memory");
    }
}

} // namespace
