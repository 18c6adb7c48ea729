// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "tests/engine/PassRunner.h"

namespace zahlbrett::test {
namespace {

// Runs texts of about ten megabytes through both modes and compares what is shown with a fixed
// result. Each table row holds a label, a function that builds its text and the two expected
// results; the test builds the text once and passes it to `ShownFor` in pocket mode, then in math
// mode.
constexpr std::size_t kTenMegabytes = std::size_t{10} << 20;

// `piece` repeated to fill ten megabytes.
std::string Fill(std::string_view piece) { return Repeat(piece, kTenMegabytes / piece.size()); }

struct LargeCase {
    const char* label;
    // A function rather than a string, so a text exists only while its case runs. The lambdas must
    // capture nothing to convert to this pointer.
    std::string (*makeText)();
    const char* pocket;
    const char* math;
};

void PrintTo(const LargeCase& c, std::ostream* os) { *os << c.label; }

class LargeInput : public testing::TestWithParam<LargeCase> {};

TEST_P(LargeInput, Shows) {
    const LargeCase& c = GetParam();
    const std::string text = c.makeText();
    EXPECT_EQ(ShownFor(text, Mode::Pocket), c.pocket) << c.label << ", pocket mode";
    EXPECT_EQ(ShownFor(text, Mode::Math), c.math) << c.label << ", math mode";
}

// Sums follow from the copies that fit: "1+" takes 2 of 10485760 bytes, giving 5242880 ones. Only
// deep nesting differs between the modes.
const LargeCase kLargeInputs[] = {
    {"a sum of ones", [] { return Fill("1+"); }, "5242880", "5242880"},
    {"wide nesting", [] { return Fill("((((1))))+"); }, "1048576", "1048576"},
    {"deep nesting",
     [] { return Repeat("(", kTenMegabytes / 2) + "1" + Repeat(")", kTenMegabytes / 2); }, "1",
     "Error"},
    {"a number of leading zeros", [] { return Fill("0") + "7"; }, "7", "7"},
    {"a number too long to fit", [] { return Fill("1"); }, kOverflowFault, kOverflowFault},
    {"a long fraction",
     [] {
         std::string text = "0.";
         text += Fill("0");
         return text += '1';
     },
     "0", "0"},
    {"blanks and line breaks", [] { return Fill(" \r\n") + "2"; }, "2", "2"},
    {"one long word", [] { return Fill("x") + "+2"; }, "2", "2"},
    {"function names", [] { return Fill("sin ") + "30"; }, "30", "30"},
    {"bytes above 127", [] { return Fill("\xFF\x80") + "3"; }, "3", "3"},
};
INSTANTIATE_TEST_SUITE_P(TenMegabytes, LargeInput, testing::ValuesIn(kLargeInputs));

}  // namespace
}  // namespace zahlbrett::test
