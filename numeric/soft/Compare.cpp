// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unpacked.h"

namespace zahlbrett::soft {
namespace {

using namespace internal;

// The magnitude as a number that orders like the values: exponent 0 counts
// as 1 (its significand is that of exponent 1 without the leading bit, and a
// pseudo-denormal equals the normal with the same bits).
U128 MagnitudeKey(Float80 x) {
    const int exponent = ExponentOf(x);
    if (exponent == 0 && x.significand == 0)
        return 0;
    return U128(exponent ? exponent : 1) << 64 | x.significand;
}

Ordering CompareOrdered(Float80 a, Float80 b) {
    const U128 aKey = MagnitudeKey(a);
    const U128 bKey = MagnitudeKey(b);
    if (aKey == 0 && bKey == 0)
        return Ordering::Equal;  // -0 == +0
    const unsigned aSign = SignOf(a);
    if (aSign != SignOf(b))
        return aSign ? Ordering::Less : Ordering::Greater;
    if (aKey == bKey)
        return Ordering::Equal;
    return (aKey < bKey) != (aSign != 0) ? Ordering::Less : Ordering::Greater;
}

bool IsUnordered(Float80 x) {
    const Kind kind = KindOf(x);
    return kind == Kind::NaN || kind == Kind::Unsupported;
}

}  // namespace

Ordering Compare(Float80 a, Float80 b, Flags& flags) {
    if (IsUnordered(a) || IsUnordered(b)) {
        flags |= kInvalid;
        return Ordering::Unordered;
    }
    return CompareOrdered(a, b);
}

Ordering CompareQuiet(Float80 a, Float80 b, Flags& flags) {
    if (IsUnordered(a) || IsUnordered(b)) {
        if (IsSignalingNaN(a) || IsSignalingNaN(b) || KindOf(a) == Kind::Unsupported ||
            KindOf(b) == Kind::Unsupported)
            flags |= kInvalid;
        return Ordering::Unordered;
    }
    return CompareOrdered(a, b);
}

}  // namespace zahlbrett::soft
