// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unpacked.h"

namespace zahlbrett::soft::internal {

Float80 RoundPackTiny(unsigned sign, int exponent, U128 m, Flags& flags) {
    // With underflow masked the x87 rounds the exact value once, at the
    // position of the smallest denormal's bit (biased exponent 1, bit 0).
    m = ShiftRightJamming(m, 1 - exponent);
    auto significand = static_cast<std::uint64_t>(m >> 64);
    const auto rest = static_cast<std::uint64_t>(m);
    if (rest) {
        flags |= kUnderflow | kInexact;
        if (rest > kHalf || (rest == kHalf && (significand & 1)))
            ++significand;
    }
    // A denormal that rounds up to the leading bit is the smallest normal.
    return Make(sign, significand >> 63 ? 1 : 0, significand);
}

Float80 FromMagnitude(unsigned sign, std::uint64_t magnitude) {
    if (magnitude == 0)
        return Zero(sign);
    const int shift = std::countl_zero(magnitude);
    return Make(sign, kBias + 63 - shift, magnitude << shift);
}

}  // namespace zahlbrett::soft::internal
