// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "numeric/NumberChars.h"

namespace zahlbrett {

// Class codes of tokens. Operators and delimiters are their own character.
inline constexpr char kNumberClass = 'N';
inline constexpr char kWordClass = 'A';  // a word that names nothing
inline constexpr char kFunctionClass = 'F';
inline constexpr char kValueNameClass = 'V';
inline constexpr char kOtherClass = 'x';  // blank, tab, line break
// The rest of "x": other punctuation, bytes above 127. It has no effect
// either, but unlike a blank it is most likely not what was meant.
inline constexpr char kStrayClass = '?';
inline constexpr char kEndClass = '=';  // also the class of the "=" appended to every text

namespace detail {
constexpr std::array<char, 256> MakeClassTable() {
    std::array<char, 256> table{};
    table.fill(kStrayClass);
    for (const char c : {' ', '\t', '\r', '\n'})
        table[static_cast<unsigned char>(c)] = kOtherClass;
    for (int c = 0; c < 256; ++c)
        if (IsDigit(static_cast<char>(c)) || IsDecimalPoint(static_cast<char>(c)))
            table[c] = kNumberClass;
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] = kWordClass;
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = kWordClass;
    for (const char c : {'!', '(', ')', '*', '+', '-', '/', ';', '=', '^'})
        table[static_cast<unsigned char>(c)] = c;
    return table;
}
}  // namespace detail

// The class of each 8-bit character; a word's reclassification to "F" or "V"
// happens in the tokenizer.
inline constexpr std::array<char, 256> kCharClass = detail::MakeClassTable();

inline char ClassOf(char c) { return kCharClass[static_cast<unsigned char>(c)]; }

// Precedence of an operator in the mathematical mode, whether it waits at a
// level, opened one by deferral, comes as lookahead or ends deferred levels
// as a delimiter. Zero for everything that is no operator.
inline constexpr std::array<std::int8_t, 256> kRanks = [] {
    std::array<std::int8_t, 256> ranks{};
    ranks['+'] = ranks['-'] = 1;
    ranks['*'] = ranks['/'] = 2;
    ranks['^'] = 3;
    ranks['!'] = 4;
    return ranks;
}();
inline constexpr int kHighestBinaryRank = 3;

inline int Rank(char c) { return kRanks[static_cast<unsigned char>(c)]; }
inline bool IsBinaryOperator(char c) { return Rank(c) > 0 && Rank(c) <= kHighestBinaryRank; }

}  // namespace zahlbrett
