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
inline Pair TwoProduct(Extended a, Extended b) {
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

// a / b of two normalized pairs: the remainder of the first quotient is
// exact, so the correction carries what the first quotient lost.
inline Pair Divide(Pair a, Pair b) {
    const Extended q = a.hi / b.hi;
    const Pair product = TwoProduct(q, b.hi);
    const Extended remainder = (((a.hi - product.hi) - product.lo) + a.lo) - q * b.lo;
    return {q, remainder / b.hi};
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
