// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/VariableUse.h"

namespace zahlbrett {

namespace {

// Plain ASCII ranges, independent of the locale; bytes from 0x80 up separate words.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::array<bool, kVariables.size()> VariablesNamed(std::string_view text) {
    std::array<bool, kVariables.size()> named{};
    for (std::size_t i = 0; i < text.size();) {
        if (!IsLetter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && IsLetter(text[end]))
            ++end;
        const std::string_view word = text.substr(i, end - i);
        // Whole words are compared, case included: "ab" names neither a nor b, and "A" is not a.
        // The "||" keeps an earlier find when later words differ.
        for (std::size_t v = 0; v < kVariables.size(); ++v)
            named[v] = named[v] || word == kVariables[v].name;
        i = end;
    }
    return named;
}

}  // namespace zahlbrett
