// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tokenizer reads the usual number token while it finds its end; the
// value must be ReadNumber's, bit for bit, and the fault too.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/NumberToken.h"
#include "numeric/Extended.h"
#include "numeric/Faults.h"
#include "numeric/Fpu.h"

namespace zahlbrett {
namespace {

// A value, or the fault that reading it throws.
struct Reading {
    bool overflow = false;
    Extended value = 0;

    bool operator==(const Reading& other) const {
        return overflow == other.overflow && (overflow || SameBits(value, other.value));
    }
};

Reading ReadWith(auto read) {
    fpu::ClearFlags();
    try {
        return {false, read()};
    } catch (const EOverflow&) {
        return {true};
    }
}

// Scans `token` followed by an operator, as it stands in an expression, and
// checks that the scan ends before the operator and gives ReadNumber's value.
// The scan reads eight bytes at a time where the text has them, and byte by
// byte near its end: a short and a long tail try both.
void ExpectReadsAsReadNumber(const std::string& token) {
    const Reading full = ReadWith([&] { return ReadNumber(token); });
    for (const char* tail : {"+1", "+12345678", ":12345678", "/12345678",
                             "\xB9"
                             "12345678"}) {
        const std::string text = token + tail;
        NumberDigits digits;
        const char* end = ScanNumber(text.data(), text.data() + text.size(), digits);
        ASSERT_EQ(end - text.data(), static_cast<long>(token.size())) << "'" << text << "'";
        const Reading fast = ReadWith([&] { return NumberValue(digits, token); });
        EXPECT_TRUE(fast == full) << "'" << text << "': " << fast.value << " against "
                                  << full.value;
    }
}

class NumberTokens : public testing::TestWithParam<const char*> {};

TEST_P(NumberTokens, ReadAsReadNumberDoes) { ExpectReadsAsReadNumber(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Edges, NumberTokens,
    testing::Values("0", "7", "1.5", "1,5", ".5", ",5", "5.", ".", ",", "..", ".,", "1.2.3",
                    "1,25,5", "1..5", "12.5.", "0.1", "3,25", "007", "0.000",
                    // 19 digits are exact in 64 bits; 20 may not be.
                    "9999999999999999999", "18446744073709551615", "18446744073709551616",
                    "99999999999999999999", "9.999999999999999999", ".9999999999999999999",
                    "0.0000000000000000001", "0.00000000000000000001", "3,14159265358979323846",
                    "0000000000000000000000000001", "1234567890123456789.1.2",
                    "12345678901234567890.1.2", "1.0000000000000000000000000000000000001"));

TEST(NumberTokens, TooManyDigitsOverflowAsReadNumberDoes) {
    ExpectReadsAsReadNumber(std::string(4940, '9'));
    ExpectReadsAsReadNumber(std::string(4940, '9') + ".5.5");
    ExpectReadsAsReadNumber("0." + std::string(6000, '9'));
}

TEST(NumberTokens, RandomTokensReadAsReadNumberDoes) {
    std::mt19937 random(2718);
    const char alphabet[] = "0123456789012345678901234567890123456789.,";
    for (int i = 0; i < 200000; ++i) {
        std::string token;
        for (int length = 1 + static_cast<int>(random() % 26); length > 0; --length)
            token += alphabet[random() % (sizeof alphabet - 1)];
        ExpectReadsAsReadNumber(token);
        if (HasFailure())
            return;
    }
}

}  // namespace
}  // namespace zahlbrett
