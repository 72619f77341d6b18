#include "textfile.h"

#include "fileio.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

// Windows-1252 differs from Latin-1 in 0x80..0x9F only. The five bytes the
// code page leaves undefined stand for the C1 controls of the same number,
// as Windows itself converts them, so every byte reads and writes back
// unchanged.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Windows-1252 byte of a character, or -1 where the code page has none.
int windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

} // namespace

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        lines << text.mid(start, end - start);
        if (end < size && text.at(end) == QLatin1Char('\r'))
            ++end;
        if (end < size && text.at(end) == QLatin1Char('\n'))
            ++end;
        start = end;
    }
    return lines;
}

QString JoinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}

QString DecodeText(const QByteArray &bytes, TextFormat *format)
{
    const bool bom = bytes.startsWith(kUtf8Bom);
    // Stateless: a sequence cut short at the end of the file is an error too.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bom ? bytes.mid(kUtf8Bom.size()) : bytes);
    if (!utf8.hasError()) {
        *format = {TextEncoding::Utf8, bom};
        return text;
    }
    text.clear();
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text += QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
    }
    *format = {TextEncoding::Windows1252, false};
    return text;
}

bool FitsWindows1252(const QString &text)
{
    for (const QChar c : text)
        if (windows1252Byte(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray EncodeText(const QString &text, TextFormat &format)
{
    if (format.Encoding == TextEncoding::Windows1252 && !FitsWindows1252(text))
        format = {TextEncoding::Utf8, false};
    if (format.Encoding == TextEncoding::Utf8) {
        QStringEncoder utf8(QStringEncoder::Utf8);
        QByteArray bytes = utf8.encode(text);
        return format.ByteOrderMark ? kUtf8Bom + bytes : bytes;
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes += static_cast<char>(windows1252Byte(c.unicode()));
    return bytes;
}

TextDocument LoadTextFile(const QString &path)
{
    TextDocument document;
    document.Lines = SplitLines(DecodeText(ReadWholeFile(path), &document.Format));
    return document;
}

TextFormat SaveTextFile(const QString &path, const QStringList &lines, TextFormat format)
{
    WriteWholeFile(path, EncodeText(JoinLines(lines), format));
    return format;
}
