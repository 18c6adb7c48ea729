// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/CharClass.h"
#include "engine/Evaluation.h"
#include "engine/Notes.h"
#include "engine/ValueNotes.h"
#include "numeric/Fpu.h"
#include "numeric/Functions.h"
#include "numeric/Operators.h"

namespace zahlbrett {

// The state of one evaluation pass: what it reads from outside, its error
// flag, and when the operators' faults are tested. EvaluatePass builds it for
// each run; nothing of it is global.
//
// Deferred fault tests. Testing the flags after every operator stalls the
// x87 pipeline, so the first run of a pass leaves the faults of "+", "-", "*"
// and "/" in the sticky flags and tests them once at its end. If none is set
// then, no test on the way would have fired, and the outcome is the one of a
// run that tests each operation. If one is set, the flags cannot tell which
// fault came first, so the pass runs again with a test after each operation;
// a pass has no effect outside itself, so running it twice changes nothing
// else. Everything that must stop where it faults (the factorial's loop, the
// power, a named function) still tests at once.
//
// This is sound only while a fault, once in the flags, stays there until the
// end of the run:
// - nothing in a pass clears the flags while a deferred fault may be pending:
//   a named function clears them after a fault of its own, so ApplyFunction
//   first throws any fault pending from before it;
// - no C-library function called in a pass (libm:: in numeric/LibraryMath.h,
//   whatever the number text reading calls) may clear the flags or hide them
//   by saving and restoring the floating-point environment around its work.
// DeferredChecksTest compares both runs over random expressions full of faults.
//
// Notes are recorded where they arise, on branches that are rare in a text
// worth evaluating; making a note is out of line so the loops stay as they are.
struct PassContext {
    PassInputs inputs;
    // Set where an operation has no valid result; read once at the end.
    bool errorFlag = false;
    bool deferOperatorChecks = false;
    // The pass text, which the notes' places count in, and the notes so far.
    std::string_view text;
    PassNotes notes;
    // The incremental pass's count of the text's lines, which the notes are
    // placed by; without it they are counted from the start.
    LineIndex* lines = nullptr;
    // The notes made so far that depend on a value (engine/ValueNotes.h):
    // a chain's step that makes one is no step a replay may take (rule 5).
    std::uint32_t valueNotes = 0;

    // A note on `at`, characters of the pass text. Past the kept notes it is
    // only counted, in line, unless it is a cause: a long text may have many.
    void AddNote(NoteKind kind, std::string_view at) {
        if (IsCause(kind) || !notes.CountIfBeyondKept(kind, Offset(at)))
            KeepNote(kind, at);
    }
    std::size_t Offset(std::string_view at) const {
        return static_cast<std::size_t>(at.data() - text.data());
    }
    [[gnu::noinline, gnu::cold]] void AddNote(NoteKind kind, std::string_view at,
                                              FunctionId function, Extended argument = 0);
    // A note about two operators: `first` and then `second`.
    [[gnu::noinline, gnu::cold]] void AddNote(NoteKind kind, std::string_view at, char first,
                                              char second);

    // Where the same can arise in either mode: a stray character; the
    // operator at `replaced` replaced by `by`; the operator at `op`, whose
    // term the next token ends before it had an operand.
    void NoteStray(std::string_view at) {
        AddNote(at == "%" ? NoteKind::Percent : NoteKind::OtherCharacter, at);
    }
    [[gnu::noinline, gnu::cold]] void NoteOperatorReplaced(const char* replaced,
                                                           std::string_view by);
    [[gnu::noinline, gnu::cold]] void NoteOperatorWithoutOperand(const char* op);
    // A note that depends on a value (engine/ValueNotes.h).
    [[gnu::noinline, gnu::cold]] void NoteValue(NoteKind kind, std::string_view at) {
        ++valueNotes;
        AddNote(kind, at);
    }
    [[gnu::noinline, gnu::cold]] void NoteValue(NoteKind kind, std::string_view at,
                                                FunctionId function, Extended argument) {
        ++valueNotes;
        AddNote(kind, at, function, argument);
    }
    // The operand `operand` (a token, or a group from its "(" or function
    // name to its ")"), which `waiting` takes though it does not follow
    // right after an operator; noted unless it does after all, past what
    // changes nothing. `pocket`: see FindReusedOperand.
    //
    // A long text may reuse operands all along ("12+3 45+6 78"): most come
    // after a number and blanks, and behind the kept notes, so they are
    // counted here, without finding what was meant. The note would start no
    // earlier than three digits before the blanks (ReuseHint::DigitGroups).
    void NoteOperandReused(std::string_view operand, char waiting, bool pocket) {
        const char* before = operand.data();
        while (before != text.data() && before[-1] == ' ')
            --before;
        const auto earliest = static_cast<std::size_t>(before - text.data());
        if (before != operand.data() && earliest > 3 && ClassOf(before[-1]) == kNumberClass &&
            notes.CountIfBeyondKept(NoteKind::OperandReused, earliest - 3))
            return;
        FindOperandReused(operand, waiting, pocket);
    }

