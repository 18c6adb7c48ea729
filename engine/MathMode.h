// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/Checkpoints.h"
#include "engine/PassContext.h"
#include "engine/PrecedenceLevels.h"
#include "numeric/Extended.h"

namespace zahlbrett {

// How an evaluation with precedence ends.
struct PrecedenceOutcome {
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
// one token of lookahead. Faults of the operators are thrown.
PrecedenceOutcome EvaluateWithPrecedence(std::string_view text, PassContext& context);

// The same evaluation, resumed at a checkpoint of an earlier one whose text
// agrees with `text` up to the checkpoint's position (from the start when
// `from` is null), and leaving checkpoints in `trail` unless it is null.
PrecedenceOutcome ResumeWithPrecedence(std::string_view text,
                                       const Checkpoint<PrecedenceState>* from,
                                       PassContext& context,
                                       CheckpointTrail<PrecedenceState>* trail);

}  // namespace zahlbrett
