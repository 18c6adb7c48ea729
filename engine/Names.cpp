// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Names.h"

namespace zahlbrett {

// Scans the constexpr name tables from the front for an exact match; an unknown or empty word
// gives nullopt.
std::optional<FunctionId> FindFunction(std::string_view word) {
    for (const FunctionEntry& entry : kFunctions)
        if (entry.name == word)
            return entry.id;
    return std::nullopt;
}

std::optional<ValueName> FindValueName(std::string_view word) {
    // The index becomes the result, so kValueNames must keep ValueName's order: "pi" at 5 gives
    // ValueName::Pi.
    for (std::size_t i = 0; i < kValueNames.size(); ++i)
        if (kValueNames[i] == word)
            return static_cast<ValueName>(i);
    return std::nullopt;
}

}  // namespace zahlbrett
