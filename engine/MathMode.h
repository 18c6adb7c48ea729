// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/Checkpoints.h"
#include "engine/MathLevels.h"
#include "engine/PassContext.h"
#include "numeric/Extended.h"

namespace zahlbrett {

// How a run of the mathematical mode ends.
struct MathOutcome {
    enum class End {
        Value,      // the last token was read; `value` is level 0
        Unmatched,  // a ")" with no "(" open: the pass ends with "Fehler"
        TooDeep,    // a level above 99 was needed: the pass ends with "Error"
    };
    End end = End::Value;
    Extended value = 0;
};

// The mathematical mode: operator precedence, parentheses, function calls and
// the extra arguments of max and min, in one scan with a stack of levels and
// one token of lookahead.
struct MathMode {
    using State = MathState;

    // Faults of the operators are thrown. A resumed run needs a text that
    // agrees with the one of its checkpoint up to the checkpoint's position.
    static MathOutcome Evaluate(std::string_view text, PassContext& context,
                                Resumption<State> resumption = Resumption<State>::FromStart());

    // Records the chain of `from`, a checkpoint in `text`, up to `chainEnd`:
    // the place of the next checkpoint or the end of the text. Returns false
    // where the run faults, which a pass that ended with no fault pending
    // never leads to. Leaves the fault flags clear.
    static bool RecordChain(std::string_view text, Checkpoint<State>& from, std::size_t chainEnd,
                            const PassInputs& inputs);
};

}  // namespace zahlbrett
