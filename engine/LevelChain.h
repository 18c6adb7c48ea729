// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstring>
#include <span>

#include "numeric/Extended.h"
#include "numeric/Operators.h"

namespace zahlbrett {

// What happens to the value of level 0 of the mathematical mode along a
// text: it is combined with operands or takes its factorial, and nothing
// else reads it before the end. Every operand comes from levels above it,
// which the value itself never reaches. So once a pass after an edit has
// come to a place where its state equals the last pass's state there in
// everything but that value, the rest of the pass does the same steps on a
// different value, and replaying them gives its outcome without reading the
// text again.
struct ChainStep {
    static constexpr char kFactorial = '!';

    // The operand's ten bytes, unaligned: a long text holds many steps.
    unsigned char operand[10];
    char op;  // an operator as the loop applies it, or kFactorial

    static ChainStep Of(char op, Extended operand) {
        ChainStep step;
        std::memcpy(step.operand, &operand, sizeof step.operand);
        step.op = op;
        return step;
    }

    Extended Operand() const {
        Extended operand = 0;
        std::memcpy(&operand, this->operand, sizeof this->operand);
        return operand;
    }
};

// Applies `steps` to `value` as the loop applies them with the operators'
// fault tests deferred. Returns false, with `value` undefined, at a step
// that would make the first cause of an error: its note needs the place in
// the text, which a step does not keep.
inline bool ReplayChain(std::span<const ChainStep> steps, Extended& value, bool errorFlag) {
    for (const ChainStep& step : steps) {
        bool error = false;
        if (step.op == ChainStep::kFactorial)
            value = Factorial(value, error);
        else
            value = Combine(value, step.op, step.Operand(), error);
        if (error && !errorFlag) [[unlikely]]
            return false;
    }
    return true;
}

}  // namespace zahlbrett
