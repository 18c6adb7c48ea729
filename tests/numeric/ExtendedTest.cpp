// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bits of constants written as long double literals: with Extended in
// software they are converted from the host's long double, by its bits, at
// compile time or at run time, and must come out as the x87 holds them; where
// the host's format is wider (binary128 on arm64), rounded to nearest even.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "numeric/Extended.h"
#include "testsupport/ExtendedFields.h"

namespace zahlbrett {
namespace {

struct Literal {
    const char* name;
    long double value;
    test::ExtendedFields fields;
};

constexpr Literal kLiterals[] = {
    {"rounding shift", 0x1.8p63L, {0xC000000000000000, 0x403E}},
    {"minus zero", -0.0L, {0, 0x8000}},
    {"one tenth", 0.1L, {0xCCCCCCCCCCCCCCCD, 0x3FFB}},
    {"largest", 0x1.fffffffffffffffep16383L, {0xFFFFFFFFFFFFFFFF, 0x7FFE}},
    {"smallest normal", 0x1p-16382L, {0x8000000000000000, 0x0001}},
    {"largest denormal", 0x7fffffffffffffffp-16445L, {0x7FFFFFFFFFFFFFFF, 0x0000}},
    {"smallest denormal", 0x1p-16445L, {1, 0x0000}},
    {"negative denormal", -0x3p-16445L, {3, 0x8000}},
    {"the integer 2^64 - 1", 18446744073709551615.0L, {0xFFFFFFFFFFFFFFFF, 0x403E}},
    {"infinity", __builtin_infl(), {0x8000000000000000, 0x7FFF}},
    // Literals with more bits than the format keeps.
    {"1 + 2^-64 ties to even, down", 0x1.0000000000000001p0L, {0x8000000000000000, 0x3FFF}},
    {"1 + 3 * 2^-64 ties to even, up", 0x1.0000000000000003p0L, {0x8000000000000002, 0x3FFF}},
    {"just above the tie rounds up",
     0x1.0000000000000001000000001p0L,
     {0x8000000000000001, 0x3FFF}},
    {"just below the tie rounds down",
     0x1.0000000000000000ffffffffp0L,
     {0x8000000000000000, 0x3FFF}},
    {"all ones round up into the next exponent",
     0x1.ffffffffffffffffffp0L,
     {0x8000000000000000, 0x4000}},
    {"a denormal tie rounds up into the smallest normal",
     0xffffffffffffffffp-16446L,
     {0x8000000000000000, 0x0001}},
    {"a denormal rounds at its own last bit", 0x3p-16446L, {2, 0x0000}},
};

// Each literal converted during compilation.
constexpr auto kAtCompileTime = [] {
    std::array<Extended, std::size(kLiterals)> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = kLiterals[i].value;
    return values;
}();

// Hides a literal from the optimiser, so that its conversion runs at run time.
[[gnu::noinline]] long double HostAtRunTime(long double x) {
    asm volatile("" : "+m"(x));
    return x;
}

class Literals : public testing::TestWithParam<std::size_t> {};

TEST_P(Literals, HoldTheX87Bits) {
    const Literal& literal = kLiterals[GetParam()];
    EXPECT_EQ(test::FieldsOf(kAtCompileTime[GetParam()]), literal.fields);
    EXPECT_EQ(test::FieldsOf(Extended(HostAtRunTime(literal.value))), literal.fields);
    // Every value of the format is a host long double, and comes back the same.
    const auto host = static_cast<long double>(kAtCompileTime[GetParam()]);
    EXPECT_EQ(test::FieldsOf(Extended(HostAtRunTime(host))), literal.fields);
}

INSTANTIATE_TEST_SUITE_P(Converted, Literals, testing::Range(std::size_t{0}, std::size(kLiterals)),
                         [](const auto& info) {
                             std::string name = kLiterals[info.param].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(Limits, HoldTheX87Bits) {
    using Limits = std::numeric_limits<Extended>;
    EXPECT_EQ(test::FieldsOf(Limits::infinity()),
              (test::ExtendedFields{0x8000000000000000, 0x7FFF}));
    EXPECT_EQ(test::FieldsOf(Limits::max()), (test::ExtendedFields{0xFFFFFFFFFFFFFFFF, 0x7FFE}));
    EXPECT_EQ(test::FieldsOf(Limits::min()), (test::ExtendedFields{0x8000000000000000, 0x0001}));
    EXPECT_EQ(test::FieldsOf(Limits::denorm_min()), (test::ExtendedFields{1, 0}));
    EXPECT_EQ(test::FieldsOf(Limits::epsilon()),
              (test::ExtendedFields{0x8000000000000000, 0x3FC0}));
    EXPECT_TRUE(IsNaN(Limits::quiet_NaN()));
}

}  // namespace
}  // namespace zahlbrett
