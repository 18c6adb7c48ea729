// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "numeric/Faults.h"
#include "numeric/Fpu.h"
#include "numeric/Functions.h"
#include "numeric/NumberText.h"

namespace zahlbrett {
namespace {

// Tests both directions between text and Extended: ReadNumber and ReadNumberText turn typed text
// into a value, FormatNumber turns a value into display text with a chosen decimal mark. Tables
// hold well-formed and malformed texts, the position where a text goes wrong, and values with
// their display in both marks. Single tests follow the extremes, where reading ends in zero, a
// denormal, infinity or a thrown EOverflow. Tests that read numbers mostly reset the FPU
// environment first, so that an earlier flag cannot raise a fault in them.
constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

struct ReadCase {
    const char* text;
    Extended value;
};

// The quotes make blanks visible in a failure, which matters for texts such as "7 " and "   ".
std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
    return out << '"' << c.text << '"';
}

class ReadNumberValues : public ::testing::TestWithParam<ReadCase> {
protected:
    void SetUp() override { fpu::ResetEnvironment(); }
};

TEST_P(ReadNumberValues, ReadsAsTheDigitsSay) {
    const ReadCase& c = GetParam();
    // == does not tell -0 from 0, so the sign of a zero has a test of its own further down.
    EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

// A missing mantissa counts as zero, so "e5" and "." are well formed. From a scale of 5120 the
// result is infinity without a fault, and this applies before the mantissa is considered: "0e6000"
// is infinite although "0e5000" is 0. Exponents of eleven digits must not wrap round but act as
// very large ones. 18446744073709551615 is 2^64 - 1 and fills the whole significand.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, ReadNumberValues,
    ::testing::Values(ReadCase{"1,5", 1.5L}, ReadCase{"1.5", 1.5L}, ReadCase{".5", 0.5L},
                      ReadCase{",5", 0.5L}, ReadCase{"5.", 5}, ReadCase{"5,", 5}, ReadCase{".", 0},
                      ReadCase{"-3", -3}, ReadCase{"+3", 3}, ReadCase{"1e3", 1000},
                      ReadCase{"1E3", 1000}, ReadCase{"1e+3", 1000}, ReadCase{"1e-3", 0.001L},
                      ReadCase{"5.e3", 5000}, ReadCase{"e5", 0}, ReadCase{" 7", 7},
                      ReadCase{"7 ", 7}, ReadCase{" -1.5  ", -1.5L}, ReadCase{"2,5 ", 2.5L},
                      ReadCase{"1e3 ", 1000}, ReadCase{"007", 7}, ReadCase{"1,5E-7", 1.5e-7L},
                      ReadCase{"0e5000", 0}, ReadCase{"1e5120", kInfinity},
                      ReadCase{"1e6000", kInfinity}, ReadCase{"0e6000", kInfinity},
                      ReadCase{"-1e6000", -kInfinity}, ReadCase{"1e-6000", 0},
                      ReadCase{"1e99999999999", kInfinity}, ReadCase{"1e-99999999999", 0},
                      ReadCase{"18446744073709551615", 18446744073709551615.0L}));

// A malformed text is worth all mantissa digits read before the fault, as one
// whole number: no point, no sign, no exponent.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ReadNumberValues,
    ::testing::Values(ReadCase{"1.2.3", 12}, ReadCase{"1,2,3", 12}, ReadCase{"1.25.5", 125},
                      ReadCase{"1..5", 1}, ReadCase{"", 0}, ReadCase{"   ", 0}, ReadCase{"-", 0},
                      ReadCase{"+", 0}, ReadCase{"abc", 0}, ReadCase{"12abc", 12},
                      ReadCase{"1e", 1}, ReadCase{"1e5x", 1}, ReadCase{"1.5 x", 15},
                      ReadCase{"1.5\t", 15}, ReadCase{"-1.5x", 15}, ReadCase{"\t7", 0},
                      ReadCase{"- 5", 0}, ReadCase{"--5", 0}, ReadCase{"$10", 0},
                      ReadCase{"0x10", 0}, ReadCase{"Error", 0}, ReadCase{"Fehler", 0},
                      ReadCase{"INF", 0}, ReadCase{"-INF", 0}, ReadCase{"1e+", 1},
                      ReadCase{"2,5E3,1", 25}));

// Where a text stops fitting the syntax: the first character that does not
// fit, or the end of a text that ends too early.
struct MalformedAtCase {
    const char* text;
    // Empty when the whole text fits the syntax, otherwise a position counted from 0; it equals
    // the length when the text ends too early.
    std::optional<std::size_t> malformedAt;
};

std::ostream& operator<<(std::ostream& out, const MalformedAtCase& c) {
    return out << '"' << c.text << '"';
}

class ReadNumberMalformedAt : public ::testing::TestWithParam<MalformedAtCase> {};

