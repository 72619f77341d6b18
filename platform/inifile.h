#pragma once
// Settings files in the INI format: "[section]" lines, "key=value" lines and
// ";" comments. As with the desktop's own profile routines, every read looks
// at the file as it is at that moment, every write rewrites it at once, and a
// write keeps the file's other sections, keys, comments and line ends.
// Section and key names are found without regard to case.
#include "exceptions.h"

#include <QString>

// A settings file that cannot be written.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

class TIniFile {
public:
    explicit TIniFile(QString fileName) : fileName_(std::move(fileName)) {}
    const QString &FileName() const { return fileName_; }

    // The value of key in the first section of that name, without the blanks
    // and the pair of quotes around it; def when the file cannot be read or
    // holds no such section or key.
    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    // The value as an integer: decimal with an optional sign, or hexadecimal
    // after "$" or "0x"; def for any other text.
    int ReadInteger(const QString &section, const QString &key, int def) const;

    // Sets key in section to value, adding the key, and the section, where
    // missing. The file is replaced as a whole, or overwritten in place where
    // only the file and not its folder may be written. A file that cannot be
    // written raises "Unable to write to <path>" and is left as it was.
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);

private:
    QString fileName_;
};
