/*
 * Implements the non-inline functions of Ext. Each function checks its argument's domain and
 * raises the matching error before calling the standard function, or passes the result through
 * checked1 so that a fault made by the call itself raises. Power reduces to IntPower or to Exp of
 * a product with Ln. Round and Trunc convert through toInt64, which refuses values outside the
 * 64-bit range.
 */
#include "ext.h"

#include <cfenv>

using ext_detail::checked1;

Ext Sqrt(Ext x)
{
    if (x.value() < 0.0L)
        throw EInvalidOp();
    return std::sqrt(x.value());
}

Ext Sqr(Ext x) { return x * x; }

Ext Ln(Ext x)
{
    if (x.value() == 0.0L)
        throw EZeroDivide();
    if (x.value() < 0.0L || std::isnan(x.value()))
        throw EInvalidOp();
    return std::log(x.value());
}

Ext Log10(Ext x)
{
    if (x.value() == 0.0L)
        throw EZeroDivide();
    if (x.value() < 0.0L || std::isnan(x.value()))
        throw EInvalidOp();
    return std::log10(x.value());
}

Ext Exp(Ext x) { return checked1(std::exp(x.value()), x.value()); }

Ext IntPower(Ext base, int exponent)
{
    // Repeated squaring, then one reciprocal for a negative exponent: 0 to a
    // negative power divides by zero.
    long long n = exponent < 0 ? -static_cast<long long>(exponent) : exponent;
    // Negating as long long keeps INT_MIN representable. For exponent 5 (binary 101), result takes
    // base, then factor becomes base^4 and result becomes base^5.
    Ext result = 1;
    Ext factor = base;
    while (n > 0) {
        if (n & 1)
            result = result * factor;
        n >>= 1;
        // Skipping the last squaring keeps an unneeded factor from raising overflow.
        if (n > 0)
            factor = factor * factor;
    }
    return exponent < 0 ? Ext(1) / result : result;
}

Ext Power(Ext base, Ext exponent)
{
    const long double e = exponent.value();
    if (e == 0.0L)
        return 1;
    // Returning 0 here keeps Ln(0) from raising division by zero.
    if (base.value() == 0.0L && e > 0.0L)
        return 0;
    // Integer exponents go through IntPower, so a negative base works: (-2)^3 gives -8, where Ln
    // would raise.
    if (std::trunc(e) == e && std::fabs(e) <= 2147483647.0L)
        return IntPower(base, static_cast<int>(e));
    return Exp(exponent * Ln(base));
}

Ext ArcTan(Ext x) { return std::atan(x.value()); }

Ext Tan(Ext x)
{
    if (std::isinf(x.value()))
        throw EInvalidOp();
    return checked1(std::tan(x.value()), x.value());
}

Ext Sin(Ext x)
{
    if (std::isinf(x.value()))
        throw EInvalidOp();
    return std::sin(x.value());
}

Ext Cos(Ext x)
{
    if (std::isinf(x.value()))
        throw EInvalidOp();
    return std::cos(x.value());
}

Ext Abs(Ext x) { return std::fabs(x.value()); }
Ext Int(Ext x) { return std::trunc(x.value()); }
Ext Frac(Ext x) { return x - Int(x); }

namespace {
std::int64_t toInt64(long double r)
{
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr long double limit = 9223372036854775808.0L;
    // The negated test also catches NaN.
    if (!(r >= -limit && r < limit))
        throw EInvalidOp();
    return static_cast<std::int64_t>(r);
}
} // namespace

std::int64_t Round(Ext x)
{
    // The caller's rounding mode is restored afterwards. Halves go to the even neighbour: 2.5
    // gives 2, and 3.5 gives 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double r = std::nearbyint(x.value());
    std::fesetround(mode);
    return toInt64(r);
}

std::int64_t Trunc(Ext x) { return toInt64(std::trunc(x.value())); }
