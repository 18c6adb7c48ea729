// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/Notes.h"
#include "numeric/Extended.h"
#include "numeric/Faults.h"
#include "numeric/Functions.h"

namespace zahlbrett {

// The engine reads 8-bit text. A character the 8-bit text cannot hold becomes
// this byte, which neither a number nor a word accepts.
inline constexpr char kUnrepresentable = 0x7F;

// The two evaluation modes.
enum class Mode { Pocket, Math };

// The values of the variables a to d.
struct Variables {
    Extended a = 0;
    Extended b = 0;
    Extended c = 0;
    Extended d = 0;
};

// What a pass reads from outside besides its text. A new field must be
// compared in SameInputs too; until it is, that does not compile.
struct PassInputs {
    AngleUnit unit = AngleUnit::Degrees;
    Variables variables;
    // The decimal mark that values are shown with: with "," the notes say
    // where a "." may have been meant to group thousands.
    char decimalMark = '.';
};

// Whether every text gives the same outcome with `x` as with `y`: the same
// unit, the variables bit for bit (0 and -0 may give different outcomes) and
// the same decimal mark.
inline bool SameInputs(const PassInputs& x, const PassInputs& y) {
    // A structured binding names every field, and fails to compile when a
    // field is added to PassInputs or Variables and not named here.
    const auto& [unit, variables, decimalMark] = x;
    const auto& [a, b, c, d] = variables;
    return unit == y.unit && SameBits(a, y.variables.a) && SameBits(b, y.variables.b) &&
           SameBits(c, y.variables.c) && SameBits(d, y.variables.d) && decimalMark == y.decimalMark;
}

// What one evaluation pass ends with. OutcomeText gives what it shows.
struct PassOutcome {
    enum class Kind {
        Value,                 // the expression's value
        Error,                 // an operation had no valid result: the last result becomes 0
        UnmatchedParenthesis,  // a ")" with no "(" open (mathematical mode): "Fehler"
        Fault,  // a floating-point fault outside a function: report it, change nothing
    };
    Kind kind = Kind::Value;
    Extended value = 0;
    FaultKind fault = FaultKind::InvalidOp;
    // What the pass says beside it; none after a fault.
    PassNotes notes;
};

// One evaluation pass over the whole text of the input field: its 8-bit
// characters exactly as the field holds them (lines joined with CR LF); the
// pass appends the "=" itself. Allocates nothing.
PassOutcome EvaluatePass(std::string_view text, Mode mode, const PassInputs& inputs);

}  // namespace zahlbrett
