// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Extended.h"

namespace zahlbrett {

// The number text of an Extended: "." or "," as the point, an optional
// exponent, blanks before and after. Never fails on a malformed text (it yields the digits read up
// to the fault as one whole number); throws EOverflow when the value does not fit.
// Locale-independent.
Extended ReadNumber(std::string_view text);

// What ReadNumber reads, and for a malformed text where it stops fitting the
// syntax: the index of the first character that does not fit, or the text's
// length when the text ends too early ("", "-", "1e").
struct NumberReading {
    Extended value;
    std::optional<std::size_t> malformedAt;
};
NumberReading ReadNumberText(std::string_view text);

// The display text ("%g"): up to 15 significant digits, fixed notation for
// decimal exponents from -3 to 15, scientific ("1,5E-7") outside; "0" for
// zeros and denormals, "INF" and "-INF". Never fails, raises no fault.
std::string FormatNumber(Extended x, char decimalMark);

// The longest text FormatNumber writes, e.g. "-1.23456789012346E-4951".
inline constexpr std::size_t kMaxNumberTextLength = 32;

// Allocation-free form: writes the text to `out` (room for
// kMaxNumberTextLength characters) and returns its length.
std::size_t FormatNumber(Extended x, char decimalMark, char* out);

// m times 10^k by the three power tables, each product or quotient rounded
// before the next; +infinity for k >= 5120, zero for k <= -5120. m >= 0.
// Throws EOverflow when a product leaves the range.
Extended Scale(Extended m, int k);

}  // namespace zahlbrett
