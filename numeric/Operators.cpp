// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Operators.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Elementary.h"
#include "ElementaryConstants.h"
#include "Faults.h"
#include "Fpu.h"
#include "LibraryMath.h"

namespace zahlbrett {

namespace {

// log2(e) and ln(2), each the nearest Extended.
constexpr Extended kLog2E = kLog2EPair.hi;
constexpr Extended kLn2 = kLn2Pair.hi;

// The integer power by the bits of n, lowest first; each product rounded.
// Its only possible fault is an overflow (factors above 1 in magnitude never
// meet a zero, and smaller ones never overflow), and it leaves that in the
// flags: one test after the loop finds it.
Extended IntegerPower(Extended base, std::uint32_t n) {
    Extended result = 1;
    Extended p = base;
    while (n != 0) {
        if (n & 1)
            result = fpu::Mul(result, p);
        n >>= 1;
        if (n != 0)
            p = fpu::Mul(p, p);
    }
    return result;
}

// A whole number from 0 to 2^32 - 1 as an integer. Added to the rounding
// shift, it stands in the low bits of the significand, exactly; a conversion
// would switch the rounding mode to truncation and back, which stalls the
// unit.
std::uint32_t WholeToInteger(Extended whole) {
    return static_cast<std::uint32_t>(IntegerSignificand(whole + kRoundingShift));
}

}  // namespace

Extended Factorial(Extended x, bool& error) {
    if (x < 1) {
        error = true;
        return 1;
    }
    // Infinity minus one is infinity again: the falling product would never end.
    if (IsInfinite(x))
        return x;
    Extended product = 1;
    while (x > 1) {
        product = fpu::CheckedMul(product, x);
        x = fpu::Sub(x, 1);
    }
    return product;
}

Extended Power(Extended base, Extended exponent) {
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    // The fractional part is the exponent minus its truncation toward zero:
    // for an infinite exponent that is infinity minus infinity, a fault. A
    // finite exponent is whole exactly where rounding leaves it unchanged.
    if (IsInfinite(exponent))
        RaiseFault(FaultKind::InvalidOp);
    const bool whole = libm::Rint(exponent) == exponent;
    if (whole && Abs(exponent) <= kLargestInteger) {
        // The positive power comes first, so its overflow or underflow shows
        // even where the reciprocal would be in range. The reciprocal of an
        // overflowed power is zero without a fault, and only a zero power
        // divides by zero, so the power and the division fault apart.
        const Extended power = IntegerPower(base, WholeToInteger(Abs(exponent)));
        const Extended result = exponent < 0 ? fpu::Div(1, power) : power;
        fpu::ThrowIfFaulted();
        return result;
    }
    return Exp(fpu::CheckedMul(exponent, Ln(base)));
}

Extended Exp(Extended y) {
    // e^y = 2^t with t = y * log2(e), split into a whole n and |f| <= 1/2.
    const Extended t = fpu::CheckedMul(y, kLog2E);
    const Extended n = libm::NearbyInt(t);
    const Extended f = fpu::CheckedSub(t, n);
    // 2^f - 1 for |f| <= 1/2.
    const Extended powerMinusOne = fpu::Sub(Exp2(f), 1);
    const Extended result = fpu::ScaleByPowerOfTwo(fpu::Add(1, powerMinusOne), n);
    fpu::ThrowIfFaulted();
    return result;
}

Extended Ln(Extended x) {
    // The faults of the logarithm are raised here, before Log2.
    if (x == 0)
        RaiseFault(FaultKind::ZeroDivide);
    if (x < 0)
        RaiseFault(FaultKind::InvalidOp);
    const Extended result = fpu::Mul(kLn2, Log2(x));
    fpu::ThrowIfFaulted();
    return result;
}

}  // namespace zahlbrett
