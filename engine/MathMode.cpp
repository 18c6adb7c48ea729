// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/MathMode.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/MathState.h"
#include "engine/OperandValue.h"
#include "engine/TextAround.h"
#include "numeric/Operators.h"

namespace zahlbrett {

namespace {

// What opened a level besides a deferred operator.
constexpr char kParenthesisOpener = '(';
constexpr char kFunctionOpener = 'F';
constexpr char kArgumentOpener = ';';

// Out of the evaluator, whose address must not escape.

// The ")" closed `arguments` levels of ";" above `level`, opened by `opener`.
// Only max and min take a second argument; a ";" with no function before it
// takes none.
[[gnu::noinline, gnu::cold]] void NoteUnusedArguments(const Levels& levels, int level, char opener,
                                                      int arguments, PassContext& context) {
    const bool hasFunction = opener == kFunctionOpener && levels.function[level - 1];
    const FunctionId function = hasFunction ? *levels.function[level - 1] : FunctionId{};
    const int used =
        hasFunction && kFunctions[static_cast<std::size_t>(function)].takesFurtherArguments;
    if (arguments <= used)
        return;
    const std::string_view separator = context.text.substr(levels.openedAt[level + 1 + used], 1);
    if (hasFunction)
        context.AddNote(NoteKind::UnusedArguments, separator, function);
    else
        context.AddNote(NoteKind::UnusedArguments, separator);
}

// At the end, levels above 0 are left with their contents: the lowest "(" or
// ";" among them is where the text stops counting. Deferred levels below it
// are left out too: then the part left out starts with level 1's operand.
[[gnu::noinline, gnu::cold]] void NoteOpenLevels(const Levels& levels, int level,
                                                 PassContext& context) {
    for (int open = 1; open <= level; ++open) {
        const char opener = levels.openedBy[open];
        if (opener == kParenthesisOpener || opener == kFunctionOpener ||
            opener == kArgumentOpener) {
            const std::size_t bracket = levels.openedAt[open];
            const std::size_t start =
                open == 1 ? bracket : TermStart(context.text, bracket, Rank(levels.openedBy[1]));
            context.AddNote(NoteKind::OpenAtEnd, context.text.substr(start, bracket + 1 - start));
            return;
        }
    }
}

// After an operand, words and other characters up to a tighter operator than
// the one waiting kept it from deferring. Returns where the scan goes on:
// behind them if so, noted as one, for they are what changed the value;
// otherwise at `tokens`, and each of them is noted as it comes. (What this
// reads ahead, IncrementalPass reads again after an edit: see
// WordsAndBlanksBefore.)
[[gnu::noinline, gnu::cold]] const char* NotePrecedenceEnded(Tokenizer tokens, char waiting,
                                                             PassContext& context) {
    const char* start = tokens.Cursor();
    const char* end = start;
    for (;;) {
        Token token = tokens.NextUnclassified();
        if (token.kind == kWordClass)
            token = ClassifyWord(token.text);
        if (token.kind != kWordClass && token.kind != kStrayClass) {
            if (Rank(token.kind) <= Rank(waiting))
                return start;
            context.AddNote(NoteKind::PrecedenceEnded,
                            {start, static_cast<std::size_t>(end - start)}, waiting, token.kind);
            return token.text.data();
        }
        end = token.text.data() + token.text.size();
    }
}

// An operator whose term the token `at` ends before it had an operand.
[[gnu::noinline, gnu::cold]] void NoteOperatorWithoutOperand(std::string_view at,
                                                             PassContext& context) {
    if (const char* op = OperatorRightBefore(context.text, at.data()))
        context.NoteOperatorWithoutOperand(op);
}

// A function name that no "(" will follow: the last one before `end`.
[[gnu::noinline, gnu::cold]] void NoteFunctionNotApplied(std::size_t end, PassContext& context) {
    const std::string_view name = LastFunctionName(context.text, end);
    if (!name.empty())
        context.AddNote(NoteKind::FunctionNotApplied, name);
}

// A "^" that takes a power to a power, which is worked from the left.
[[gnu::noinline, gnu::cold]] void NotePowerOfPower(std::string_view at, PassContext& context) {
    const std::string_view power = PowerOfPowerBefore(context.text, at);
    if (!power.empty())
        context.AddNote(NoteKind::PowerFromLeft, power);
}

// The evaluator's own state is a handful of scalars that stay in registers
// while the loop runs, as long as its address never escapes: the levels are
// kept apart, and every step is inlined into Run (forced: left to itself,
// the compiler inlines them too, but the loop measured 5 to 12 % slower).
// The recorder keeps what the run leaves behind: nothing (NoCheckpoints),
// checkpoints (CheckpointRecorder) or level 0's steps (ChainRecorder).
template <class Recorder>
class MathEvaluator {
public:
    // At `from`, whose state is already restored into `levels`, or at the
    // start of the text; the context is set as StartAt sets it.
    MathEvaluator(std::string_view text, const Checkpoint<MathState>* from, Levels& levels,
                  PassContext& context, Recorder& recorder)
        : tokens_(text, from ? from->position : 0), levels_(levels), context_(context),
          recorder_(recorder) {
        if (from) {
            highestLevel_ = from->state.highestLevel;
            level_ = from->state.level;
            functionAwaiting_ = from->state.functionAwaiting;
        } else {
            levels_.openedBy[0] = kEndClass;
            levels_.noOperand[0] = true;
            levels_.pendingOperator[0] = 0;
        }
        ReachLevel();
    }

