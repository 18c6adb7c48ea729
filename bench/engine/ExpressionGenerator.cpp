// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/engine/ExpressionGenerator.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zahlbrett::bench {

namespace {

// The expression is "1" followed by pieces made from these templates; "A" is
// a number from 2 to 10, "N" one from 1 to 100, " " zero to two blanks.
//
// No blank stands before "*", "/" or "^"; as the blanks change no grouping,
// the pieces group as written either way.
//
// Why no piece can fault or fail, in either mode:
// - Mathematical mode: every divisor is at least 1, every argument of sqr and ln
//   is positive, and a piece is worth less than about 250, so the sum of all
//   pieces stays far from overflow.
// - Pocket mode: the first function of a piece works on the running
//   value and brings it into [-1, 1]; after a leading "+" the "A" makes it at
//   least 1, and only "+", "*", "/" and "^" follow until the sqr or ln, whose
//   argument is thus positive. Each piece ends with a running value below
//   about 10^7, which the next piece's cos or sin takes in.
constexpr std::array<std::string_view, 4> kPieces = {
    " + cos( A* N )* N + sqr( N + N/ N )",
    " + sin( A*( N + N ))* N + ln( N^2 + N/ N )",
    " - cos((( A - N )* N + N )/ N )* N",
    " + cos( A )^2/( N + sqr( N* N ))- N",
};

// splitmix64: small, fast, and the same sequence everywhere.
class Random {
public:
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    unsigned Below(unsigned bound) { return static_cast<unsigned>(Next() % bound); }

private:
    std::uint64_t state_ = 20260101;
};

// A number from `lowest` up to below `lowest + span`, written with no
// fraction, or with one to three fraction digits after "." or ",".
void AppendNumber(std::string& text, Random& random, unsigned lowest, unsigned span) {
    text += std::to_string(lowest + random.Below(span));
    const unsigned fractionDigits = random.Below(4);
    if (fractionDigits == 0)
        return;
    text += random.Below(2) == 0 ? '.' : ',';
    for (unsigned i = 0; i < fractionDigits; ++i)
        text += static_cast<char>('0' + random.Below(10));
}

void AppendPiece(std::string& text, Random& random, std::string_view piece) {
    for (const char c : piece) {
        switch (c) {
        case 'A': AppendNumber(text, random, 2, 8); break;
        case 'N': AppendNumber(text, random, 1, 99); break;
        case ' ': text.append(random.Below(3), ' '); break;
        default: text += c;
        }
    }
}

}  // namespace

std::string GenerateExpression(std::size_t minBytes) {
    Random random;
    std::string text = "1";
    text.reserve(minBytes + 64);
    while (text.size() < minBytes)
        AppendPiece(text, random, kPieces[random.Below(kPieces.size())]);
    return text;
}

std::string GenerateShortLines(std::size_t count) {
    constexpr std::string_view kOperators = "+-*/";
    Random random;
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += std::to_string(1 + random.Below(999));
        text += kOperators[random.Below(kOperators.size())];
        text += std::to_string(1 + random.Below(999));
        const unsigned hundredths = random.Below(100);
        text += '.';
        text += static_cast<char>('0' + hundredths / 10);
        text += static_cast<char>('0' + hundredths % 10);
        text += '\n';
    }
    return text;
}

}  // namespace zahlbrett::bench
