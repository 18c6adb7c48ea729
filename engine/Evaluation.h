// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "numeric/Extended.h"
#include "numeric/Faults.h"
#include "numeric/PassContext.h"

namespace zahlbrett {

// The two evaluation modes; the window's item 0 is the pocket calculator,
// any other item the mathematical mode.
enum class Mode { Pocket, Math };

inline Mode ModeFromIndex(int index) { return index == 0 ? Mode::Pocket : Mode::Math; }

// What one evaluation pass ends with. The engine does not format: the caller
// shows `value` with FormatNumber and its own decimal mark.
struct PassOutcome {
    enum class Kind {
        Value,   // the expression's value
        Error,   // the error flag was set: show "Error", the last result becomes 0
        Fehler,  // a ")" with no "(" open (mathematical mode): show "Fehler"
        Fault,   // a floating-point fault outside a function: report it, change nothing
    };
    Kind kind = Kind::Value;
    Extended value = 0;
    FaultKind fault = FaultKind::InvalidOp;

    // The report text of a Fault outcome, e.g. "Gleitkommaüberlauf.".
    std::string FaultReport() const { return ReportText(FaultMessage(fault)); }
};

// One evaluation pass over the whole text of the input field: its 8-bit
// characters exactly as the field holds them (lines joined with CR LF); the
// pass appends the "=" itself. The context gives the angle unit and the
// variables; its error flag is the pass's own. Allocates nothing.
PassOutcome EvaluatePass(std::string_view text, Mode mode, PassContext context);

}  // namespace zahlbrett