    [[gnu::always_inline]] inline MathOutcome Run();

private:
    enum class Flow { Continue, Unmatched, TooDeep };

    // `at`, here and below: the token at hand, where notes go.
    [[gnu::always_inline]] inline Flow OpenLevel(char opener, Extended value, bool noOperand,
                                                 std::string_view at);
    [[gnu::always_inline]] inline Flow OpenBracketLevel(char opener, std::string_view at);
    // `previousEnd`: where the scan for the operand started, or where the
    // group starts (compared with operatorEnd_).
    [[gnu::always_inline]] inline Flow TakeOperand(char lookahead, std::string_view at,
                                                   const char* previousEnd);
    [[gnu::always_inline]] inline Flow CloseParenthesis(std::string_view at);
    [[gnu::always_inline]] inline void CloseLevels(char delimiter, std::string_view at);
    [[gnu::always_inline]] inline void CompleteLevel(std::string_view at);
    [[gnu::always_inline]] inline void SetOperator(char op, std::string_view at);
    [[gnu::always_inline]] inline void ApplyFactorial(std::string_view at);
    [[gnu::always_inline]] inline void ReadFunctionName(FunctionId function, std::string_view at);
    // What level 0 takes: a chain step to record (rule 2).
    [[gnu::always_inline]] inline void StepOfLevelZero(char op, Extended operand) {
        if constexpr (Recorder::kRecordsSteps)
            if (level_ == 0)
                recorder_.Step(op, operand);
    }
    [[gnu::always_inline]] inline void TestedStepOfLevelZero(char op) {
        if constexpr (Recorder::kRecordsSteps)
            if (level_ == 0)
                recorder_.TestedStep(op, FunctionId{});
    }
    [[gnu::always_inline]] inline void AfterTestedStepOfLevelZero() {
        if constexpr (Recorder::kRecordsSteps)
            if (level_ == 0)
                recorder_.AfterTestedStep();
    }
    // The chain's highest level, above which a replay may leave the state
    // unmatched (rule 3).
    [[gnu::always_inline]] inline void ReachLevel() {
        if constexpr (Recorder::kRecordsSteps)
            recorder_.Reached(level_);
    }
    std::size_t OffsetOf(std::string_view at) const {
        return static_cast<std::size_t>(at.data() - context_.text.data());
    }

