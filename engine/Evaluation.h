// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "numeric/Extended.h"
#include "numeric/Faults.h"
#include "numeric/Functions.h"

namespace zahlbrett {

// The two evaluation modes.
enum class Mode { Pocket, Math };

// The values of the variables a to d.
struct Variables {
    Extended a = 0;
    Extended b = 0;
    Extended c = 0;
    Extended d = 0;
};

// What a pass reads from outside besides its text.
struct PassInputs {
    AngleUnit unit = AngleUnit::Degrees;
    Variables variables;
};

// What one evaluation pass ends with. OutcomeText gives what it shows.
struct PassOutcome {
    enum class Kind {
        Value,   // the expression's value
        Error,   // an operation had no valid result: the last result becomes 0
        Fehler,  // a ")" with no "(" open (mathematical mode)
        Fault,   // a floating-point fault outside a function: report it, change nothing
    };
    Kind kind = Kind::Value;
    Extended value = 0;
    FaultKind fault = FaultKind::InvalidOp;
};

// One evaluation pass over the whole text of the input field: its 8-bit
// characters exactly as the field holds them (lines joined with CR LF); the
// pass appends the "=" itself. Allocates nothing.
PassOutcome EvaluatePass(std::string_view text, Mode mode, const PassInputs& inputs);

}  // namespace zahlbrett
