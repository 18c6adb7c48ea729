// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of names as the tokenizer reads it, and the values of value names.

#include <gtest/gtest.h>

#include "engine/Names.h"
#include "engine/OperandValue.h"
#include "engine/Tokenizer.h"
#include "numeric/Operators.h"

namespace zahlbrett {
namespace {

// Every name of the table gets through the tokenizer's shortcuts (its
// length and first letter) to its entry.
TEST(Names, EveryNameIsReadAsItsEntry) {
    for (const FunctionEntry& entry : kFunctions) {
        const Token token = ClassifyWord(entry.name);
        EXPECT_EQ(token.kind, kFunctionClass) << entry.name;
        EXPECT_EQ(token.Function(), entry.id) << entry.name;
    }
    for (std::size_t i = 0; i < kValueNames.size(); ++i) {
        const Token token = ClassifyWord(kValueNames[i]);
        EXPECT_EQ(token.kind, kValueNameClass) << kValueNames[i];
        EXPECT_EQ(token.Value(), static_cast<ValueName>(i)) << kValueNames[i];
    }
}

TEST(Names, MatchWholeWordsCaseSensitively) {
    for (const char* word : {"Sin", "sinx", "si", "tanhh", "PI", "x", "pie", "z", "lnx"})
        EXPECT_EQ(ClassifyWord(word).kind, kWordClass) << word;
    EXPECT_FALSE(FindFunction("pi"));
    EXPECT_FALSE(FindValueName("sin"));
}

TEST(NamedValues, ComeFromTheVariablesOrAreConstants) {
    const Variables variables = {1.5L, -2, 1e100L, 4};
    EXPECT_EQ(NamedValue(ValueName::A, variables), 1.5L);
    EXPECT_EQ(NamedValue(ValueName::B, variables), -2);
    EXPECT_EQ(NamedValue(ValueName::C, variables), 1e100L);
    EXPECT_EQ(NamedValue(ValueName::D, variables), 4);
    EXPECT_EQ(NamedValue(ValueName::E, variables), Exp(1));
    EXPECT_EQ(NamedValue(ValueName::Pi, variables), kPi);
}

}  // namespace
}  // namespace zahlbrett
