// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <limits>

#include "Elementary.h"
#include "ElementaryConstants.h"
#include "Pair.h"
#include "Unit.h"

namespace zahlbrett {

namespace {

// ln((1 + s) / (1 - s)) = 2 atanh(s) for |s| <= 0.1716, s given as a pair:
// 2s as it is, and the series' rest (below 1 % of 2s) added to its low part,
// with s.lo times the derivative 1 + s^2 + ...
Pair TwiceAreaTangent(Pair s) {
    const Extended z = s.hi * s.hi;
    const Extended rest = s.hi * z * Polynomial(kAreaTangentCoefficients, z);
    return {2 * s.hi, 2 * (s.lo + (rest + s.lo * z))};
}

// ln(m) for m in [sqrt(1/2), sqrt(2)]: with s = (m - 1) / (m + 1), where
// m - 1 is exact and m + 1 is kept as a pair.
Pair LnOfSignificand(Extended m) {
    const Pair s = Divide(m - 1, TwoSum(m, 1));
    return TwiceAreaTangent(s);
}

}  // namespace

Extended Log2(Extended x) {
    x = fpu::Pin(x);
    // NaN first: an ordered comparison with it would raise the invalid flag.
    if (IsNaN(x) || x == std::numeric_limits<Extended>::infinity())
        return x;
    if (x == 0)
        return fpu::Pin(-1 / (x * x));
    if (x < 0)
        return fpu::Pin((x - x) / (x - x));
    // x = m * 2^e with m in [sqrt(1/2), sqrt(2)); a denormal is first
    // brought into the normal range, exactly.
    int exponent = 0;
    if (BinaryExponent(x) < std::numeric_limits<Extended>::min_exponent - 1) {
        x *= 0x1p64L;
        exponent = -64;
    }
    exponent += BinaryExponent(x);
    Extended m = WithBinaryExponent(x, 0);
    if (m > kSqrt2) {
        m *= 0.5L;
        ++exponent;
    }
    // log2(x) = e + ln(m) * log2(e): the whole number and the product's
    // leading part summed exactly, every low part after them.
    const Pair product = Multiply(LnOfSignificand(m), kLog2EPair);
    const Pair sum = TwoSum(static_cast<Extended>(exponent), product.hi);
    return fpu::Pin(sum.hi + (sum.lo + product.lo));
}

Extended Log1p(Extended y) {
    y = fpu::Pin(y);
    // Below 2^-64, y - y^2/2 rounds to y; and y / 2 below would lose a
    // denormal's last bit.
    if (y < 0x1p-64L)
        return y;
    // 1 + y = (1 + s) / (1 - s) with s = y / (2 + y).
    return fpu::Pin(Sum(TwiceAreaTangent(Divide(y, TwoSum(2, y)))));
}

}  // namespace zahlbrett
