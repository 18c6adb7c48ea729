// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/engine/PassRunner.h"

namespace zahlbrett::test {
namespace {

class PocketMode : public testing::TestWithParam<PassCase> {};

TEST_P(PocketMode, Shows) {
    const PassCase& c = GetParam();
    EXPECT_EQ(ShownFor(c.text, Mode::Pocket), c.shown) << "text '" << c.text << "'";
}

// Strictly left to right: no precedence, brackets and ";" ignored.
const PassCase kOrder[] = {
    {"2+3*4", "20"},      {"2+3*4+5", "25"}, {"2*3^2", "36"}, {"1-2^2", "1"}, {"2*(3+4)^2", "100"},
    {"(1+2)(3+4)", "10"}, {"2^3^2", "64"},   {"10/4", "2.5"}, {"7/2*2", "7"}, {"2;3", "2"},
};
INSTANTIATE_TEST_SUITE_P(Order, PocketMode, testing::ValuesIn(kOrder));

// Operators before the first operand, operators in a row, operands in a row.
const PassCase kSequences[] = {
    {"-5", "-5"},  {"--5", "-5"},  {"+", "0"},    {"*5", "0"},  {"5-", "5"},
    {"2^-2", "0"}, {"2*-3", "-1"}, {"2+*3", "6"}, {"2 3", "2"}, {"2+3 4", "9"},
    {"2a", "2"},   {"2+3=4", "9"}, {"2*3=", "6"},
};
INSTANTIATE_TEST_SUITE_P(Sequences, PocketMode, testing::ValuesIn(kSequences));

// The factorial and the functions work on the running value at once.
const PassCase kFactorialsAndFunctions[] = {
    {"5!", "120"},     {"3!!", "720"},      {"2.5!", "3.75"}, {"2*3!", "720"},
    {"-3!", "Error"},  {"!", "Error"},      {"0!", "Error"},  {"30sin", "0.5"},
    {"sin30", "30"},   {"sin(30)", "30"},   {"16 sqr", "4"},  {"2*sin(30)", "1.04698490107503"},
    {"sqr(-1)", "-1"}, {"-1 sqr", "Error"}, {"1/0", "Error"}, {"1/(1-1)", "0"},
    {"2)", "2"},
};
INSTANTIATE_TEST_SUITE_P(FactorialsAndFunctions, PocketMode,
                         testing::ValuesIn(kFactorialsAndFunctions));

// With no second argument to hand, max and min compare the running value
// with zero.
const PassCase kMaxMin[] = {
    {"3 max", "3"}, {"0-3 max", "0"}, {"3 min", "0"}, {"0-3 min", "-3"}, {"max(2;3)", "2"},
};
INSTANTIATE_TEST_SUITE_P(MaxMin, PocketMode, testing::ValuesIn(kMaxMin));

}  // namespace
}  // namespace zahlbrett::test