    Tokenizer tokens_;
    Levels& levels_;
    PassContext& context_;
    Recorder& recorder_;
    int highestLevel_ = 0;
    int level_ = 0;
    bool functionAwaiting_ = false;
    Extended currentValue_ = 0;
    // Where the last operator token ended: an operand or group that starts
    // there follows it, the usual case, which needs no look back.
    const char* operatorEnd_ = nullptr;
};

template <class Recorder>
MathOutcome MathEvaluator<Recorder>::Run() {
    for (;;) {
        if constexpr (Recorder::kRecords) {
            // The state goes by value: the evaluator's address stays its own.
            if (recorder_.Due(tokens_.Cursor())) [[unlikely]] {
                const bool stops = recorder_.StopsAt(
                    tokens_.Cursor(), context_,
                    [&levels = levels_, level = level_, highest = highestLevel_,
                     awaiting = functionAwaiting_] {
                        return MathState::Save(levels, level, highest, awaiting);
                    },
                    [&levels = levels_, level = level_, highest = highestLevel_,
                     awaiting = functionAwaiting_](const MathState& state, const PlaceShift& shift,
                                                   int reach) {
                        return state.Matches(levels, level, highest, awaiting, shift, reach);
                    });
                if (stops) {
                    const FinishedRun finished = recorder_.FinishRun(levels_.value[0], context_);
                    return {finished.end, finished.value};
                }
            }
        }
        Token token = tokens_.NextUnclassified();
        if (token.kind == kWordClass)
            token = ClassifyWord(token.text);
        Flow flow = Flow::Continue;
        switch (token.kind) {
        case kNumberClass:
        case kValueNameClass:
            currentValue_ = OperandValue(token, context_);
            flow = TakeOperand(tokens_.LookaheadClass(), token.text, tokens_.PreviousEnd());
            break;
        case '+':
        case '-':
        case '*':
        case '/':
        case '^': SetOperator(token.kind, token.text); break;
        case '!': ApplyFactorial(token.text); break;
        case kFunctionClass: ReadFunctionName(token.Function(), token.text); break;
        case '(':
            flow = OpenBracketLevel(functionAwaiting_ ? kFunctionOpener : kParenthesisOpener,
                                    token.text);
            functionAwaiting_ = false;
            break;
        case ';':
            if (MayFollowOperator(context_.text, tokens_.PreviousEnd())) [[unlikely]]
                NoteOperatorWithoutOperand(token.text, context_);
            CloseLevels(';', token.text);
            flow = OpenBracketLevel(kArgumentOpener, token.text);
            break;
        case ')': flow = CloseParenthesis(token.text); break;
        case kEndClass:
            CloseLevels(kEndClass, token.text);
            // Level 0 holds a value once it has had an operand.
            if (tokens_.Finished()) {
                if (level_ > 0) [[unlikely]]
                    NoteOpenLevels(levels_, level_, context_);
                if (functionAwaiting_) [[unlikely]]
                    NoteFunctionNotApplied(context_.text.size(), context_);
                if (MayFollowOperator(context_.text, tokens_.PreviousEnd())) [[unlikely]]
                    NoteOperatorWithoutOperand(token.text, context_);
                return {MathOutcome::End::Value,
                        levels_.noOperand[0] ? Extended(0) : levels_.value[0]};
            }
            break;
        case kWordClass: context_.AddNote(NoteKind::UnknownWord, token.text); break;
        case kStrayClass: context_.NoteStray(token.text); break;
        default: break;
        }
        if (flow == Flow::Unmatched)
            return {MathOutcome::End::Unmatched};
        if (flow == Flow::TooDeep)
            return {MathOutcome::End::TooDeep};
    }
}

template <class Recorder>
typename MathEvaluator<Recorder>::Flow MathEvaluator<Recorder>::OpenLevel(char opener,
                                                                          Extended value,
                                                                          bool noOperand,
                                                                          std::string_view at) {
    if (level_ + 1 == kLevelCount) [[unlikely]] {
        context_.SetError(NoteKind::TooDeep, at);
        return Flow::TooDeep;
    }
    ++level_;
    ReachLevel();
    if (level_ > highestLevel_) {
        highestLevel_ = level_;
        levels_.pendingOperator[level_] = 0;
    }
    levels_.openedBy[level_] = opener;
    levels_.value[level_] = value;
    levels_.noOperand[level_] = noOperand;
    return Flow::Continue;
}

// A level of a "(" or ";", which remembers where it was opened.
template <class Recorder>
typename MathEvaluator<Recorder>::Flow MathEvaluator<Recorder>::OpenBracketLevel(
    char opener, std::string_view at) {
    const Flow flow = OpenLevel(opener, 0, true, at);
    if (flow == Flow::Continue)
        levels_.openedAt[level_] = OffsetOf(at);
    return flow;
}

// Hands currentValue_ to the current level. The waiting operation is deferred
// to a new level when the lookahead binds tighter than it.
template <class Recorder>
typename MathEvaluator<Recorder>::Flow MathEvaluator<Recorder>::TakeOperand(
    char lookahead, std::string_view at, const char* previousEnd) {
    if (levels_.noOperand[level_]) {
        levels_.value[level_] = currentValue_;
        levels_.noOperand[level_] = false;
        return Flow::Continue;
    }
    const char waiting = levels_.pendingOperator[level_];
    const int waitingRank = Rank(waiting);
    if (waitingRank > 0 && previousEnd != operatorEnd_) [[unlikely]]
        context_.NoteOperandReused(at, waiting, false);
    if (waitingRank > 0 && Rank(lookahead) > waitingRank)
        return OpenLevel(waiting, currentValue_, false, at);
    if (waitingRank == 0) [[unlikely]]
        context_.AddNote(NoteKind::UnusedOperand, at);
    else if ((lookahead == kWordClass || lookahead == kStrayClass) &&
             Rank(AfterWordsAndBlanks(tokens_.Cursor(), context_.text.end())) > waitingRank)
        [[unlikely]]
        tokens_.SkipTo(NotePrecedenceEnded(tokens_, waiting, context_));
    StepOfLevelZero(waiting, currentValue_);
    ApplyOperator(levels_.value[level_], waiting, currentValue_, context_, at);
    return Flow::Continue;
}

template <class Recorder>
typename MathEvaluator<Recorder>::Flow MathEvaluator<Recorder>::CloseParenthesis(
    std::string_view at) {
    if (MayFollowOperator(context_.text, tokens_.PreviousEnd())) [[unlikely]]
        NoteOperatorWithoutOperand(at, context_);
    CloseLevels(')', at);
    if (levels_.openedBy[level_] == kEndClass) {
        context_.AddNote(NoteKind::UnmatchedParenthesis, at);
        return Flow::Unmatched;
    }
    // The arguments after ";" stay in their slots for max and min.
    const int top = level_;
    while (levels_.openedBy[level_] == kArgumentOpener)
        --level_;
    const char opener = levels_.openedBy[level_];
    if (level_ != top) [[unlikely]]
        NoteUnusedArguments(levels_, level_, opener, top - level_, context_);
    // Anything else means the ")" only closed the argument levels of a ";"
    // outside any parenthesis.
    if (opener != kParenthesisOpener && opener != kFunctionOpener)
        return Flow::Continue;
    currentValue_ = levels_.value[level_];
    // The group as an operand, from its "(" or its function's name.
    std::size_t groupStart = levels_.openedAt[level_];
    --level_;
    // The function is the one last read at the level the ")" returns to,
    // which need not be where the "(" was opened.
    if (opener == kFunctionOpener) {
        if (const auto function = levels_.function[level_]) {
            const std::string_view name =
                context_.text.substr(levels_.functionAt[level_], FunctionName(*function).size());
            // Through a copy, so the evaluator's address stays its own.
            Extended argument = currentValue_;
            ApplyFunction(*function, argument, levels_.value[level_ + 2], context_, name);
            currentValue_ = argument;
            if (kFunctions[static_cast<std::size_t>(*function)].takesFurtherArguments &&
                top == level_ + 1) [[unlikely]]
                context_.AddNote(NoteKind::OneArgument, name, *function, levels_.value[level_ + 2]);
            // A call: the name right before its "(".
            if (levels_.functionAt[level_] + name.size() == BlanksBefore(context_.text, groupStart))
                groupStart = levels_.functionAt[level_];
            else [[unlikely]]
                context_.AddNote(
                    NoteKind::FunctionReach,
                    context_.text.substr(levels_.functionAt[level_],
                                         OffsetOf(at) + 1 - levels_.functionAt[level_]),
                    *function);
        } else {
            NoteFunctionNotApplied(groupStart, context_);
        }
    }
    const char* group = context_.text.data() + groupStart;
    return TakeOperand(tokens_.LookaheadClass(), {group, OffsetOf(at) + 1 - groupStart}, group);
}

// Completes the deferred levels of rank from "^" down to the delimiter's own
// ("+" for the closing characters), each kind at most once.
template <class Recorder>
void MathEvaluator<Recorder>::CloseLevels(char delimiter, std::string_view at) {
    const int lowest = std::max(Rank(delimiter), 1);
    // One look at the level per completion: a level is completed when its
    // rank lies below the one completed last.
    int below = Rank('!');
    for (int rank; (rank = Rank(levels_.openedBy[level_])) >= lowest && rank < below; below = rank)
        CompleteLevel(at);
}

template <class Recorder>
void MathEvaluator<Recorder>::CompleteLevel(std::string_view at) {
    currentValue_ = levels_.value[level_];
    --level_;
    StepOfLevelZero(levels_.pendingOperator[level_], currentValue_);
    ApplyOperator(levels_.value[level_], levels_.pendingOperator[level_], currentValue_, context_,
                  at, Divisor::Before);
}

// A sign before the first operand starts the level from zero.
template <class Recorder>
void MathEvaluator<Recorder>::SetOperator(char op, std::string_view at) {
    if (const char* previous = tokens_.PreviousEnd();
        previous != context_.text.data() && IsBinaryOperator(previous[-1])) [[unlikely]]
        context_.NoteOperatorReplaced(previous - 1, at);
    CloseLevels(op, at);
    if (op == '^' && levels_.pendingOperator[level_] == '^') [[unlikely]]
        NotePowerOfPower(at, context_);
    if (levels_.noOperand[level_]) {
        levels_.value[level_] = 0;
        levels_.noOperand[level_] = false;
    }
    levels_.pendingOperator[level_] = op;
    operatorEnd_ = tokens_.Cursor();
}

template <class Recorder>
void MathEvaluator<Recorder>::ApplyFactorial(std::string_view at) {
    if (levels_.noOperand[level_])
        context_.SetError(NoteKind::FactorialWithoutOperand, at);
    else {
        TestedStepOfLevelZero(ChainStep::kFactorial);
        levels_.value[level_] = zahlbrett::ApplyFactorial(levels_.value[level_], context_, at);
        AfterTestedStepOfLevelZero();
    }
}

// The next "(" becomes the function's argument; the two slots above take the
// first and second argument.
template <class Recorder>
void MathEvaluator<Recorder>::ReadFunctionName(FunctionId function, std::string_view at) {
    if (functionAwaiting_) [[unlikely]]
        NoteFunctionNotApplied(OffsetOf(at), context_);
    levels_.function[level_] = function;
    levels_.functionAt[level_] = OffsetOf(at);
    functionAwaiting_ = true;
    levels_.value[level_ + 1] = 0;
    levels_.value[level_ + 2] = 0;
}

}  // namespace

template <PassRecorder<MathState> Recorder>
MathOutcome MathMode::Run(std::string_view text, PassContext& context,
                          const Checkpoint<State>* from, Recorder& recorder) {
    const auto run = [&](Levels& levels) {
        if (from)
            from->state.Restore(levels);
        return MathEvaluator<Recorder>(text, from, levels, context, recorder).Run();
    };
    if constexpr (Recorder::kRecords) {
        // Every byte known, so that states compare byte for byte.
        Levels levels = Levels::Cleared();
        return run(levels);
    } else {
        Levels levels;
        return run(levels);
    }
}

template MathOutcome MathMode::Run(std::string_view, PassContext&, const Checkpoint<State>*,
                                   NoCheckpoints&);
template MathOutcome MathMode::Run(std::string_view, PassContext&, const Checkpoint<State>*,
                                   CheckpointRecorder<State>&);
template MathOutcome MathMode::Run(std::string_view, PassContext&, const Checkpoint<State>*,
                                   ChainRecorder&);

MathOutcome MathMode::Evaluate(std::string_view text, PassContext& context) {
    context.text = text;
    NoCheckpoints none;
    return Run(text, context, nullptr, none);
}

}  // namespace zahlbrett
