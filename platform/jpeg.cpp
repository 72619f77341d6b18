#include "jpeg.h"

#include "picture.h"
#include "sysutils.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jerror.h>
#include <jpeglib.h>

namespace {

// libjpeg calls error_exit on a fatal fault and expects it not to return.
// C++ exceptions must not pass through the C library, so we jump back to
// the decoder below, which raises the error once libjpeg is out of the way.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf resume;
    int messageNumber;
};

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    auto *manager = reinterpret_cast<ErrorManager *>(cinfo->err);
    manager->messageNumber = cinfo->err->msg_code;
    std::longjmp(manager->resume, 1);
}

void ignoreMessage(j_common_ptr, int) {}
void ignoreOutput(j_common_ptr) {}

// A row of four-ink pixels (cyan, magenta, yellow, black) turned in place
// into the RGB colours they print. Photoshop and most programs after it
// store every ink inverted and mark their files with an Adobe marker.
void inksToRgb(JSAMPROW row, JDIMENSION width, bool inverted)
{
    auto *pixels = reinterpret_cast<QRgb *>(row);
    for (JDIMENSION x = 0; x < width; ++x) {
        const JSAMPLE *ink = row + 4 * x;
        // How much light each ink lets through, 255 for none of it.
        const auto light = [inverted](JSAMPLE amount) { return inverted ? int(amount) : 255 - int(amount); };
        const int black = light(ink[3]);
        pixels[x] = qRgb(light(ink[0]) * black / 255, light(ink[1]) * black / 255, light(ink[2]) * black / 255);
    }
}

constexpr int kNoMemory = -1;

// Decodes into `picture` and returns 0, or libjpeg's message number of the
// fault (kNoMemory when the picture is beyond the allocation limit or too
// large to hold). Between setjmp and the jump back no object with a
// destructor may be created here: the jump would skip it.
int decode(const unsigned char *data, unsigned long size, QImage &picture)
{
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = errorExit;
    errors.pub.emit_message = ignoreMessage;
    errors.pub.output_message = ignoreOutput;
    errors.messageNumber = 0;

    if (setjmp(errors.resume)) {
        jpeg_destroy_decompress(&cinfo);
        return errors.messageNumber;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    // A file of a few bytes may claim gigabytes of pixels: the size is
    // checked before libjpeg or we allocate anything for them.
    if (!FitsImageAllocationLimit(QSize(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)))) {
        jpeg_destroy_decompress(&cinfo);
        return kNoMemory;
    }
    const bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    // libjpeg turns no four-ink picture into RGB: it hands out the inks,
    // which we turn into colours row by row.
    const bool inks = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = grey ? JCS_GRAYSCALE : inks ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);

    // Assigned, not constructed here: the temporary is gone before libjpeg
    // runs again.
    picture = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                     grey ? QImage::Format_Grayscale8 : inks ? QImage::Format_RGB32 : QImage::Format_RGB888);
    if (picture.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return kNoMemory;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = picture.scanLine(static_cast<int>(cinfo.output_scanline));
        if (jpeg_read_scanlines(&cinfo, &row, 1) == 1 && inks)
            inksToRgb(row, cinfo.output_width, cinfo.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return 0;
}

} // namespace

EJPEG::EJPEG(int messageNumber)
    : Exception(Format(QStringLiteral("JPEG error #%d"), {messageNumber})), messageNumber_(messageNumber)
{
}

QImage DecodeJpeg(const QByteArray &data)
{
    QImage picture;
    const int fault = decode(reinterpret_cast<const unsigned char *>(data.constData()),
                             static_cast<unsigned long>(data.size()), picture);
    // libjpeg's own buffers that could not be had are the same failed
    // allocation as ours.
    if (fault == kNoMemory || fault == JERR_OUT_OF_MEMORY)
        throw EOutOfMemory();
    if (fault != 0)
        throw EJPEG(fault);
    QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    if (shown.isNull())
        throw EOutOfMemory();
    return shown;
}
