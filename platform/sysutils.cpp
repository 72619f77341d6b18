/*
 * Converts numbers to and from text using one settable decimal separator. For output, toDecimal
 * takes a value to 18 significant digits, roundDigits cuts those digits with half-away-from-zero
 * rounding, and fixedText or FloatToStr lay them out; Format parses each % specification and
 * checks it against the type its FormatArg holds. StrToFloat and StrToInt parse by hand, so the
 * accepted syntax and separator do not depend on the C library's locale, and every failure throws
 * EConvertError. Time and date texts use the system locale's formats, worked out once.
 */
#include "sysutils.h"

#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// The function-local static reads the system locale on first use, not at static initialization;
// SetDecimalSeparator writes through the returned reference. An empty decimal point falls back to
// '.', and a longer one keeps only its first character.
QChar &separatorStore()
{
    static QChar separator = [] {
        const QString point = QLocale::system().decimalPoint();
        return point.isEmpty() ? QChar('.') : point.at(0);
    }();
    return separator;
}

// A finite value as decimal digits: value = 0.d1d2d3... * 10^exponent.
// Like the platform, the value is first taken to 18 significant digits and
// every later rounding works on those digits, half away from zero.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    int exponent = 0;
};

// Example: 250 prints as "2.50000000000000000e+02", giving digits "25" after the trailing zeros go
// and exponent 3, that is 0.25 × 10^3; 0.5 gives digits "5" and exponent 0.
Decimal toDecimal(long double value)
{
    Decimal d;
    if (value == 0.0L)
        return d;
    d.negative = value < 0.0L;
    // to_chars, unlike the printf family, ignores the C library's locale:
    // the text is always "d.ddddddddddddddddde+XX".
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, value < 0.0L ? -value : value,
                                       std::chars_format::scientific, 17);
    const std::string s(buf, written.ptr);
    const auto e = s.find('e');
    // Joins the first digit with the ones after the point, dropping the point.
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    int exponent = 0;
    // from_chars takes no leading '+', so that sign is skipped; a '-' is read with the number.
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    // Scientific text means d.ddd × 10^e, while Decimal means 0.ddd × 10^exponent, hence the extra
    // one.
    d.exponent = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero.
void roundDigits(Decimal &d, int keep)
{
    // Keeping fewer than zero digits means the value is under a tenth of a unit at the rounding
    // place, so it becomes zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<int>(d.digits.size()) <= keep)
        return;
    // Example: 0.006 kept to 2 decimals has digits "6" and exponent -2, so keep is 0; '6' rounds
    // up, the empty string carries into "1", and exponent -1 gives 0.01. Likewise "96" kept to 1
    // carries through the nine to "1" with the exponent raised by one.
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) { // all nines (or nothing kept): the carry makes a new leading 1
            d.digits = "1";
            ++d.exponent;
        } else {
            ++d.digits[i];
        }
    }
    // A carry or a cut can leave trailing zeros: "1996" kept to 3 becomes "200", then "2".
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.negative = false; // no "-0"
}

QString nonFinite(long double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Positions before or past the rounded digits read as '0'. Example: 0.25 with precision 3 has
// digits "25" and exponent 0; the integer part is empty, so "0", and fraction indices 0, 1, 2 give
// "250", hence "0.250". And 2.5 with precision 0 rounds up to "3".
QString fixedText(long double value, int precision)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    Decimal d = toDecimal(value);
    if (!d.digits.empty())
        roundDigits(d, d.exponent + precision);
    // Everything was rounded away: the result is "0" or "0.00" and never carries a minus sign.
    if (d.digits.empty()) {
        d.exponent = 0;
        d.negative = false;
    }
    std::string intPart;
    std::string fracPart;
    for (int i = 0; i < d.exponent; ++i)
        intPart += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    if (intPart.empty())
        intPart = "0";
    for (int i = 0; i < precision; ++i) {
        const int index = d.exponent + i;
        fracPart += (index >= 0 && index < static_cast<int>(d.digits.size())) ? d.digits[index] : '0';
    }
    QString text = QString::fromLatin1(intPart.c_str());
    if (precision > 0)
        text += DecimalSeparator() + QString::fromLatin1(fracPart.c_str());
    if (d.negative)
        text.prepend(QLatin1Char('-'));
    return text;
}

// Being [[noreturn]], it can end any branch, as after a failed get_if.
[[noreturn]] void badFormat(const QString &pattern)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(pattern));
}

} // namespace

