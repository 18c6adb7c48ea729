// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/LevelChain.h"
#include "engine/MathState.h"
#include "engine/PassContext.h"
#include "engine/Recorders.h"
#include "numeric/Extended.h"

namespace zahlbrett {

// How a run of the mathematical mode ends.
struct MathOutcome {
    // Value: the last token was read, `value` is level 0; Unmatched: a ")"
    // with no "(" open, the pass ends with "Fehler"; TooDeep: a level above 99
    // was needed, the pass ends with "Error".
    using End = RunEnd;
    End end = End::Value;
    Extended value = 0;
};

// The mathematical mode: operator precedence, parentheses, function calls and
// the extra arguments of max and min, in one scan with a stack of levels and
// one token of lookahead.
struct MathMode {
    using State = MathState;

    // The full pass. Faults of the operators are thrown.
    static MathOutcome Evaluate(std::string_view text, PassContext& context);

    // A run from `from` (null: the start of the text), in a context set by
    // StartAt, leaving behind what `recorder` records. A text that agrees
    // with the one of `from` up to its position.
    template <PassRecorder<MathState> Recorder>
    static MathOutcome Run(std::string_view text, PassContext& context,
                           const Checkpoint<State>* from, Recorder& recorder);
};

static_assert(PassRecorder<NoCheckpoints, MathState>);
static_assert(PassRecorder<ChainRecorder, MathState>);

}  // namespace zahlbrett