    // Sets the error flag; the first cause of an error is noted.
    void SetError(NoteKind cause, std::string_view at) {
        if (!errorFlag)
            AddNote(cause, at);
        errorFlag = true;
    }
    void SetFunctionError(FunctionId function, Extended argument, std::string_view name) {
        if (!errorFlag)
            AddNote(NoteKind::FunctionFailed, name, function, argument);
        errorFlag = true;
    }

private:
    [[gnu::noinline, gnu::cold]] void KeepNote(NoteKind kind, std::string_view at);
    [[gnu::noinline, gnu::cold]] void FindOperandReused(std::string_view operand, char waiting,
                                                        bool pocket);
};

// The divisor of the "/" whose right operand ends before `end`, the token
// that completed it: from behind that "/" up to `end`, blanks left out.
[[gnu::noinline, gnu::cold]] std::string_view DivisorBefore(std::string_view text,
                                                            std::string_view end);

// How ApplyOperator finds the divisor: `at` itself, or the text before it.
enum class Divisor : bool { At, Before };

// Combines `slot` with `operand` under `op` (see Combine). A fault is thrown
// before the slot changes, at once or, deferred, at the end of the run. `at`:
// where a division by zero is noted, or the token after the divisor.
inline void ApplyOperator(Extended& slot, char op, Extended operand, PassContext& context,
                          std::string_view at, Divisor divisor = Divisor::At) {
    // A flag of its own, which the usual operators leave false at no cost.
    bool divisionByZero = false;
    const Extended result = Combine(slot, op, operand, divisionByZero);
    if (divisionByZero) [[unlikely]]
        context.SetError(NoteKind::DivisionByZero,
                         divisor == Divisor::At ? at : DivisorBefore(context.text, at));
    if (!context.deferOperatorChecks)
        fpu::ThrowIfFaulted();
    slot = result;
}

// The factorial of `x`; `at` is the "!".
inline Extended ApplyFactorial(Extended x, PassContext& context, std::string_view at) {
    bool belowOne = false;
    const Extended result = Factorial(x, belowOne);
    if (belowOne) [[unlikely]]
        context.SetError(NoteKind::FactorialBelowOne, at);
    else if (IsFallingFactorial(x)) [[unlikely]]
        context.NoteValue(NoteKind::FallingFactorial, at);
    return result;
}

// Applies a function to `value` in place (FunctionValue); its own faults
// make an error, a fault pending from before it is thrown. `name`: the
// function's name in the pass text.
// The hyperbolic functions, which follow the angle unit like the circular ones.
constexpr bool IsHyperbolic(FunctionId id) {
    switch (id) {
    case FunctionId::Sinh:
    case FunctionId::Cosh:
    case FunctionId::Tanh:
    case FunctionId::Asinh:
    case FunctionId::Acosh:
    case FunctionId::Atanh: return true;
    default: return false;
    }
}

inline void ApplyFunction(FunctionId id, Extended& value, Extended secondOperand,
                          PassContext& context, std::string_view name) {
    // A fault from before the function is not the function's own.
    if (context.deferOperatorChecks)
        fpu::ThrowIfFaulted();
    bool failed = false;
    const Extended argument = value;
    value = FunctionValue(id, value, secondOperand, context.inputs.unit, failed);
    if (failed) [[unlikely]]
        context.SetFunctionError(id, argument, name);
    else if (const auto note = FunctionValueNote(id, argument, value, context.inputs.unit))
        [[unlikely]]
        context.NoteValue(*note, name, id, argument);
    // Not the textbook's values: the note depends on the unit alone.
    if (context.inputs.unit != AngleUnit::Radians && IsHyperbolic(id)) [[unlikely]]
        context.AddNote(NoteKind::HyperbolicInAngleUnit, name, id);
}

}  // namespace zahlbrett
