// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FormatNumber over random values of every magnitude.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "Mpfr.h"
#include "numeric/Fpu.h"
#include "numeric/NumberText.h"
#include "testsupport/ExtendedFields.h"

namespace zahlbrett {
namespace {

// A finite normal Extended with a random sign, exponent and significand.
Extended RandomNormal(std::mt19937_64& random) {
    const std::uint64_t significand = random() | (1ULL << 63);
    const std::uint16_t exponent = static_cast<std::uint16_t>(1 + random() % 0x7FFE);
    return test::OfFields(
        {significand, static_cast<std::uint16_t>(exponent | ((random() & 1) << 15))});
}

// The 15 significant digits of a display text, without sign, point and exponent.
std::string SignificantDigits(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c == 'E')
            break;
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
            digits += c;
    }
    return digits;
}

TEST(FormatNumberProperty, EveryTextReadsBackToTheSameText) {
    fpu::ResetEnvironment();
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 100000; ++i) {
        const Extended x = RandomNormal(random);
        for (char mark : {',', '.'}) {
            const std::string text = FormatNumber(x, mark);
            ASSERT_EQ(FormatNumber(ReadNumber(text), mark), text) << "mark " << mark;
        }
    }
}

// Away from a tie in the 16th digit, the 15 digits are the correctly rounded
// ones: the 18-digit step cannot move them.
TEST(FormatNumberProperty, DigitsAreCorrectlyRoundedAwayFromTies) {
    std::mt19937_64 random(4932);
    int compared = 0;
    for (int i = 0; i < 100000; ++i) {
        const Extended x = RandomNormal(random);
        long mpfrExponent = 0;
        const std::string exact = test::DecimalDigits(x, 25, mpfrExponent);
        // Digits 16 to 19: the 18-digit step and the scaling may move a value
        // this close to the half across it.
        const int tail = std::stoi(exact.substr(15, 4));
        if (tail >= 4950 && tail <= 5050)
            continue;
        ++compared;
        std::string expected = test::DecimalDigits(x, 15, mpfrExponent);
        while (!expected.empty() && expected.back() == '0')
            expected.pop_back();
        ASSERT_EQ(SignificantDigits(FormatNumber(x, '.')), expected) << FormatNumber(x, '.');
    }
    EXPECT_GT(compared, 98000);
}

}  // namespace
}  // namespace zahlbrett
