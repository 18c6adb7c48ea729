// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>
#include <string_view>

#include "numeric/Fpu.h"
#include "tests/engine/PassRunner.h"

namespace zahlbrett::test {
namespace {

// One text and what each mode shows for it.
struct BothModesCase {
    const char* text;
    const char* pocket;
    const char* math;
};

void PrintTo(const BothModesCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }

class BothModes : public testing::TestWithParam<BothModesCase> {
protected:
    void Check(const PassInputs& inputs = {}) const {
        const BothModesCase& c = GetParam();
        EXPECT_EQ(ShownFor(c.text, Mode::Pocket, inputs), c.pocket)
            << "pocket mode, text '" << c.text << "'";
        EXPECT_EQ(ShownFor(c.text, Mode::Math, inputs), c.math)
            << "math mode, text '" << c.text << "'";
    }
};

TEST_P(BothModes, Shows) { Check(); }

// Words, numbers, blanks and line breaks as the tokenizer cuts them.
const BothModesCase kTokens[] = {
    {"", "0", "0"},
    {" \r\n\t \r\n", "0", "0"},
    {"pi", "3.14159265358979", "3.14159265358979"},
    {"PI", "0", "0"},
    {"Pi", "0", "0"},
    {"Sin(30)", "30", "30"},
    {"sinx(30)", "30", "30"},
    {"abc+1", "1", "1"},
    {"1,5+1", "2.5", "2.5"},
    {".5+1.2.3", "12.5", "12.5"},
    {"2+e", "4.71828182845905", "4.71828182845905"},
    {"1e5", "1", "1"},
    {"2+\r\n3", "5", "5"},
    {"2*\r\n3\r\n", "6", "6"},
    {"2+3\r\n*4", "20", "14"},
    {"2 + 3 * 4", "20", "14"},
    {"2+3 \xC3\xA4*4", "20", "20"},
    {"1/0", "Error", "Error"},
    {"2)", "2", "Fehler"},
};
INSTANTIATE_TEST_SUITE_P(Tokens, BothModes, testing::ValuesIn(kTokens));

class WithVariables : public BothModes {};

// a = -1, b = infinity, c = 10^4000, d = 3.
TEST_P(WithVariables, Shows) {
    PassInputs inputs;
    inputs.variables = {-1, std::numeric_limits<Extended>::infinity(), 1e4000L, 3};
    Check(inputs);
}

const BothModesCase kVariables[] = {
    {"a+d*d", "6", "8"},
    {"b", "INF", "INF"},
    {"b+1", "INF", "INF"},
};
INSTANTIATE_TEST_SUITE_P(Variables, WithVariables, testing::ValuesIn(kVariables));

// A fault outside a function ends the pass with that fault, the first one:
// not an earlier error, not a later fault, not a caught fault of a function.
const BothModesCase kFaults[] = {
    {"c*c", kOverflowFault, kOverflowFault},
    {"c+c*c", kOverflowFault, kOverflowFault},
    {"1755!", kOverflowFault, kOverflowFault},
    {"0^a", kZeroDivideFault, kZeroDivideFault},
    {"b-b", kInvalidFault, kInvalidFault},
    {"b*0", kInvalidFault, kInvalidFault},
    {"(0-8)^0.5", kInvalidFault, kInvalidFault},
    {"(-8)^(1/3)", "-2.66666666666667", kInvalidFault},
    {"c*c*0", kOverflowFault, kOverflowFault},
    {"c*c-b-b", kOverflowFault, kOverflowFault},
    {"1/0+c*c", kOverflowFault, kOverflowFault},
    {"ln(0)+c*c", kOverflowFault, kOverflowFault},
    {"ln(-1)+c*c", kOverflowFault, kOverflowFault},
    {"c*c)", kOverflowFault, kOverflowFault},
    {")c*c", kOverflowFault, "Fehler"},
};
INSTANTIATE_TEST_SUITE_P(Faults, WithVariables, testing::ValuesIn(kFaults));

TEST(AngleUnit, ReachesTheFunctions) {
    PassInputs inputs;
    inputs.unit = AngleUnit::Radians;
    EXPECT_EQ(ShownFor("sin(30)", Mode::Math, inputs), "-0.988031624092862");
    EXPECT_EQ(ShownFor("30 sin", Mode::Pocket, inputs), "-0.988031624092862");
    inputs.unit = AngleUnit::Gradians;
    EXPECT_EQ(ShownFor("sin(30)", Mode::Math, inputs), "0.453990499739547");
}

// The pass starts clean whatever its caller leaves in the flags.
TEST(PassStart, IgnoresStaleFlags) {
    fpu::Div(1, 0);
    EXPECT_EQ(ShownFor("1+1", Mode::Math), "2");
    fpu::Pin(fpu::Mul(1e4000L, 1e4000L));
    EXPECT_EQ(ShownFor("1+1", Mode::Pocket), "2");
}

TEST(PassStart, FollowsAFaultingPass) {
    ASSERT_EQ(ShownFor("1755!", Mode::Math), kOverflowFault);
    EXPECT_EQ(ShownFor("2*3", Mode::Math), "6");
}

// Every byte that is no digit, point, letter or operator is a token of
// class "x": it changes no value and stops a deferral.
// Blanks, tabs and line breaks are passed over even as lookahead; any other
// character is a lookahead that defers nothing.
TEST(OtherCharacters, ChangeNothingButEndAnOperand) {
    const std::string meaningful = "0123456789.,!()*+-/;=^";
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        if (std::isalpha(code) && code < 128)
            continue;
        if (meaningful.find(c) != std::string::npos)
            continue;
        const std::string other(1, c);
        EXPECT_EQ(ShownFor(other + "5" + other, Mode::Pocket), "5") << "byte " << code;
        const bool passedOver = std::string_view(" \t\r\n").find(c) != std::string_view::npos;
        EXPECT_EQ(ShownFor("2+3" + other + "*4", Mode::Math), passedOver ? "14" : "20")
            << "byte " << code;
    }
}

}  // namespace
}  // namespace zahlbrett::test
