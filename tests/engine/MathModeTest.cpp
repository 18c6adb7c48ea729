// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/engine/PassRunner.h"

namespace zahlbrett::test {
namespace {

class MathMode : public testing::TestWithParam<PassCase> {};

TEST_P(MathMode, Shows) {
    const PassCase& c = GetParam();
    EXPECT_EQ(ShownFor(c.text, Mode::Math), c.shown) << "text '" << c.text << "'";
}

const PassCase kPrecedence[] = {
    {"2+3*4", "14"},   {"2*3+4", "10"},   {"2+3*4+5", "19"}, {"2-3*4-5", "-15"}, {"2*3^2", "18"},
    {"2+3*4^2", "50"}, {"2+3^2*4", "38"}, {"1-2^2", "-3"},   {"2*3^2^2", "162"}, {"2-3-4", "-5"},
    {"8/2/2", "2"},    {"2^3^2", "64"},   {"2^2^3", "64"},
};
INSTANTIATE_TEST_SUITE_P(Precedence, MathMode, testing::ValuesIn(kPrecedence));

const PassCase kFactorial[] = {
    {"2^3!", "64"}, {"3!^2", "36"},    {"2*3!", "12"},     {"2+3^2!", "11"},
    {"3!!", "720"}, {"(2+3)!", "120"}, {"2*(1+2)!", "12"}, {"-3!", "-6"},
    {"!", "Error"}, {"(!)", "Error"},  {"0!", "Error"},    {"2+!", "2"},
};
INSTANTIATE_TEST_SUITE_P(Factorial, MathMode, testing::ValuesIn(kFactorial));

const PassCase kSigns[] = {
    {"-5", "-5"},  {"-2^2", "-4"}, {"2*(-3)", "-6"}, {"-(2+3)", "-5"}, {"3-(-2)", "5"},
    {"2^-2", "0"}, {"2*-3", "-1"}, {"2+*3", "6"},    {"+", "0"},       {"5-", "5"},
};
INSTANTIATE_TEST_SUITE_P(Signs, MathMode, testing::ValuesIn(kSigns));

// Parentheses, and operands with no operator between them, which use
// whatever operator their level holds, even one left from earlier.
const PassCase kParentheses[] = {
    {"(2+3)*4", "20"},  {"2*(3+4)^2", "98"}, {"((2+3)*(4-1))^2", "225"},
    {"((((1))))", "1"}, {"()", "0"},         {"3+()", "3"},
    {"2(3)", "2"},      {"(1+2)(3+4)", "3"}, {"2 3", "2"},
    {"2+3 4", "9"},     {"(4 5)", "4"},      {"(1+2)+(4 5)", "12"},
};
INSTANTIATE_TEST_SUITE_P(Parentheses, MathMode, testing::ValuesIn(kParentheses));

// The lookahead is the token after an operand past blanks, tabs and line
// breaks; a word or another character is one, and ends the deferral.
const PassCase kLookahead[] = {
    {"2+3 *4", "14"},
    {"2 + 3 * 4", "14"},
    {"2+3\t*4", "14"},
    {"2+3\r\n*4", "14"},
    {"2+3\r\n\r\n \t\r\n*4", "14"},
    {"2+3*4 ", "14"},
    {"2 +3*4", "14"},
    {"1 + 2 * (3 + 4)", "15"},
    {"10 - 2 * 3", "4"},
    {"2+(3) *4", "14"},
    {"2^3 !", "64"},
    {"2+3 ^2", "11"},
    {"2+abc*3", "6"},
    {"2+3abc*4", "20"},
    {"2+3 abc *4", "20"},
    {"2+3%*4", "20"},
    {"2+3 % *4", "20"},
    {"2+3\v*4", "20"},
    {"2+3\xA0*4", "20"},
};
INSTANTIATE_TEST_SUITE_P(Lookahead, MathMode, testing::ValuesIn(kLookahead));

const PassCase kFunctions[] = {
    {"sin(30)", "0.5"},    {"2*sin(30)", "1"},    {"sin(30)+1", "1.5"}, {"2+sin(30)*3", "3.5"},
    {"sqr(16)!", "24"},    {"sin(30)!", "Error"}, {"sin30", "30"},      {"30sin", "30"},
    {"sin 30", "30"},      {"sin cos(0)", "1"},   {"sin 2*(30)", "1"},  {"sin 2+3*(4)", "14"},
    {"sin(30;60)", "0.5"}, {"abs(-3)", "3"},
};
INSTANTIATE_TEST_SUITE_P(Functions, MathMode, testing::ValuesIn(kFunctions));

// max and min take their second operand from the slot two levels above the
// function's level; with one argument a deferred operation may sit there.
const PassCase kMaxMin[] = {
    {"max(2;3)", "3"},          {"max(3;2)", "3"},        {"min(2;3)", "2"},
    {"max(2+3;4*5)", "20"},     {"max(2;3+4*5)", "23"},   {"max(2;3)*2", "6"},
    {"max(2;3)+min(4;5)", "7"}, {"max(min(1;2);0)", "1"}, {"max(2)", "2"},
    {"max(-2)", "0"},           {"min(5)", "0"},          {"max(1;2;3)", "2"},
    {"max(;3)", "3"},           {"min(2+3*4)", "12"},     {"max(2+3*4)", "14"},
};
INSTANTIATE_TEST_SUITE_P(MaxMin, MathMode, testing::ValuesIn(kMaxMin));

// ";" outside a function, unbalanced brackets, and "=" inside the text.
const PassCase kDelimiters[] = {
    {"(2;3)", "2"},     {"2;3", "2"},    {"2;3)", "2"},      {"2)", "Fehler"}, {"2+3)", "Fehler"},
    {"(2))", "Fehler"}, {")", "Fehler"}, {"1/0)", "Fehler"}, {"(2+3", "0"},    {"sin(30", "0"},
    {"max(2;3", "0"},   {"2+(3", "2"},   {"2*(3", "2"},      {"2+3=4", "9"},   {"2+3*4=5", "19"},
    {"2+3=*4", "20"},   {"2*3=", "6"},
};
INSTANTIATE_TEST_SUITE_P(Delimiters, MathMode, testing::ValuesIn(kDelimiters));

const PassCase kErrors[] = {
    {"1/0", "Error"},   {"0/0", "Error"},    {"1/(1-1)", "Error"},          {"sqr(-1)", "Error"},
    {"ln(0)", "Error"}, {"ln(-1)", "Error"}, {"(-8)^(1/3)", kInvalidFault},
};
INSTANTIATE_TEST_SUITE_P(Errors, MathMode, testing::ValuesIn(kErrors));

// The power takes the bits of a whole exponent up to 2147483647, every bit
// of it; beyond, a negative base has no power.
const PassCase kWholeExponents[] = {
    {"(-1)^2147483647", "-1"},
    {"(-1)^2147483646", "1"},
    {"(-1)^(-2147483647)", "-1"},
    {"(-1)^2147483648", kInvalidFault},
    {"2^2147483647", kOverflowFault},
    {"0,5^(-2147483647)", kZeroDivideFault},
    {"1,0000000001^65535", "1.00000655352147"},
    {"(-3)^41", "-3.64729963771708E19"},
};
INSTANTIATE_TEST_SUITE_P(WholeExponents, MathMode, testing::ValuesIn(kWholeExponents));

}  // namespace
}  // namespace zahlbrett::test