QChar DecimalSeparator() { return separatorStore(); }
// Both go through the same static, so a separator set here is used by every later Format,
// FloatToStr and StrToFloat.
void SetDecimalSeparator(QChar separator) { separatorStore() = separator; }

// Walks the pattern once, copying plain characters and taking one argument, in order, for each
// conversion of the form %[-][width][.precision] then f, d or s in either case. Arguments left
// over at the end raise no error.
QString Format(const QString &pattern, std::initializer_list<FormatArg> args)
{
    QString out;
    auto arg = args.begin();
    const int n = pattern.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        // A lone '%' at the end of the pattern is rejected.
        if (++i >= n)
            badFormat(pattern);
        if (pattern.at(i) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        bool left = false;
        if (pattern.at(i) == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        int width = 0;
        while (i < n && pattern.at(i).isDigit())
            width = width * 10 + pattern.at(i++).digitValue();
        // -1 means no precision was given; a '.' with no digits gives precision 0.
        int precision = -1;
        if (i < n && pattern.at(i) == QLatin1Char('.')) {
            precision = 0;
            ++i;
            while (i < n && pattern.at(i).isDigit())
                precision = precision * 10 + pattern.at(i++).digitValue();
        }
        // Running out of pattern or arguments before the conversion letter is an error.
        if (i >= n || arg == args.end())
            badFormat(pattern);
        const QChar conv = pattern.at(i).toLower();
        const auto &v = arg->value();
        ++arg;
        QString field;
        if (conv == QLatin1Char('f')) {
            const long double *x = std::get_if<long double>(&v);
            if (!x)
                badFormat(pattern);
            // %f shows 2 decimals when no precision is given and at most 18.
            field = fixedText(*x, precision < 0 ? 2 : std::min(precision, 18));
        } else if (conv == QLatin1Char('d')) {
            const std::int64_t *x = std::get_if<std::int64_t>(&v);
            if (!x)
                badFormat(pattern);
            field = QString::number(*x);
            if (precision > 0) { // minimum digit count
                // The zeros go between the sign and the digits: -7 with precision 3 gives "-007".
                const bool neg = *x < 0;
                QString digits = neg ? field.mid(1) : field;
                digits = digits.rightJustified(precision, QLatin1Char('0'));
                field = neg ? QLatin1Char('-') + digits : digits;
            }
        } else if (conv == QLatin1Char('s')) {
            const QString *x = std::get_if<QString>(&v);
            if (!x)
                badFormat(pattern);
            // For %s the precision is a maximum length.
            field = precision >= 0 ? x->left(precision) : *x;
        } else {
            badFormat(pattern);
        }
        // Width only pads and never cuts; '-' pads on the right instead of the left.
        if (field.size() < width)
            field = left ? field.leftJustified(width) : field.rightJustified(width);
        out += field;
    }
    return out;
}

// Rounds to 15 significant digits, then picks the layout from the exponent of 0.d × 10^exponent:
// above 15 or below -3 is scientific, 0 down to -3 puts zeros after "0.", and otherwise the
// separator follows the first exponent digits, e.g. digits "25" give "2.5" with exponent 1 and
// "250" with exponent 3.
QString FloatToStr(Ext value)
{
    const long double v = value.value();
    if (!std::isfinite(v))
        return nonFinite(v);
    Decimal d = toDecimal(v);
    roundDigits(d, 15);
    if (d.digits.empty())
        return QStringLiteral("0");
    QString text;
    if (d.exponent > 15 || d.exponent < -3) {
        // Scientific: mantissa without trailing zeros, "E", exponent sign only when negative.
        text = QString(QLatin1Char(d.digits[0]));
        if (d.digits.size() > 1)
            text += DecimalSeparator() + QString::fromLatin1(d.digits.c_str() + 1);
        // The printed exponent is one less, moving from 0.d form to d.d form: digits "1" with
        // exponent 16 give "1E15".
        text += QLatin1Char('E') + QString::number(d.exponent - 1);
    } else if (d.exponent <= 0) {
        // Example: digits "5" with exponent -2 give "0.005".
        text = QLatin1Char('0') + QString(DecimalSeparator()) + QString(-d.exponent, QLatin1Char('0'))
               + QString::fromLatin1(d.digits.c_str());
    } else {
        const int len = static_cast<int>(d.digits.size());
        if (len <= d.exponent) {
            text = QString::fromLatin1(d.digits.c_str()) + QString(d.exponent - len, QLatin1Char('0'));
        } else {
            text = QString::fromLatin1(d.digits.c_str(), d.exponent) + DecimalSeparator()
                   + QString::fromLatin1(d.digits.c_str() + d.exponent);
        }
    }
    if (d.negative)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString IntToStr(std::int64_t value) { return QString::number(value); }

// Checks the text by hand and rebuilds it in C syntax in `number`, with the separator turned into
// '.'. The mantissa needs a digit before or after the separator ("5." and ".5" pass, "." fails),
// an 'e' needs at least one digit, and only spaces may surround the number.
Ext StrToFloat(const QString &text)
{
    // Declared to return Ext so it can end a return statement; it always throws.
    const auto fail = [&]() -> Ext {
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    };
    const QChar sep = DecimalSeparator();
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    std::string number;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        number += static_cast<char>(text.at(i++).unicode());
    int mantissaDigits = 0;
    while (i < n && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9') {
        number += static_cast<char>(text.at(i++).unicode());
        ++mantissaDigits;
    }
    // Only the current separator is accepted: with ',' set, "1.5" stops at the '.' and fails at
    // the end check.
    if (i < n && text.at(i) == sep) {
        number += '.';
        ++i;
        while (i < n && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9') {
            number += static_cast<char>(text.at(i++).unicode());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return fail();
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        number += 'e';
        ++i;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            number += static_cast<char>(text.at(i++).unicode());
        int expDigits = 0;
        while (i < n && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9') {
            number += static_cast<char>(text.at(i++).unicode());
            ++expDigits;
        }
        if (expDigits == 0)
            return fail();
    }
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    if (i != n)
        return fail();
    // The text has been checked to the end above and rewritten with a '.'; it
    // is read in the "C" locale, whatever the C library's locale says (Qt sets
    // that to the user's at start-up, and a German one would stop at the '.').
    // A value too small for the type reads as its nearest, as the platform did.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const long double value = strtold_l(number.c_str(), nullptr, cLocale);
    // Overflow to infinity counts as invalid, as does a huge exponent such as "1e99999".
    if (std::isinf(value))
        return fail();
    return value;
}

// Collects the digits in a long long and fails as soon as the magnitude passes 4294967295, so the
// sum cannot overflow; the final range then depends on the base.
int StrToInt(const QString &text)
{
    const auto fail = [&]() -> int {
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    };
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    int base = 10;
    if (i < n && text.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == QLatin1Char('0')
               && (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // No digits at all, as in "", "-" or "$", fails.
    if (i >= n)
        return fail();
    long long value = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).toLower().unicode();
        const int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? 10 + (c - 'a') : -1;
        // A hex letter in a decimal number, or any other character, fails here.
        if (digit < 0 || digit >= base)
            return fail();
        value = value * base + digit;
        if (value > 4294967295LL)
            return fail();
    }
    if (base == 10) {
        if (negative ? value > 2147483648LL : value > 2147483647LL)
            return fail();
        // The negation happens in long long before the cast, so 2147483648 with a minus becomes
        // -2147483648 without overflow.
        return static_cast<int>(negative ? -value : value);
    }
    // Hexadecimal digits give the 32-bit pattern, as the platform does, and a
    // sign negates that pattern with wrap-around: "-$80000000" is the smallest
    // integer again. Unsigned arithmetic wraps; negating the int would not.
    const auto bits = static_cast<std::uint32_t>(value);
    // Example: "$FFFFFFFF" gives -1, and "-$1" gives the pattern 0xFFFFFFFF, also -1.
    return static_cast<int>(negative ? 0u - bits : bits);
}

QString TimeToStr(const QTime &time)
{
    // The locale's long time format without the time zone, which the
    // platform's long time text does not carry. The clock asks many times a
    // second, so the format is worked out once.
    static const QLocale locale = QLocale::system();
    static const QString format = [] {
        QString f = locale.timeFormat(QLocale::LongFormat);
        // Removes each run of 't', the time-zone field, with any blanks before it.
        f.remove(QRegularExpression(QStringLiteral("\\s*t+")));
        return f.trimmed();
    }();
    return locale.toString(time, format);
}

QString DateToStr(const QDate &date)
{
    // Cached like TimeToStr's, so a later change of the system locale is not seen.
    static const QLocale locale = QLocale::system();
    static const QString format = locale.dateFormat(QLocale::ShortFormat);
    return locale.toString(date, format);
}
