// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/Checkpoints.h"
#include "engine/PassContext.h"
#include "numeric/Extended.h"

namespace zahlbrett {

// The pocket-calculator mode: one running value and one waiting operator,
// each operator carried out as soon as its right operand arrives, strictly
// from left to right. Brackets and ";" mean nothing here. Returns the running
// value after the final "="; faults of the operators are thrown.
Extended EvaluateLeftToRight(std::string_view text, PassContext& context);

// The pocket mode's state between two tokens.
struct LeftToRightState {
    Extended running = 0;
    char pendingOperator = 0;
    bool noOperand = true;

    std::size_t HeapBytes() const { return 0; }
};

// The same evaluation, resumed at a checkpoint of an earlier one whose text
// agrees with `text` up to the checkpoint's position (from the start when
// `from` is null), and leaving checkpoints in `trail` unless it is null.
Extended ResumeLeftToRight(std::string_view text, const Checkpoint<LeftToRightState>* from,
                           PassContext& context, CheckpointTrail<LeftToRightState>* trail);

}  // namespace zahlbrett
