// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/PocketMode.h"

#include "engine/OperandValue.h"
#include "engine/TextAround.h"
#include "engine/Tokenizer.h"
#include "numeric/Operators.h"

namespace zahlbrett {

namespace {

// A function read before any value works on 0; max and min compare with 0.
// (By value: the token's address must not escape the loop.)
[[gnu::noinline, gnu::cold]] void NoteFunction(std::string_view name, FunctionId function,
                                               bool noOperand, PassContext& context) {
    if (noOperand)
        context.AddNote(NoteKind::FunctionBeforeValue, name, function);
    else
        context.AddNote(NoteKind::OneArgument, name, function, 0);
}

// A function or "!" at `at` after an operator, or after an operand that an
// operator took, works on the running value, not on what the text seems to say.
[[gnu::noinline]] void NoteRunningValue(std::string_view at, PassContext& context) {
    const std::string_view from = RunningValueBefore(context.text, at);
    if (from.empty())
        return;
    // The caller hands over just the text, so the function is looked up again here; a "!" has
    // none, and its note goes without.
    if (ClassOf(at.front()) == kWordClass)
        context.AddNote(NoteKind::RunningValue, from, ClassifyWord(at).Function());
    else
        context.AddNote(NoteKind::RunningValue, from);
}

// Works strictly from left to right without precedence: "2+3*4" goes 2, 5, 20. The running value,
// the pending operator and whether a value has been read are all that passes from token to token,
// so a run can resume anywhere between tokens, provided `state` is the one reached at `position`.
template <class Recorder>
[[gnu::always_inline]] inline Extended RunLoop(std::string_view text, std::size_t position,
                                               PocketState state, PassContext& context,
                                               Recorder& recorder) {
    TokenizerWithoutLookahead tokens(text, position);
    Extended running = state.running;
    char pendingOperator = state.pendingOperator;
    bool noOperand = state.noOperand;
    // Where the last operator token ended: an operand whose scan starts
    // there follows it, the usual case, which needs no look back.
    const char* operatorEnd = nullptr;
    for (;;) {
        if constexpr (Recorder::kRecords) {
            // Asked before the next token is read, so the state compared or kept lies between two
            // tokens. When the recorder stops the loop here, FinishRun supplies the result in
            // place of the remaining tokens.
            if (recorder.Due(tokens.Cursor())) [[unlikely]] {
                const PocketState now{running, pendingOperator, noOperand};
                if (recorder.StopsAt(
                        tokens.Cursor(), context, [&] { return now; },
                        [&](const PocketState& state, const PlaceShift&, int) {
                            return state.Matches(now);
                        }))
                    return recorder.FinishRun(running, context).value;
            }
        }
        Token token = tokens.NextUnclassified();
        // Words arrive without being looked up. One that is still a kWordClass after this is
        // neither a function nor a value name and is noted as unknown below.
        if (token.kind == kWordClass)
            token = ClassifyWord(token.text);
        switch (token.kind) {
        case kNumberClass:
        case kValueNameClass: {
            const Extended operand = OperandValue(token, context);
            // The first value replaces whatever functions made of the initial 0: in "cos 5" the
            // cosine gives 1, then 5 takes its place, because a function leaves noOperand set.
            if (noOperand) {
                running = operand;
                noOperand = false;
            } else {
                // No operator has come yet, as at the 4 in "3 4". Such an operand is no step of a
                // chain, so the recorder is not told of it.
                if (pendingOperator == 0) [[unlikely]] {
                    context.AddNote(NoteKind::UnusedOperand, token.text);
                } else {
                    // A resumed run starts with operatorEnd null, so its first operand can get
                    // here even right after an operator; NoteOperandReused then looks at the text
                    // itself before it notes anything.
                    if (tokens.PreviousEnd() != operatorEnd) [[unlikely]]
                        context.NoteOperandReused(token.text, pendingOperator, true);
                    if constexpr (Recorder::kRecordsSteps)
                        recorder.Step(pendingOperator, operand);
                }
                // The operator stays pending after use, so a further operand takes it again: "2+3
                // 4" gives 5, then 9. A division by zero just sets the error flag, and the loop
                // reads on.
                ApplyOperator(running, pendingOperator, operand, context, token.text);
            }
            break;
        }
        case kFunctionClass: {
            // No level holds a second argument here, so max and min compare
            // with zero. The first operand still replaces the result.
            Extended currentValue = running;
            // A fault in the function leaves the loop by exception, so AfterTestedStep is reached
            // only when the step went through.
            if constexpr (Recorder::kRecordsSteps)
                recorder.TestedStep(ChainStep::kFunction, token.Function());
            ApplyFunction(token.Function(), currentValue, 0, context, token.text);
            if constexpr (Recorder::kRecordsSteps)
                recorder.AfterTestedStep();
            running = currentValue;
            if (noOperand || kFunctions[token.name].takesFurtherArguments) [[unlikely]]
                NoteFunction(token.text, token.Function(), noOperand, context);
            // Before any value, NoteFunction has already noted the function.
            if (!noOperand)
                NoteRunningValue(token.text, context);
            break;
        }
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
            if (const char* previous = tokens.PreviousEnd();
                previous != text.data() && IsBinaryOperator(previous[-1])) [[unlikely]]
                context.NoteOperatorReplaced(previous - 1, token.text);
            // An operator before any value works on 0, so "-3" gives 0-3. A function's result from
            // before it is dropped too: "cos+5" gives 5, not 6.
            if (noOperand) {
                running = 0;
                noOperand = false;
            }
            pendingOperator = token.kind;
            operatorEnd = tokens.Cursor();
            break;
        case '!':
            // A function's result does not count as an operand here, so "cos!" is an error as
            // well. The running value stays as it was.
            if (noOperand)
                context.SetError(NoteKind::FactorialWithoutOperand, token.text);
            else {
                if constexpr (Recorder::kRecordsSteps)
                    recorder.TestedStep(ChainStep::kFactorial, FunctionId{});
                running = ApplyFactorial(running, context, token.text);
                if constexpr (Recorder::kRecordsSteps)
                    recorder.AfterTestedStep();
                NoteRunningValue(token.text, context);
            }
            break;
        case kEndClass:
            // Only the end of the text ends the loop; an "=" is noted and skipped, so "2=+3" still
            // gives 5.
            if (tokens.Finished()) {
                // An operator is applied when its operand arrives, so one left at the end changes
                // nothing: "5+" gives 5.
                if (const char* op = OperatorRightBefore(text, token.text.data())) [[unlikely]]
                    context.NoteOperatorWithoutOperand(op);
                return running;
            }
            context.AddNote(NoteKind::EqualsInPocketMode, token.text);
            break;
        // Parentheses do not group: "2*(3+4)" is read as 2*3+4 and gives 10.
        case '(':
        case ')':
        case ';': context.AddNote(NoteKind::IgnoredInPocketMode, token.text); break;
        case kWordClass: context.AddNote(NoteKind::UnknownWord, token.text); break;
        case kStrayClass: context.NoteStray(token.text); break;
        default: break;
        }
    }
}

}  // namespace

template <PassRecorder<PocketState> Recorder>
Extended PocketMode::Run(std::string_view text, PassContext& context, const Checkpoint<State>* from,
                         Recorder& recorder) {
    // Without a checkpoint the run starts at the beginning of the text with a fresh state.
    return RunLoop(text, from ? from->position : 0, from ? from->state : State{}, context,
                   recorder);
}

// Run's body is visible in this file alone, so each recorder type that other files pass needs its
// instantiation here, or the program does not link.
template Extended PocketMode::Run(std::string_view, PassContext&, const Checkpoint<State>*,
                                  NoCheckpoints&);
template Extended PocketMode::Run(std::string_view, PassContext&, const Checkpoint<State>*,
                                  CheckpointRecorder<State>&);
template Extended PocketMode::Run(std::string_view, PassContext&, const Checkpoint<State>*,
                                  ChainRecorder&);

// The text must be set before Run, which does not do it: the places of notes are offsets from
// context.text, and the looks back at earlier text read it.
Extended PocketMode::Evaluate(std::string_view text, PassContext& context) {
    context.text = text;
    NoCheckpoints none;
    return Run(text, context, nullptr, none);
}

}  // namespace zahlbrett
