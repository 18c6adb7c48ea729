// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/PassRunner.h"

namespace zahlbrett::test {
namespace {

// A text built as `opens` times "(", the middle, `closes` times ")".
struct NestingCase {
    const char* label;
    int opens;
    const char* middle;
    int closes;
    const char* shown;
};

void PrintTo(const NestingCase& c, std::ostream* os) { *os << c.label; }

class DepthLimit : public testing::TestWithParam<NestingCase> {};

// Levels 0 to 99 exist; needing level 100 ends the pass with "Error" at once,
// before any later token could fault or close too much.
TEST_P(DepthLimit, Shows) {
    const NestingCase& c = GetParam();
    const std::string text = Repeat("(", c.opens) + c.middle + Repeat(")", c.closes);
    EXPECT_EQ(ShownFor(text, Mode::Math), c.shown) << c.label;
}

const NestingCase kNesting[] = {
    {"99 parentheses", 99, "1", 99, "1"},
    {"100 parentheses", 100, "1", 100, "Error"},
    {"100 parentheses, one ) too many", 100, "1", 101, "Error"},
    {"100 parentheses, then a fault", 100, "1e5000", 0, "Error"},
    {"deferral at level 99", 98, "2+3*4", 98, "14"},
    {"deferral to level 100", 99, "2+3*4", 99, "Error"},
    {"function name at level 99", 99, "max 1", 99, "1"},
    {"function call to level 100", 99, "max(1)", 100, "Error"},
};
INSTANTIATE_TEST_SUITE_P(Nesting, DepthLimit, testing::ValuesIn(kNesting));

TEST(DepthLimit, CountsOpenArgumentLevels) {
    EXPECT_EQ(ShownFor(Repeat("1;", 99) + "1", Mode::Math), "1");
    EXPECT_EQ(ShownFor(Repeat("1;", 100) + "1", Mode::Math), "Error");
}

TEST(DepthLimit, DoesNotApplyToThePocketMode) {
    EXPECT_EQ(ShownFor(Repeat("(", 1000) + "1" + Repeat(")", 1001), Mode::Pocket), "1");
}

}  // namespace
}  // namespace zahlbrett::test
