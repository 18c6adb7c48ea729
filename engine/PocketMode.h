// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/Checkpoints.h"
#include "engine/PassContext.h"
#include "numeric/Extended.h"

namespace zahlbrett {

// The pocket mode's state between two tokens.
struct PocketState {
    // Every token may change the running value: no chain of steps would be
    // shorter than the text itself.
    static constexpr bool kChained = false;

    Extended running = 0;
    char pendingOperator = 0;
    bool noOperand = true;

    std::size_t HeapBytes() const { return 0; }
};

// The pocket-calculator mode: one running value and one waiting operator,
// each operator carried out as soon as its right operand arrives, strictly
// from left to right. Brackets and ";" mean nothing here.
struct PocketMode {
    using State = PocketState;

    // Returns the running value after the final "="; faults of the operators
    // are thrown. A resumed run needs a text that agrees with the one of its
    // checkpoint up to the checkpoint's position.
    static Extended Evaluate(std::string_view text, PassContext& context,
                             Resumption<State> resumption = Resumption<State>::FromStart());
};

}  // namespace zahlbrett
