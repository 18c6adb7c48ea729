// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bits of constants written as long double literals: with Extended in
// software they are converted at compile time, by arithmetic on the host's
// long double, and must come out as the x87 holds them.

#include <gtest/gtest.h>

#include <cstdint>

#include "numeric/Extended.h"
#include "testsupport/AtRunTime.h"
#include "testsupport/ExtendedFields.h"

namespace zahlbrett {
namespace {

struct ConstantCase {
    const char* name;
    Extended value;
    test::ExtendedFields fields;
};

void PrintTo(const ConstantCase& c, std::ostream* os) { *os << c.name; }

constexpr ConstantCase kConstants[] = {
    {"rounding shift", kRoundingShift, {0xC000000000000000, 0x403E}},
    {"minus zero", -0.0L, {0, 0x8000}},
    {"one tenth", 0.1L, {0xCCCCCCCCCCCCCCCD, 0x3FFB}},
    {"largest", 0x1.fffffffffffffffep16383L, {0xFFFFFFFFFFFFFFFF, 0x7FFE}},
    {"smallest normal", 0x1p-16382L, {0x8000000000000000, 0x0001}},
    {"largest denormal", 0x7fffffffffffffffp-16445L, {0x7FFFFFFFFFFFFFFF, 0x0000}},
    {"smallest denormal", 0x1p-16445L, {1, 0x0000}},
    {"negative denormal", -0x3p-16445L, {3, 0x8000}},
    {"the integer 2^64 - 1", 18446744073709551615.0L, {0xFFFFFFFFFFFFFFFF, 0x403E}},
};

class Constants : public testing::TestWithParam<ConstantCase> {};

TEST_P(Constants, HoldTheX87Bits) {
    EXPECT_EQ(test::FieldsOf(GetParam().value), GetParam().fields);
    // The same literal converted at run time.
    EXPECT_EQ(test::FieldsOf(AtRunTime(GetParam().value)), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(Literals, Constants, testing::ValuesIn(kConstants));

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
