// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LargeReduction.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "CircularConstants.h"
#include "ElementaryConstants.h"

namespace zahlbrett {

namespace {

using Product = std::array<std::uint64_t, kTwoOverPiBits.size() + 1>;

// The 64 bits of the product from bit `low` up (bit 0 the lowest of the
// last word).
std::uint64_t BitsFrom(const Product& product, unsigned low) {
    const auto word = [&](unsigned fromBottom) { return product[product.size() - 1 - fromBottom]; };
    const unsigned index = low / 64;
    const unsigned offset = low % 64;
    if (offset == 0)
        return word(index);
    return (word(index) >> offset) | (word(index + 1) << (64 - offset));
}

constexpr std::uint64_t kLow62Bits = (std::uint64_t{1} << 62) - 1;

}  // namespace

Reduced ReduceLarge(Extended r) {
    // |r| = m * 2^-shift with a 64-bit integer m and shift from 1 to 43.
    const std::uint64_t m = IntegerSignificand(r);
    const unsigned shift = kSignificandBits - 1 - BinaryExponent(r);
    Product product{};
    unsigned __int128 carry = 0;
    for (std::size_t i = kTwoOverPiBits.size(); i-- > 0;) {
        const unsigned __int128 part =
            static_cast<unsigned __int128>(m) * kTwoOverPiBits[i] + carry;
        product[i + 1] = static_cast<std::uint64_t>(part);
        carry = part >> 64;
    }
    product[0] = static_cast<std::uint64_t>(carry);

    // |r| * 2/pi = product * 2^-(320 + shift): the two lowest bits of the
    // whole part and the first 190 bits of the fraction. The bits of 2/pi
    // beyond the 320 change the product far below the last of those (m is
    // below 2^64, the window starts at bit 131).
    const unsigned point = 320 + shift;
    const std::uint64_t top = BitsFrom(product, point - 62);
    std::uint64_t fraction[3] = {top & kLow62Bits, BitsFrom(product, point - 126),
                                 BitsFrom(product, point - 190)};
    unsigned quadrant = static_cast<unsigned>(top >> 62);
    // From half a quadrant on, the nearest whole count is the next one and
    // the fraction is negative: its magnitude is 2^190 minus the bits.
    const bool negative = (fraction[0] >> 61) != 0;
    if (negative) {
        ++quadrant;
        std::uint64_t increment = 1;
        for (int i = 2; i >= 0; --i) {
            const std::uint64_t complement = ~fraction[i] + increment;
            increment = increment != 0 && complement == 0;
            fraction[i] = complement;
        }
        fraction[0] &= kLow62Bits;
    }
    // The three words as Extended values are exact and do not overlap; their
    // sum as a pair keeps about 128 bits, far more than the fraction loses
    // to leading zeros for any Extended argument.
    const Pair upper = TwoSum(static_cast<Extended>(fraction[0]) * 0x1p-62L,
                              static_cast<Extended>(fraction[1]) * 0x1p-126L);
    const Pair quarterTurns =
        Normalized({upper.hi, upper.lo + static_cast<Extended>(fraction[2]) * 0x1p-190L});
    Pair x = Normalized(Multiply(quarterTurns, kPiOver2Pair));
    if (negative != SignBit(r))
        x = Negated(x);
    return {SignBit(r) ? 0u - quadrant : quadrant, x};
}

}  // namespace zahlbrett
