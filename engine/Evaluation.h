// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/Notes.h"
#include "engine/Variables.h"
#include "numeric/Extended.h"
#include "numeric/Faults.h"
#include "numeric/Functions.h"

namespace zahlbrett {

// The two evaluation modes.
enum class Mode { Pocket, Math };

// What a pass reads from outside besides its text. A new field must be
// compared in SameInputs too; until it is, that does not compile.
struct PassInputs {
    AngleUnit unit = AngleUnit::Degrees;
    Variables variables;
};

// Whether every text gives the same outcome with `x` as with `y`: the same
// unit and the variables bit for bit (0 and -0 may give different outcomes).
inline bool SameInputs(const PassInputs& x, const PassInputs& y) {
    // A structured binding names every field, and fails to compile when a
    // field is added to PassInputs or Variables and not named here.
    const auto& [unit, variables] = x;
    const auto& [a, b, c, d] = variables;
    return unit == y.unit && SameBits(a, y.variables.a) && SameBits(b, y.variables.b) &&
           SameBits(c, y.variables.c) && SameBits(d, y.variables.d);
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