TEST_P(ReadNumberMalformedAt, NamesTheFirstCharacterThatDoesNotFit) {
    const MalformedAtCase& c = GetParam();
    fpu::ResetEnvironment();
    const NumberReading reading = ReadNumberText(c.text);
    EXPECT_EQ(reading.malformedAt, c.malformedAt);
    // Both entry points must give the same value for malformed texts too, down to the sign of a
    // zero.
    EXPECT_TRUE(SameBits(reading.value, ReadNumber(c.text)));
}

// Trailing blanks fit only when nothing else follows: "1.5 " is well formed, but "1.5 x" is
// reported at 3, the blank, and not at the x. In "1.000,5" the point is taken as the decimal mark,
// so the comma at 5 is one mark too many. "  " is reported at its end, 2, because the leading
// blanks fit and a number is still due.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberMalformedAt,
    ::testing::Values(MalformedAtCase{"-1.5e3", std::nullopt}, MalformedAtCase{" 7", std::nullopt},
                      MalformedAtCase{"e5", std::nullopt}, MalformedAtCase{"-0", std::nullopt},
                      MalformedAtCase{"1.5 ", std::nullopt}, MalformedAtCase{"1.5 x", 3},
                      MalformedAtCase{"1.000,5", 5}, MalformedAtCase{"12abc", 2},
                      MalformedAtCase{"\t7", 0}, MalformedAtCase{"1e", 2},
                      MalformedAtCase{"1e+", 3}, MalformedAtCase{"1e5x", 3}, MalformedAtCase{"", 0},
                      MalformedAtCase{"  ", 2}, MalformedAtCase{"-", 1}));

// The bare "-" is malformed, and the value of a malformed text carries no sign.
TEST(ReadNumber, NegativeZeroForAMinusSignOnZero) {
    EXPECT_TRUE(SignBit(ReadNumber("-0")));
    EXPECT_FALSE(SignBit(ReadNumber("-")));
}

TEST(ReadNumber, LongFractionIsTheDigitsDividedByItsPowerOfTen) {
    EXPECT_EQ(FormatNumber(ReadNumber("3,14159265358979323846"), ','), "3,14159265358979");
    // The 21 digits exceed 2^64, so the whole number is already rounded before it is divided by
    // 10^20, which Extended holds exactly. The test asks for the result of these two roundings,
    // not for the Extended nearest to the decimal text.
    EXPECT_EQ(ReadNumber("3.14159265358979323846"), ReadNumber("314159265358979323846") / 1e20L);
}

TEST(ReadNumber, LargeExponentsScaleInSteps) {
    fpu::ResetEnvironment();
    EXPECT_EQ(FormatNumber(ReadNumber("1E400"), '.'), "1E400");
    EXPECT_EQ(ReadNumber("1E400"), Scale(1, 400));
    // One digit after the point lowers the scale by one: 2.5e-300 is read as 25 with the scale
    // -301.
    EXPECT_EQ(ReadNumber("-2.5e-300"), -Scale(25, -301));
}

// 1e-4940 lies between the smallest denormal, about 3.6e-4951, and the smallest normal, about
// 3.4e-4932.
TEST(ReadNumber, TinyValuesBecomeDenormalWithoutFault) {
    fpu::ResetEnvironment();
    const Extended denormal = ReadNumber("1e-4940");
    EXPECT_GT(denormal, 0);
    EXPECT_LT(denormal, std::numeric_limits<Extended>::min());
}

TEST(ReadNumber, ValuesBeyondTheRangeOverflow) {
    // 1.2e4932 is just above the largest Extended, about 1.19e4932. "0.5e5120" is read as 5 with
    // the scale 5119, so it stays short of the 5120 that gives infinity and overflows with a fault
    // instead.
    for (const char* text : {"1.2e4932", "1e5000", "0.5e5120", "-1e5000"}) {
        fpu::ResetEnvironment();
        EXPECT_THROW(ReadNumber(text), EOverflow) << text;
        // The throw must leave the flags clear, or the next checked operation would report this
        // overflow again.
        EXPECT_EQ(fpu::StatusWord() & fpu::kFaultFlags, 0) << text;
    }
    fpu::ResetEnvironment();
    // The bound is loose on purpose of range alone: 1e4932 still fits, whatever the last bits
    // after scaling.
    EXPECT_GT(ReadNumber("1e4932"), 9.9e4931L);
}

// The digits are gathered into one whole number before the scale applies. 4900 nines stay below
// 1.19e4932, 5000 nines do not.
TEST(ReadNumber, AMantissaOfMoreThanAboutFiveThousandDigitsOverflows) {
    fpu::ResetEnvironment();
    EXPECT_NO_THROW(ReadNumber(std::string(4900, '9')));
    EXPECT_THROW(ReadNumber(std::string(5000, '9')), EOverflow);
    // Even where the scale would bring the value back, and in a malformed text.
    EXPECT_THROW(ReadNumber(std::string(5000, '9') + "e-6000"), EOverflow);
    EXPECT_THROW(ReadNumber(std::string(5000, '9') + "x"), EOverflow);
    // Zeros after the point do not enlarge the mantissa, which is 1 here; the scale of -6001 then
    // takes it to 0.
    EXPECT_EQ(ReadNumber("0." + std::string(6000, '0') + "1"), 0);
}

