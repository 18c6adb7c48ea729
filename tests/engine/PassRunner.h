// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/Evaluation.h"

namespace zahlbrett::test {

// Runs one pass and returns what it shows, with "." as the mark.
std::string ShownFor(std::string_view text, Mode mode, const PassInputs& inputs = {});

// `piece` `count` times over.
std::string Repeat(std::string_view piece, std::size_t count);

// One input text and what a pass in a single mode shows for it.
struct PassCase {
    const char* text;
    const char* shown;
};

inline void PrintTo(const PassCase& c, std::ostream* os) {
    *os << "'" << c.text << "' shows " << c.shown;
}

// The report texts of the faults, as OutcomeText gives them.
inline constexpr const char* kOverflowFault = "Gleitkommaüberlauf.";
inline constexpr const char* kInvalidFault = "Ungültige Gleitkommaoperation.";
inline constexpr const char* kZeroDivideFault = "Gleitkommadivision durch Null.";

}  // namespace zahlbrett::test
