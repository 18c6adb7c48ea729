// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/PassContext.h"
#include "engine/PassWork.h"
#include "engine/Recorders.h"
#include "numeric/Extended.h"

namespace zahlbrett {

// The pocket mode's state between two tokens.
struct PocketState {
    Extended running = 0;
    char pendingOperator = 0;
    bool noOperand = true;

    // Whether `now` is this state but for the running value, the carried
    // value of this mode (rule 2), which has had an operand; if not, why.
    Mismatch Matches(const PocketState& now) const {
        if (noOperand || now.noOperand)
            return Mismatch::NoOperandYet;
        return pendingOperator == now.pendingOperator ? Mismatch::None : Mismatch::WaitingOperator;
    }
    // The state a replay reaches here; it has no levels to leave as they were.
    void Replayed(Extended value, const PlaceShift&, const PocketState&, int) { running = value; }

    std::size_t HeapBytes() const { return 0; }
};

// The pocket-calculator mode: one running value and one waiting operator,
// each operator carried out as soon as its right operand arrives, strictly
// from left to right. Brackets and ";" mean nothing here.
struct PocketMode {
    using State = PocketState;

    // The full pass: the running value after the final "="; faults of the
    // operators are thrown.
    static Extended Evaluate(std::string_view text, PassContext& context);

    // A run from `from` (null: the start of the text), in a context set by
    // StartAt, leaving behind what `recorder` records. A text that agrees
    // with the one of `from` up to its position.
    template <PassRecorder<PocketState> Recorder>
    static Extended Run(std::string_view text, PassContext& context, const Checkpoint<State>* from,
                        Recorder& recorder);
};

static_assert(PassRecorder<NoCheckpoints, PocketState>);
static_assert(PassRecorder<ChainRecorder, PocketState>);

}  // namespace zahlbrett
