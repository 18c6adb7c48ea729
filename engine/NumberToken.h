// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ByteRun.h"
#include "numeric/Extended.h"
#include "numeric/NumberChars.h"
#include "numeric/NumberText.h"
#include "numeric/PowersOfTen.h"

namespace zahlbrett {

// The digits of a number token as the tokenizer gathers them while it finds
// the token's end. A token holds only digits and points, so ReadNumber's
// reading reduces to a whole number and a count of fraction digits; while
// that number has at most 19 digits it is exact in 64 bits, just as
// ReadNumber's own accumulation is, and its scaling is one division by an
// exact power of ten, which can neither overflow nor raise any other fault.
// Longer tokens are left to ReadNumber.
struct NumberDigits {
    static constexpr int kLongestExact = 19;
    static constexpr std::int8_t kReadInFull = -1;
    // A second point cut the token short: its digits before that point
    // count as one whole number.
    static constexpr std::int8_t kCutShort = -2;

    std::uint64_t whole = 0;
    // Digits after the point, kCutShort or kReadInFull.
    std::int8_t fractionDigits = kReadInFull;
};

// Reads the number token that starts at `start` and ends at the first
// character that is neither a digit nor a point (or at `end`); returns that
// end.
inline const char* ScanNumber(const char* start, const char* end, NumberDigits& digits) {
    std::uint64_t whole = 0;
    // Wraps beyond 19 digits, which then read in full anyway.
    const auto readRun = [&](const char* p) {
        if (end - p >= byte_run::kWidth) {
            const std::uint64_t word = byte_run::Load(p);
            const int count = byte_run::LeadingDigits(word);
            if (count == 0)
                return p;
            if (count < byte_run::kWidth) {
                whole = whole * powers_of_ten::kWhole[count] + byte_run::DigitsValue(word, count);
                return p + count;
            }
        }
        for (; p != end && IsDigit(*p); ++p)
            whole = whole * 10 + static_cast<unsigned>(*p - '0');
        return p;
    };
    const char* p = readRun(start);
    long digitCount = p - start;
    long fractionDigits = 0;
    if (p != end && IsDecimalPoint(*p)) {
        const char* fractionStart = ++p;
        p = readRun(p);
        fractionDigits = p - fractionStart;
        digitCount += fractionDigits;
        // A second point: ReadNumber stops there and takes the digits before
        // it as one whole number. The rest of the token changes nothing.
        if (p != end && IsDecimalPoint(*p)) {
            fractionDigits = NumberDigits::kCutShort;
            while (p != end && (IsDecimalPoint(*p) || IsDigit(*p)))
                ++p;
        }
    }
    digits.whole = whole;
    digits.fractionDigits = digitCount <= NumberDigits::kLongestExact
                                ? static_cast<std::int8_t>(fractionDigits)
                                : NumberDigits::kReadInFull;
    return p;
}

// Whether a second point cut the token short, so that it reads otherwise
// than written.
inline bool HasSecondPoint(const NumberDigits& digits, std::string_view text) {
    if (digits.fractionDigits == NumberDigits::kCutShort)
        return true;
    if (digits.fractionDigits != NumberDigits::kReadInFull)
        return false;
    const auto first = text.find_first_of(".,");
    return first != std::string_view::npos &&
           text.find_first_of(".,", first + 1) != std::string_view::npos;
}

// The value of a number token, as ReadNumber gives it. Reading in full may
// throw EOverflow.
inline Extended NumberValue(const NumberDigits& digits, std::string_view text) {
    if (digits.fractionDigits > 0)
        return powers_of_ten::DecimalQuotient(digits.whole, digits.fractionDigits);
    if (digits.fractionDigits == NumberDigits::kReadInFull) [[unlikely]]
        return ReadNumber(text);
    return static_cast<Extended>(digits.whole);
}

}  // namespace zahlbrett
