#include "inifile.h"

#include "fileio.h"
#include "sysutils.h"

#include <QFile>

#include <optional>

namespace {

const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// The file as lines without their '\n'. A '\r' before it stays with its line,
// and lines added to the file get one too when its first line has one, so a
// rewritten file keeps its line ends.
struct IniLines {
    bool readable = true;
    bool byteOrderMark = false;
    QByteArray addedLineEnd;
    QList<QByteArray> lines;
};

IniLines load(const QString &fileName)
{
    IniLines ini;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ini.readable = !file.exists();
        return ini;
    }
    QByteArray content = file.readAll();
    if (content.startsWith(byteOrderMark)) {
        ini.byteOrderMark = true;
        content.remove(0, byteOrderMark.size());
    }
    if (content.isEmpty())
        return ini;
    ini.lines = content.split('\n');
    if (content.endsWith('\n'))
        ini.lines.removeLast();
    if (ini.lines.first().endsWith('\r'))
        ini.addedLineEnd = "\r";
    return ini;
}

[[noreturn]] void refuseWrite(const QString &fileName)
{
    throw EIniFileException(QStringLiteral("Unable to write to %1").arg(fileName));
}

void save(const QString &fileName, const IniLines &ini)
{
    QByteArray content = ini.byteOrderMark ? byteOrderMark : QByteArray();
    for (const QByteArray &line : ini.lines)
        content += line + '\n';
    try {
        WriteWholeFile(fileName, content);
    } catch (const EInOutError &) {
        refuseWrite(fileName);
    }
}

// The name a "[name]" line gives its section. Any line that begins with a
// bracket starts a new section, also when its closing bracket is missing.
std::optional<QByteArray> sectionName(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    if (!text.startsWith('['))
        return std::nullopt;
    const qsizetype close = text.indexOf(']');
    return text.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

struct KeyLine {
    QByteArray key;
    QByteArray value;
};

// Comments and lines without '=' hold no key.
std::optional<KeyLine> keyLine(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    const qsizetype equals = text.indexOf('=');
    if (text.startsWith(';') || equals < 0)
        return std::nullopt;
    return KeyLine{text.left(equals).trimmed(), text.mid(equals + 1).trimmed()};
}

bool sameName(const QByteArray &name, const QString &wanted)
{
    return name.compare(wanted.toUtf8(), Qt::CaseInsensitive) == 0;
}

// Where a key of a section stands: the first section of that name counts,
// and in it the first line of that key.
struct Place {
    qsizetype header = -1;
    qsizetype end = -1; // one past the section's last line
    qsizetype key = -1;
};

Place locate(const QList<QByteArray> &lines, const QString &section, const QString &key)
{
    Place place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            if (place.header >= 0) {
                place.end = i;
                return place;
            }
            if (sameName(*name, section))
                place.header = i;
        } else if (place.header >= 0 && place.key < 0) {
            const auto entry = keyLine(lines[i]);
            if (entry && sameName(entry->key, key))
                place.key = i;
        }
    }
    if (place.header >= 0)
        place.end = lines.size();
    return place;
}

QByteArray withoutQuotes(const QByteArray &value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const IniLines ini = load(fileName_);
    const Place place = locate(ini.lines, section, key);
    if (place.key < 0)
        return def;
    return QString::fromUtf8(withoutQuotes(keyLine(ini.lines[place.key])->value));
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    try {
        return StrToInt(ReadString(section, key, QString()));
    } catch (const EConvertError &) {
        return def;
    }
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    IniLines ini = load(fileName_);
    // A file that exists but cannot be read must not be replaced by one that
    // holds only this key.
    if (!ini.readable)
        refuseWrite(fileName_);
    const Place place = locate(ini.lines, section, key);
    if (place.key >= 0) {
        // The key keeps the spelling it has in the file.
        const QByteArray name = keyLine(ini.lines[place.key])->key;
        ini.lines[place.key] = name + '=' + value.toUtf8() + ini.addedLineEnd;
    } else {
        const QByteArray entry = key.toUtf8() + '=' + value.toUtf8() + ini.addedLineEnd;
        if (place.header >= 0) {
            // After the section's last entry, before the blank lines that
            // part it from the next one.
            qsizetype at = place.end;
            while (at > place.header + 1 && ini.lines[at - 1].trimmed().isEmpty())
                --at;
            ini.lines.insert(at, entry);
        } else {
            ini.lines << '[' + section.toUtf8() + ']' + ini.addedLineEnd << entry;
        }
    }
    save(fileName_, ini);
}

void TIniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}
