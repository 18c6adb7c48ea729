// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zahlbrett-eval as a user runs it: options, input lines, outputs, exit statuses.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/EvalRun.h"

namespace zahlbrett::tools::testing {
namespace {

struct LinesCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string expectedOutput;
};

std::ostream& operator<<(std::ostream& out, const LinesCase& c) { return out << c.name; }

const LinesCase kLinesCases[] = {
    {"MathModeByDefault", {}, "2+3*4\n", "14\n"},
    {"PocketMode", {"--mode", "pocket"}, "2+3*4\n", "20\n"},
    {"Degrees", {"--unit", "deg"}, "atan(1)\n", "45\n"},
    {"Radians", {"--unit", "rad"}, "atan(1)\n", "0.785398163397448\n"},
    {"Gradians", {"--unit", "grad"}, "atan(1)\n", "50\n"},
    {"CommaMark", {"--mark", ","}, "1/4\n", "0,25\n"},
    {"Variables", {"--a", "1,5", "--b", "2", "--c", "-3", "--d", "1e3"}, "a+b+c+d\n", "1000.5\n"},
    {"MalformedVariableText", {"--a", "-1.5 "}, "a\n", "15\n"},
    {"LineByLine", {}, "1\n\n2\n", "1\n0\n2\n"},
    {"LastLineWithoutLineFeed", {}, "1\n7", "1\n7\n"},
    {"NoInput", {}, "", ""},
    {"CrLfLines", {}, "1+1\r\n2\r\n", "2\n2\n"},
    {"EscapedLineBreakJoinsLines", {}, "2+\\r\\n3\n", "5\n"},
    {"EscapedTabSeparatesNumbers", {"--mode", "pocket"}, "2+3\\t4\n", "9\n"},
    {"OtherBackslashStaysItself", {"--mode", "pocket"}, "1\\,5\n", "1\n"},
    {"EscapedBackslash", {}, "\\\\5\\\n", "5\n"},
    {"BytesAbove127AreIgnored",
     {},
     "\xe4\xb0"
     "2+\xff"
     "3\n",
     "5\n"},
    {"ErrorFlag", {}, "1/0\n", "Error\n"},
    {"UnopenedParenthesis", {}, "2)\n", "Fehler\n"},
    {"FaultReport", {}, "10^5000\n2\n", "! Gleitkommaüberlauf.\n2\n"},
};

class EvalLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(EvalLines, WritesOneLinePerInputLine) {
    const LinesCase& c = GetParam();
    const EvalRun run = RunEval(c.arguments, c.input);
    EXPECT_EQ(run.output, c.expectedOutput);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(Eval, EvalLines, ::testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line far beyond the reader's first buffer, then a short one after it.
TEST(EvalLongLine, GrowsTheBufferAndKeepsTheNextLine) {
    constexpr int kOnes = 1'500'000;
    std::string input = "1";
    for (int i = 0; i < kOnes; ++i)
        input += "+1";
    input += "\n2\n";
    const EvalRun run = RunEval({}, input);
    EXPECT_EQ(run.output, std::to_string(kOnes + 1) + "\n2\n");
    EXPECT_EQ(run.exitStatus, 0);
}

struct StatusCase {
    const char* name;
    std::vector<std::string> arguments;
    int expectedStatus;
    std::string expectedOutputStart;
    std::string expectedErrorsStart;
};

std::ostream& operator<<(std::ostream& out, const StatusCase& c) { return out << c.name; }

const StatusCase kStatusCases[] = {
    {"Help", {"--help"}, 0, "usage: zahlbrett-eval", ""},
    {"VariableOverflows", {"--a", "1", "--c", "1.2e4932"}, 2, "", "Gleitkommaüberlauf.\n"},
    {"UnknownOption", {"--e", "1"}, 64, "", "zahlbrett-eval: unknown option '--e'\nusage:"},
    {"PositionalArgument", {"2+3"}, 64, "", "zahlbrett-eval: unknown option '2+3'\nusage:"},
    {"BadMode", {"--mode", "Math"}, 64, "", "zahlbrett-eval: bad value 'Math' for option"},
    {"BadUnit", {"--unit", "degrees"}, 64, "", "zahlbrett-eval: bad value 'degrees'"},
    {"BadMark", {"--mark", ";"}, 64, "", "zahlbrett-eval: bad value ';'"},
    {"MissingValue", {"--mode", "pocket", "--b"}, 64, "", "zahlbrett-eval: option '--b' needs"},
};

class EvalStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(EvalStatus, ExitsWithItsStatusBeforeReadingInput) {
    const StatusCase& c = GetParam();
    const EvalRun run = RunEval(c.arguments, "1\n");
    EXPECT_EQ(run.exitStatus, c.expectedStatus);
    EXPECT_TRUE(run.output.starts_with(c.expectedOutputStart)) << run.output;
    EXPECT_TRUE(run.errors.starts_with(c.expectedErrorsStart)) << run.errors;
    if (c.expectedOutputStart.empty()) {
        EXPECT_EQ(run.output, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Eval, EvalStatus, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zahlbrett::tools::testing
