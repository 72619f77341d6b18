#pragma once
// Text documents as lists of lines. The program's documents are 8-bit texts
// from a Windows code page, while this platform's system encoding is UTF-8:
// a file that is valid UTF-8 is read and written as UTF-8; any other file is
// read as Windows-1252 and written back in it, byte for byte, unless an edit
// added a character Windows-1252 cannot hold; the file is then written as
// UTF-8.
#include <QByteArray>
#include <QString>
#include <QStringList>

enum class TextEncoding { Utf8, Windows1252 };

struct TextFormat {
    TextEncoding Encoding = TextEncoding::Utf8;
    // A UTF-8 file that began with a byte order mark gets it back.
    bool ByteOrderMark = false;
    bool operator==(const TextFormat &) const = default;
};

// Lines split at CR LF, LF or CR. A line end at the very end starts no
// further line: "a\r\nb\r\n" and "a\r\nb" both give {"a", "b"}.
QStringList SplitLines(const QString &text);
// Every line followed by CR LF, the last one included.
QString JoinLines(const QStringList &lines);

// The text of a file's bytes and the format they were found in.
QString DecodeText(const QByteArray &bytes, TextFormat *format);
// Whether every character of `text` has a byte in Windows-1252.
bool FitsWindows1252(const QString &text);
// The bytes of `text` in `format`; a Windows-1252 format that cannot hold the
// text is changed to UTF-8 (without byte order mark).
QByteArray EncodeText(const QString &text, TextFormat &format);

struct TextDocument {
    QStringList Lines;
    TextFormat Format;
};

// Reads a text file; "Cannot open file %s" when it cannot be read.
TextDocument LoadTextFile(const QString &path);
// Writes the lines, each ended by CR LF, with WriteWholeFile (fileio.h) and
// its errors. Returns the format written, which is UTF-8 where Windows-1252
// could not hold an edit.
TextFormat SaveTextFile(const QString &path, const QStringList &lines, TextFormat format);
