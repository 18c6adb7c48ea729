// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Arithmetic on values carried as hi + lo, about twice as precise as one
// Extended: the exact sum and product of two Extended values, and the few
// steps the library functions build on them. Every function here needs
// finite operands whose products neither overflow nor underflow; the
// callers scale or bound their arguments so. Nothing here tests the flags.

#include <array>
#include <cstddef>

#include "Extended.h"

namespace zahlbrett {

struct Pair {
    Extended hi;
    Extended lo;
};

// 2^32 + 1, Veltkamp's splitter for a 64-bit significand: it splits a value
// into a high half and a low half of at most 32 bits each, whose products
// with each other are exact.
inline constexpr Extended kSplitter = 0x1p32L + 1;

// s + e is exactly a + b.
inline Pair TwoSum(Extended a, Extended b) {
    const Extended s = a + b;
    const Extended bPart = s - a;
    return {s, (a - (s - bPart)) + (b - bPart)};
}

// p + e is exactly a * b (Dekker's product: the halves' products are exact).
inline Pair DekkerProduct(Extended a, Extended b) {
    const auto split = [](Extended x) {
        const Extended scaled = kSplitter * x;
        const Extended high = scaled - (scaled - x);
        return Pair{high, x - high};
    };
    const Pair as = split(a);
    const Pair bs = split(b);
    const Extended p = a * b;
    return {p, ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo};
}

// The same bits. The software arithmetic reads them off its 128-bit product
// instead of 17 operations, wherever Dekker's product is exact; the x87
// comparison of the software arithmetic holds the two to the same bits.
inline Pair TwoProduct(Extended a, Extended b) {
#if defined(ZAHLBRETT_EXTENDED_SOFT)
    Pair exact;
    if (ProductWithError(a, b, exact.hi, exact.lo)) [[likely]]
        return exact;
#endif
    return DekkerProduct(a, b);
}

// The same value with hi the rounded sum and lo what the rounding left out
// (exact for |hi| >= |lo|).
inline Pair Normalized(Pair x) {
    const Extended hi = x.hi + x.lo;
    return {hi, x.lo - (hi - x.hi)};
}

inline Extended Sum(Pair x) { return x.hi + x.lo; }

// a + b, with the rounding of the leading sum kept.
inline Pair Add(Pair a, Pair b) {
    const Pair s = TwoSum(a.hi, b.hi);
    return {s.hi, s.lo + (a.lo + b.lo)};
}

inline Pair Negated(Pair x) { return {-x.hi, -x.lo}; }

// a * b to about twice an Extended's precision.
inline Pair Multiply(Pair a, Pair b) {
    const Pair p = TwoProduct(a.hi, b.hi);
    return {p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi)};
}

// x * b for a single Extended x: the same without the product of x's (zero)
// low part, which costs a multiplication and an addition at run time.
inline Pair Multiply(Extended x, Pair b) {
    const Pair p = TwoProduct(x, b.hi);
    return {p.hi, p.lo + x * b.lo};
}

// a - q * b for q the rounded quotient a / b: exact, since the remainder of
// a rounded quotient is an Extended and TwoProduct is exact.
inline Extended QuotientRemainder(Extended a, Extended b, Extended q) {
    const Pair product = TwoProduct(q, b);
    return (a - product.hi) - product.lo;
}

// a / b of two normalized pairs: the remainder of the first quotient is
// exact, so the correction carries what the first quotient lost.
inline Pair Divide(Pair a, Pair b) {
    const Extended q = a.hi / b.hi;
    return {q, ((QuotientRemainder(a.hi, b.hi, q) + a.lo) - q * b.lo) / b.hi};
}

// The same for a single Extended a and b: the steps on their (zero) low
// parts left out, since the compiler may not drop x + 0 nor x - q * 0.
inline Pair Divide(Extended a, Pair b) {
    const Extended q = a / b.hi;
    return {q, (QuotientRemainder(a, b.hi, q) - q * b.lo) / b.hi};
}

inline Pair Divide(Extended a, Extended b) {
    const Extended q = a / b;
    return {q, QuotientRemainder(a, b, q) / b};
}

// a / b rounded once.
inline Extended Quotient(Pair a, Pair b) { return Sum(Divide(a, b)); }

// The sum of coefficients[i] * z^i, by Horner's rule.
template <std::size_t N>
Extended Polynomial(const std::array<Extended, N>& coefficients, Extended z) {
    Extended sum = coefficients.back();
    for (std::size_t i = N - 1; i-- > 0;)
        sum = coefficients[i] + z * sum;
    return sum;
}

}  // namespace zahlbrett