struct FormatCase {
    const char* name;
    Extended value;
    const char* comma;
    const char* point;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) { return out << c.name; }

class FormatNumberTexts : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTexts, WithBothDecimalMarks) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, ','), c.comma) << c.name;
    EXPECT_EQ(FormatNumber(c.value, '.'), c.point) << c.name;
}

// The value is rounded to 15 significant digits first, and the form is chosen from the rounded
// value. 999999999999999.5 therefore becomes 1E15, and a value just below 0.0001 still shows as
// 0.0001. Plain notation runs from 0.0001 up to 15 digits before the mark; 0.00001 and 10^15 take
// an exponent. A negative zero loses its sign, and the smallest denormal shows as 0.
INSTANTIATE_TEST_SUITE_P(
    Telling, FormatNumberTexts,
    ::testing::Values(
        FormatCase{"zero", 0, "0", "0"}, FormatCase{"negative zero", -0.0L, "0", "0"},
        FormatCase{"one", 1, "1", "1"}, FormatCase{"tenth", 0.1L, "0,1", "0.1"},
        FormatCase{"third", 1.0L / 3, "0,333333333333333", "0.333333333333333"},
        FormatCase{"two thirds", 2.0L / 3, "0,666666666666667", "0.666666666666667"},
        FormatCase{"minus 2.5", -2.5L, "-2,5", "-2.5"}, FormatCase{"hundred", 100, "100", "100"},
        FormatCase{"123.456", 123.456L, "123,456", "123.456"},
        FormatCase{"pi", kPi, "3,14159265358979", "3.14159265358979"},
        FormatCase{"10^14", 1e14L, "100000000000000", "100000000000000"},
        FormatCase{"fifteen nines", 999999999999999.0L, "999999999999999", "999999999999999"},
        FormatCase{"fifteen nines and a half", 999999999999999.5L, "1E15", "1E15"},
        FormatCase{"10^15", 1e15L, "1E15", "1E15"},
        FormatCase{"10^15 + 1", 1000000000000001.0L, "1E15", "1E15"},
        FormatCase{"10^16", 1e16L, "1E16", "1E16"},
        FormatCase{"sixteen digits", 1234567890123456.0L, "1,23456789012346E15",
                   "1.23456789012346E15"},
        FormatCase{"eighteen digits", 123456789012345678.0L, "1,23456789012346E17",
                   "1.23456789012346E17"},
        FormatCase{"2^64", 18446744073709551616.0L, "1,84467440737096E19", "1.84467440737096E19"},
        FormatCase{"10^100", 1e100L, "1E100", "1E100"},
        FormatCase{"0.0001", 0.0001L, "0,0001", "0.0001"},
        FormatCase{"just below 0.0001", 0.000099999999999999999L, "0,0001", "0.0001"},
        FormatCase{"0.000123", 0.000123L, "0,000123", "0.000123"},
        FormatCase{"0.00012345678901234567", 0.00012345678901234567L, "0,000123456789012346",
                   "0.000123456789012346"},
        FormatCase{"0.00001", 0.00001L, "1E-5", "1E-5"},
        FormatCase{"1.5e-7", 1.5e-7L, "1,5E-7", "1.5E-7"},
        FormatCase{"minus 10^-20", -1e-20L, "-1E-20", "-1E-20"},
        FormatCase{"denormal", std::numeric_limits<Extended>::denorm_min(), "0", "0"},
        FormatCase{"largest", std::numeric_limits<Extended>::max(), "1,18973149535723E4932",
                   "1.18973149535723E4932"},
        FormatCase{"smallest normal", std::numeric_limits<Extended>::min(),
                   "3,36210314311209E-4932", "3.36210314311209E-4932"},
        FormatCase{"infinity", kInfinity, "INF", "INF"},
        FormatCase{"minus infinity", -kInfinity, "-INF", "-INF"}));

// An infinity therefore does not survive a round trip through its text: reading stops before any
// digit, and the value is 0.
TEST(FormatNumber, ErrorWordsAndInfinityReadBackAsZero) {
    fpu::ResetEnvironment();
    for (const char* text : {"INF", "-INF", "Error", "Fehler"})
        EXPECT_EQ(ReadNumber(text), 0) << text;
}

TEST(FormatNumber, OtherDecimalMarksDoNotReadBack) {
    fpu::ResetEnvironment();
    // The text is 2'5, and reading stops at the apostrophe with the digit 2 gathered so far.
    EXPECT_EQ(ReadNumber(FormatNumber(2.5L, '\'')), 2);
}

}  // namespace
}  // namespace zahlbrett
