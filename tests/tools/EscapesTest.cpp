// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/Escapes.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace zahlbrett::eval {
namespace {

struct EscapeCase {
    std::string raw;
    std::string decoded;
};

std::ostream& operator<<(std::ostream& out, const EscapeCase& c) {
    return out << "raw text '" << c.raw << "'";
}

const EscapeCase kEscapeCases[] = {
    {"", ""},
    {"2+3", "2+3"},
    {"\\n", "\n"},
    {"a\\rb\\tc\\nd", "a\rb\tc\nd"},
    {"\\\\", "\\"},
    {"\\\\n", "\\n"},  // the pair is consumed before the "n" is looked at
    {"\\\\\\n", "\\\n"},
    {"\\q\\N\\", "\\q\\N\\"},  // no escape: backslashes stay, also the last one
    {"\\\\\\", "\\\\"},
    {"1\\x2\\t3", "1\\x2\t3"},
};

class DecodeEscapesTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(DecodeEscapesTest, DecodesInPlace) {
    std::string text = GetParam().raw;
    text.resize(DecodeEscapes(text.data(), text.size()));
    EXPECT_EQ(text, GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(Escapes, DecodeEscapesTest, ::testing::ValuesIn(kEscapeCases));

}  // namespace
}  // namespace zahlbrett::eval
