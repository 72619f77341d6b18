#pragma once
// Fixture files for the tests of the file commands, made by the tests
// themselves in scratch folders: JPEG pictures encoded with libjpeg's
// compressor, and folders and files with the permissions a test needs.
#include "scratchfolder.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <jpeglib.h>

// Rows of samples as a JPEG file's bytes: `row` gives each line's samples,
// `setUp` changes the compressor's defaults where a test wants other ones.
inline QByteArray CompressJpeg(int width, int height, int components, J_COLOR_SPACE space,
                               const std::function<JSAMPROW(int line)> &row,
                               const std::function<void(jpeg_compress_struct &)> &setUp = {})
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    if (setUp)
        setUp(cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW samples = row(static_cast<int>(cinfo.next_scanline));
        jpeg_write_scanlines(&cinfo, &samples, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

// `picture` as a JPEG file's bytes: a colour JPEG, or a one-channel grey one.
inline QByteArray EncodeJpeg(const QImage &picture, bool grey = false)
{
    const QImage rows = picture.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    return CompressJpeg(rows.width(), rows.height(), grey ? 1 : 3, grey ? JCS_GRAYSCALE : JCS_RGB,
                        [&rows](int line) { return const_cast<JSAMPROW>(rows.constScanLine(line)); });
}

// A small JPEG whose frame header claims `width` x `height` pixels, as a
// damaged or hostile file may: under a kilobyte that would decode into
// gigabytes. `progressive` writes a progressive file, which libjpeg decodes
// through whole-picture buffers of its own.
inline QByteArray JpegClaimingSize(int width, int height, bool progressive = false)
{
    QImage picture(16, 16, QImage::Format_RGB888);
    picture.fill(Qt::gray);
    QByteArray jpeg = CompressJpeg(
        16, 16, 3, JCS_RGB, [&picture](int line) { return const_cast<JSAMPROW>(picture.constScanLine(line)); },
        [progressive](jpeg_compress_struct &cinfo) {
            if (progressive)
                jpeg_simple_progression(&cinfo);
        });
    // The frame header follows its marker: length (2 bytes), precision (1),
    // height (2), width (2), big-endian.
    const qsizetype frame = jpeg.indexOf(progressive ? "\xFF\xC2" : "\xFF\xC0") + 2;
    jpeg[frame + 3] = static_cast<char>(height >> 8);
    jpeg[frame + 4] = static_cast<char>(height & 0xFF);
    jpeg[frame + 5] = static_cast<char>(width >> 8);
    jpeg[frame + 6] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// A bitmap file of a few pixels whose header claims `width` x `height`.
inline QByteArray BitmapClaimingSize(int width, int height)
{
    QByteArray bitmap("BM", 2);
    const auto little = [&bitmap](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bitmap.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    little(14 + 40 + 16, 4); // file size
    little(0, 4);
    little(14 + 40, 4); // where the pixels start
    little(40, 4);      // the info header's size
    little(static_cast<quint32>(width), 4);
    little(static_cast<quint32>(height), 4);
    little(1, 2);  // planes
    little(32, 2); // bits per pixel
    little(0, 4);  // no compression
    little(16, 4);
    little(2835, 4);
    little(2835, 4);
    little(0, 4);
    little(0, 4);
    bitmap.append(16, '\x40');
    return bitmap;
}

// A picture with a colour in each quarter, so a decoded picture shows
// whether its rows and colours came out right.
inline QImage QuarteredPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, y < height / 2 ? (x < width / 2 ? 0xffff0000 : 0xff00ff00)
                                                  : (x < width / 2 ? 0xff0000ff : 0xffffffff));
    return picture;
}

// A folder everyone may enter and read, that only its owner may write to;
// a scratch folder starts as its owner's alone.
inline void OpenToEveryone(const QString &folder)
{
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup);
}

// A folder everyone may enter and read but nobody may write to. The group
// counts too: root acting as an ordinary user keeps root's group.
inline void MakeReadOnlyFolder(const QString &folder)
{
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

// A file or folder everyone may read and write (and enter, for a folder).
inline void MakeWritableByEveryone(const QString &path)
{
    QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                   | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    if (QFileInfo(path).isDir())
        all |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QFile::setPermissions(path, all);
}

// A file nobody but root may read.
inline void LockFile(const QString &file) { QFile::setPermissions(file, QFileDevice::Permissions()); }
