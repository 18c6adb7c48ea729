// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/VariableUse.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zahlbrett {
namespace {

// Which variables a text names decides which of them the window's stale
// check and field notes speak of: a letter inside a longer word is no name.
struct Case {
    std::string_view text;
    std::array<bool, 4> named;  // a, b, c, d
};

constexpr Case kCases[] = {
    {"", {}},
    {"c+100", {false, false, true, false}},
    {"max(b;d)*2", {false, true, false, true}},
    {"a*a", {true, false, false, false}},
    {"ab+abs(1)+tan(1)", {}},               // words that only contain the letters
    {"A+B", {}},                            // names match case-sensitively
    {"2a+3b", {true, true, false, false}},  // a digit ends a word
    {"St\xFC"
     "ck d",
     {false, false, false, true}},  // a Latin-1 letter ends a word too
};

class VariableUse : public testing::TestWithParam<Case> {};

TEST_P(VariableUse, NamesOnlyWholeWords) {
    EXPECT_EQ(VariablesNamed(GetParam().text), GetParam().named) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, VariableUse, testing::ValuesIn(kCases));

}  // namespace
}  // namespace zahlbrett
