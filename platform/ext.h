#pragma once
// Ext: an 80-bit extended real whose arithmetic stops with an error at the
// step that divides by zero, takes an invalid operation (root or logarithm of
// a negative number, 0/0, inf - inf) or overflows. Underflow and inexact
// results pass silently. A handler that writes `x = a / b;` therefore keeps
// the old x when b is zero, and everything it stored before that line.
//
// Constants should be written as long double literals (0.1L) so that they
// carry the full extended precision.
#include "exceptions.h"

#include <cmath>
#include <compare>
#include <cstdint>
#include <type_traits>

class Ext {
public:
    constexpr Ext() = default;
    template <class T>
        requires std::is_arithmetic_v<T>
    constexpr Ext(T v) : v_(static_cast<long double>(v)) {}

    constexpr long double value() const { return v_; }
    explicit constexpr operator long double() const { return v_; }

    friend constexpr auto operator<=>(const Ext &, const Ext &) = default;
    friend constexpr bool operator==(const Ext &, const Ext &) = default;

    Ext operator-() const { return Ext(-v_); }
    Ext operator+() const { return *this; }
    Ext &operator+=(Ext o);
    Ext &operator-=(Ext o);
    Ext &operator*=(Ext o);
    Ext &operator/=(Ext o);

private:
    long double v_ = 0.0L;
};

namespace ext_detail {
// Raises the matching error when r is a fault that the operands did not carry in.
inline long double checked(long double r, long double a, long double b)
{
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
        throw EInvalidOp();
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
        throw EOverflow();
    return r;
}
inline long double checked1(long double r, long double a) { return checked(r, a, 0.0L); }
} // namespace ext_detail

inline Ext operator+(Ext a, Ext b) { return ext_detail::checked(a.value() + b.value(), a.value(), b.value()); }
inline Ext operator-(Ext a, Ext b) { return ext_detail::checked(a.value() - b.value(), a.value(), b.value()); }
inline Ext operator*(Ext a, Ext b) { return ext_detail::checked(a.value() * b.value(), a.value(), b.value()); }
inline Ext operator/(Ext a, Ext b)
{
    if (b.value() == 0.0L) {
        if (a.value() == 0.0L || std::isnan(a.value()))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return ext_detail::checked(a.value() / b.value(), a.value(), b.value());
}
inline Ext &Ext::operator+=(Ext o) { return *this = *this + o; }
inline Ext &Ext::operator-=(Ext o) { return *this = *this - o; }
inline Ext &Ext::operator*=(Ext o) { return *this = *this * o; }
inline Ext &Ext::operator/=(Ext o) { return *this = *this / o; }

// Pi with full extended precision.
inline constexpr long double PiL = 3.141592653589793238462643383279502884L;
inline Ext Pi() { return PiL; }

Ext Sqrt(Ext x);   // negative: invalid operation
Ext Sqr(Ext x);    // x * x
Ext Ln(Ext x);     // 0: division by zero; negative: invalid operation
Ext Log10(Ext x);  // as Ln
Ext Exp(Ext x);    // overflow when too large
Ext Power(Ext base, Ext exponent);
Ext IntPower(Ext base, int exponent);
Ext ArcTan(Ext x); // principal value, -pi/2 .. pi/2
Ext Tan(Ext x);
Ext Sin(Ext x);
Ext Cos(Ext x);
Ext Abs(Ext x);
Ext Int(Ext x);    // integer part, towards zero
Ext Frac(Ext x);   // x - Int(x)

// Nearest integer, halves to the even neighbour (the FPU's default mode).
// A value outside the 64-bit range is an invalid operation.
std::int64_t Round(Ext x);
// Integer part towards zero; out of range is an invalid operation.
std::int64_t Trunc(Ext x);
