// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "engine/Notes.h"
#include "engine/ValueNotes.h"
#include "numeric/Extended.h"
#include "numeric/Fpu.h"
#include "numeric/Functions.h"
#include "numeric/Operators.h"
#include "numeric/Unit.h"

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
        fpu::StoreTenBytes(operand, step.operand);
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

    // The four basic operators, which the replay applies in its own loop.
    static constexpr bool IsBasic(char op) {
        return op == '+' || op == '-' || op == '*' || op == '/';
    }

    Extended Operand() const { return fpu::LoadTenBytes(operand); }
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
    // The highest level the run is at on the way, from its start (the
    // mathematical mode's; 0 in the pocket mode): no level above it is read
    // or written in this stretch (rule 3).
    int levelReached = 0;
    bool errorFlagAtEnd = false;
    RunEnd end = RunEnd::Value;
    bool recorded = false;

    std::size_t HeapBytes() const { return steps.capacity() * sizeof(ChainStep); }
};

// A step that is no basic operator: the power, the factorial, a function,
// or the stop. Out of the loop, which then keeps the value in a register.
[[gnu::noinline]] inline Extended ReplayRareStep(const ChainStep& step, Extended value,
                                                 AngleUnit unit, bool& stops) {
    bool error = false;
    // Where the recording made no note of the value, the replay's may.
    bool noted = false;
    const Extended before = value;
    switch (step.op) {
    case '^': return Power(value, step.Operand());
    case ChainStep::kFactorial:
        value = Factorial(value, error);
        noted = !error && IsFallingFactorial(before);
        break;
    case ChainStep::kFunction:
        // As ApplyFunction: a fault pending from before is not the function's.
        fpu::ThrowIfFaulted();
        value = FunctionValue(step.Function(), value, 0, unit, error);
        noted = !error && FunctionValueNote(step.Function(), before, value, unit).has_value();
        break;
    default: stops = true; return value;
    }
    stops = (error && step.FirstError()) || noted;
    return value;
}

// Applies the steps of the basic operators from `step` on to `value`, up to
// `end` or the first other step, where `step` is left. A loop with no call in it keeps
// the value in a register; with one, it goes through memory at every step.
[[gnu::noinline]] inline Extended ReplayOperators(const ChainStep*& step, const ChainStep* end,
                                                  Extended value) {
    for (; step != end && ChainStep::IsBasic(step->op); ++step) {
        // A zero divisor's error is the recording run's too, noted in the chain.
        bool error = false;
        value = Combine(value, step->op, step->Operand(), error);
    }
    return value;
}

// Applies `steps` to `value` as the loop applies them with the operators'
// fault tests deferred. Returns false, with `value` undefined, at a step
// whose error would be noted (rule 5): the note needs the value or the
// place in the text, which a step does not keep.
inline bool ReplayChain(std::span<const ChainStep> steps, Extended& value, AngleUnit unit) {
    const ChainStep* step = steps.data();
    const ChainStep* const end = step + steps.size();
    for (;;) {
        value = ReplayOperators(step, end, value);
        if (step == end)
            return true;
        bool stops = false;
        value = ReplayRareStep(*step++, value, unit, stops);
        if (stops) [[unlikely]]
            return false;
    }
}

}  // namespace zahlbrett
