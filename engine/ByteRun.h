// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Eight text bytes at a time: the length of a leading run of blanks or
// digits, and the value of up to eight digits, without a branch per byte.
// Runs in a text vary in length from token to token, and a loop over them
// mispredicts its exit nearly every time. Byte 0 is the first character.

namespace zahlbrett::byte_run {

inline constexpr int kWidth = 8;

inline std::uint64_t Load(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

inline constexpr std::uint64_t EachByte(std::uint8_t b) { return 0x0101010101010101u * b; }

// How many of the leading bytes are zero (8 for a zero word).
inline int LeadingZeroBytes(std::uint64_t word) { return std::countr_zero(word) / 8; }

inline int LeadingBlanks(std::uint64_t word) { return LeadingZeroBytes(word ^ EachByte(' ')); }

inline int LeadingDigits(std::uint64_t word) {
    // A digit has the high nibble 3 and a low nibble that stays below 16
    // when 6 is added.
    const std::uint64_t highNibble = (word & EachByte(0xF0)) ^ EachByte(0x30);
    const std::uint64_t lowNibbleAboveNine =
        ((word & EachByte(0x0F)) + EachByte(0x06)) & EachByte(0xF0);
    return LeadingZeroBytes(highNibble | lowNibbleAboveNine);
}

// The value of the first `count` bytes, all digits, for count from 1 to 8.
inline std::uint64_t DigitsValue(std::uint64_t word, int count) {
    // The digits move to the end of the eight, behind zeros.
    std::uint64_t digits = (word - EachByte('0')) << (8 * (kWidth - count));
    digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFu;    // pairs
    digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFFu;  // fours
    return (digits * 10000 + (digits >> 32)) & 0x00000000FFFFFFFFu;  // eight
}

}  // namespace zahlbrett::byte_run
