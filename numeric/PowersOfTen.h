// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "Extended.h"

namespace zahlbrett::powers_of_ten {

// Each entry is the Extended nearest to its power of ten (the compiler rounds
// the literals correctly); the entries up to 10^27 are exact.
inline constexpr Extended P1[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

// P32[j] = 10^(32 j) for j = 1 to 15; entry 0 is unused.
inline constexpr Extended P32[16] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};

// P512[j] = 10^(512 j) for j = 1 to 9; entry 0 is unused.
inline constexpr Extended P512[10] = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

// 10^k as whole numbers, as far as 64 bits hold them.
inline constexpr auto kWhole = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;  // wraps after the last entry, unread
    }
    return powers;
}();

// whole / 10^k rounded once, for k from 0 to 19. The software arithmetic
// divides the whole numbers as they are, without converting them first.
inline Extended DecimalQuotient(std::uint64_t whole, int k) {
#if defined(ZAHLBRETT_EXTENDED_SOFT)
    return WholeQuotient(whole, kWhole[k]);
#else
    return static_cast<Extended>(whole) / P1[k];
#endif
}

}  // namespace zahlbrett::powers_of_ten
