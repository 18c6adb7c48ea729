// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "engine/Notes.h"
#include "numeric/Extended.h"
#include "numeric/Fpu.h"
#include "numeric/Functions.h"
#include "numeric/Operators.h"

namespace zahlbrett {

// How a run of a mode ends: with a value at the end of the text, or early,
// at a ")" with no "(" open ("Fehler") or where a level above 99 was needed
// ("Error"). The pocket mode always ends with a value.
enum class RunEnd : std::uint8_t { Value, Unmatched, TooDeep };

// One step of the carried value (rule 2 in docs/architecture.md): level 0's
// in the mathematical mode, the running value in the pocket mode. Ten bytes
// of operand, unaligned: a long text holds many steps.
struct ChainStep {
    static constexpr char kFactorial = '!';
    static constexpr char kFunction = 'F';  // pocket mode: the function in operand[0]
    // Where the recording run made the first cause of an error from the
    // carried value: its note depends on that value, so a replay stops here.
    static constexpr char kStop = '#';

    unsigned char operand[10];
    char op;  // an operator as the loop applies it, or one of the above

    static ChainStep Of(char op, Extended operand) {
        ChainStep step;
        std::memcpy(step.operand, &operand, sizeof step.operand);
        step.op = op;
        return step;
    }
    // A step whose error depends on the carried value; `firstError`: no
    // error was set before it, so an error here would be noted.
    static ChainStep Tested(char op, FunctionId function, bool firstError) {
        ChainStep step = Of(op, 0);
        step.operand[0] = static_cast<unsigned char>(function);
        step.operand[1] = firstError;
        return step;
    }

    Extended Operand() const {
        Extended operand = 0;
        std::memcpy(&operand, this->operand, sizeof this->operand);
        return operand;
    }
    FunctionId Function() const { return static_cast<FunctionId>(operand[0]); }
    bool FirstError() const { return operand[1] != 0; }
};
// The memory the chains take (docs/performance.md) is counted in these.
static_assert(sizeof(ChainStep) == 11);

// What a run does between a checkpoint and the next one (or the end of the
// text), apart from its state: the steps of the carried value, the notes
// made on the way (their places in the text of the last pass), the error
// flag where it stops, and how it stops. Recorded apart from the passes
// (IncrementalPass::RecordChain), in time nobody waits for.
struct Chain {
    std::vector<ChainStep> steps;
    PassNotes notes;
    bool errorFlagAtEnd = false;
    RunEnd end = RunEnd::Value;
    bool recorded = false;

    std::size_t HeapBytes() const { return steps.capacity() * sizeof(ChainStep); }
};

// Applies `steps` to `value` as the loop applies them with the operators'
// fault tests deferred. Returns false, with `value` undefined, at a step
// whose error would be noted (rule 5): the note needs the value or the
// place in the text, which a step does not keep.
inline bool ReplayChain(std::span<const ChainStep> steps, Extended& value, AngleUnit unit) {
    for (const ChainStep& step : steps) {
        bool error = false;
        switch (step.op) {
        case ChainStep::kFactorial: value = Factorial(value, error); break;
        case ChainStep::kFunction:
            // As ApplyFunction: a fault pending from before is not the function's.
            fpu::ThrowIfFaulted();
            value = FunctionValue(step.Function(), value, 0, unit, error);
            break;
        case ChainStep::kStop: return false;
        default: value = Combine(value, step.op, step.Operand(), error); continue;
        }
        if (error && step.FirstError()) [[unlikely]]
            return false;
    }
    return true;
}

}  // namespace zahlbrett
