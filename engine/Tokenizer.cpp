// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Tokenizer.h"

#include "engine/Names.h"

namespace zahlbrett {

namespace {

// A name is read as one word only if each of its characters is a word
// character; anything else would cut it in two.
static_assert([] {
    bool allLetters = true;
    names_detail::ForEachName([&](std::string_view name) {
        for (const char c : name)
            allLetters = allLetters && kCharClass[static_cast<unsigned char>(c)] == kWordClass;
    });
    return allLetters;
}());

bool CanStartName(char c) { return kNameInitials[static_cast<unsigned char>(c)]; }

}  // namespace

Token ClassifyWord(std::string_view word) {
    if (word.size() > kLongestName || !CanStartName(word.front()))
        return {kWordClass, word};
    if (const auto function = FindFunction(word))
        return {kFunctionClass, word, static_cast<std::uint8_t>(*function)};
    if (const auto value = FindValueName(word))
        return {kValueNameClass, word, static_cast<std::uint8_t>(*value)};
    return {kWordClass, word};
}

}  // namespace zahlbrett
