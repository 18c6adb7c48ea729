// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Tokenizer.h"

namespace zahlbrett {

namespace {

// Every function and value name has at most five letters and starts with one
// of these, so most unknown words are settled without a look-up.
constexpr std::size_t kLongestName = 5;

bool CanStartName(char c) {
    switch (c) {
    case 'a':
    case 'b':
    case 'c':
    case 'd':
    case 'e':
    case 'l':
    case 'm':
    case 'p':
    case 's':
    case 't': return true;
    default: return false;
    }
}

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
