#pragma once
// Number texts in the user's locale: the fixed patterns of Format, the
// 15-digit general form, and the conversions from text that raise
// EConvertError with the platform's messages. Only QtCore is used here.
#include "ext.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <initializer_list>
#include <variant>

// The decimal separator used for every number text. It starts as the user's
// locale's; tests set it to cover both '.' and ','.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

// One argument of Format.
class FormatArg {
public:
    template <class T>
        requires std::is_floating_point_v<T>
    FormatArg(T v) : value_(static_cast<long double>(v)) {}
    FormatArg(Ext v) : value_(v.value()) {}
    template <class T>
        requires std::is_integral_v<T>
    FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(const QString &s) : value_(s) {}
    FormatArg(const char *s) : value_(QString::fromUtf8(s)) {}

    const std::variant<long double, std::int64_t, QString> &value() const { return value_; }

private:
    std::variant<long double, std::int64_t, QString> value_;
};

// Format("%1.2f db", {x}): the conversions %f (fixed, rounded half away from
// zero at the last digit shown), %d and %s, each with optional '-', width and
// precision; "%%" is a percent sign. A pattern that does not match its
// arguments raises EConvertError.
QString Format(const QString &pattern, std::initializer_list<FormatArg> args);

// General form with at most 15 significant digits: "23.4", "1E-9", "1E15".
QString FloatToStr(Ext value);
QString IntToStr(std::int64_t value);

// Blanks around the number are allowed; anything else raises
// "'%s' is not a valid floating point value".
Ext StrToFloat(const QString &text);
// Leading blanks, a sign and decimal or hexadecimal ($ or 0x) digits; anything
// else, or a value outside 32 bits, raises "'%s' is not a valid integer value".
int StrToInt(const QString &text);

// The clock texts of the status bar: the user's long time format and short
// date format.
QString TimeToStr(const QTime &time);
QString DateToStr(const QDate &date);
