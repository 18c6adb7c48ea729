// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/MathMode.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/Checkpoints.h"
#include "engine/MathLevels.h"
#include "engine/OperandValue.h"
#include "numeric/Operators.h"

namespace zahlbrett {

namespace {

// What opened a level besides a deferred operator.
constexpr char kParenthesisOpener = '(';
constexpr char kFunctionOpener = 'F';
constexpr char kArgumentOpener = ';';

// Precedence of an operator, whether it waits at a level, opened one by
// deferral, comes as lookahead or ends deferred levels as a delimiter. Zero
// for everything that is no operator.
constexpr std::array<std::int8_t, 256> kRanks = [] {
    std::array<std::int8_t, 256> ranks{};
    ranks['+'] = ranks['-'] = 1;
    ranks['*'] = ranks['/'] = 2;
    ranks['^'] = 3;
    ranks['!'] = 4;
    return ranks;
}();

int Rank(char c) { return kRanks[static_cast<unsigned char>(c)]; }

// The evaluator's own state is a handful of scalars that stay in registers
// while the loop runs, as long as its address never escapes: the levels are
// kept apart, and every step is inlined into Run (forced: left to itself,
// the compiler inlines them too, but the loop measured 5 to 12 % slower).
class MathEvaluator {
public:
    MathEvaluator(std::string_view text, Levels& levels, PassContext& context)
        : tokens_(text), levels_(levels), context_(context) {
        levels_.openedBy[0] = kEndClass;
        levels_.noOperand[0] = true;
        levels_.pendingOperator[0] = 0;
    }

    // Resumes at a checkpoint; its state is already restored into `levels`.
    MathEvaluator(std::string_view text, const Checkpoint<MathState>& from, Levels& levels,
                  PassContext& context)
        : tokens_(text, from.position), levels_(levels), context_(context),
          highestLevel_(from.state.highestLevel), level_(from.state.level),
          functionAwaiting_(from.state.functionAwaiting) {
        context_.errorFlag = from.errorFlag;
    }

    template <class Recorder>
    [[gnu::always_inline]] inline MathOutcome Run(Recorder& recorder);

private:
    enum class Flow { Continue, Unmatched, TooDeep };

    [[gnu::always_inline]] inline Flow OpenLevel(char opener, Extended value, bool noOperand);
    [[gnu::always_inline]] inline Flow TakeOperand(char lookahead);
    [[gnu::always_inline]] inline Flow CloseParenthesis();
    [[gnu::always_inline]] inline void CloseLevels(char delimiter);
    [[gnu::always_inline]] inline void CompleteLevel();
    [[gnu::always_inline]] inline void SetOperator(char op);
    [[gnu::always_inline]] inline void ApplyFactorial();
    [[gnu::always_inline]] inline void ReadFunctionName(FunctionId function);

    Tokenizer tokens_;
    Levels& levels_;
    PassContext& context_;
    int highestLevel_ = 0;
    int level_ = 0;
    bool functionAwaiting_ = false;
    Extended currentValue_ = 0;
};

template <class Recorder>
MathOutcome MathEvaluator::Run(Recorder& recorder) {
    for (;;) {
        if constexpr (Recorder::kRecords) {
            // The state goes by value: the evaluator's address stays its own.
            if (recorder.Due(tokens_.Cursor())) [[unlikely]]
                recorder.ThrowPendingFaultOrRecord(
                    tokens_.Cursor(), context_.errorFlag,
                    [&levels = levels_, level = level_, highest = highestLevel_,
                     awaiting = functionAwaiting_] {
                        return MathState::Save(levels, level, highest, awaiting);
                    });
        }
        Token token = tokens_.NextUnclassified();
        if (token.kind == kWordClass)
            token = ClassifyWord(token.text);
        Flow flow = Flow::Continue;
        switch (token.kind) {
        case kNumberClass:
        case kValueNameClass:
            currentValue_ = OperandValue(token, context_);
            flow = TakeOperand(tokens_.LookaheadClass());
            break;
        case '+':
        case '-':
        case '*':
        case '/':
        case '^': SetOperator(token.kind); break;
        case '!': ApplyFactorial(); break;
        case kFunctionClass: ReadFunctionName(token.Function()); break;
        case '(':
            flow = OpenLevel(functionAwaiting_ ? kFunctionOpener : kParenthesisOpener, 0, true);
            functionAwaiting_ = false;
            break;
        case ';':
            CloseLevels(';');
            flow = OpenLevel(kArgumentOpener, 0, true);
            break;
        case ')': flow = CloseParenthesis(); break;
        case kEndClass:
            CloseLevels(kEndClass);
            // Level 0 holds a value once it has had an operand.
            if (tokens_.Finished())
                return {MathOutcome::End::Value,
                        levels_.noOperand[0] ? Extended(0) : levels_.value[0]};
            break;
        default: break;
        }
        if (flow == Flow::Unmatched)
            return {MathOutcome::End::Unmatched};
        if (flow == Flow::TooDeep)
            return {MathOutcome::End::TooDeep};
    }
}

MathEvaluator::Flow MathEvaluator::OpenLevel(char opener, Extended value, bool noOperand) {
    if (level_ + 1 == kLevelCount)
        return Flow::TooDeep;
    ++level_;
    if (level_ > highestLevel_) {
        highestLevel_ = level_;
        levels_.pendingOperator[level_] = 0;
    }
    levels_.openedBy[level_] = opener;
    levels_.value[level_] = value;
    levels_.noOperand[level_] = noOperand;
    return Flow::Continue;
}

// Hands currentValue_ to the current level. The waiting operation is deferred
// to a new level when the lookahead binds tighter than it.
MathEvaluator::Flow MathEvaluator::TakeOperand(char lookahead) {
    if (levels_.noOperand[level_]) {
        levels_.value[level_] = currentValue_;
        levels_.noOperand[level_] = false;
        return Flow::Continue;
    }
    const char waiting = levels_.pendingOperator[level_];
    const int waitingRank = Rank(waiting);
    if (waitingRank > 0 && Rank(lookahead) > waitingRank)
        return OpenLevel(waiting, currentValue_, false);
    ApplyOperator(levels_.value[level_], waiting, currentValue_, context_);
    return Flow::Continue;
}

MathEvaluator::Flow MathEvaluator::CloseParenthesis() {
    CloseLevels(')');
    if (levels_.openedBy[level_] == kEndClass)
        return Flow::Unmatched;
    // The arguments after ";" stay in their slots for max and min.
    while (levels_.openedBy[level_] == kArgumentOpener)
        --level_;
    const char opener = levels_.openedBy[level_];
    // Anything else means the ")" only closed the argument levels of a ";"
    // outside any parenthesis.
    if (opener != kParenthesisOpener && opener != kFunctionOpener)
        return Flow::Continue;
    currentValue_ = levels_.value[level_];
    --level_;
    // The function is the one last read at the level the ")" returns to,
    // which need not be where the "(" was opened.
    if (opener == kFunctionOpener) {
        if (const auto function = levels_.function[level_]) {
            // Through a copy, so the evaluator's address stays its own.
            Extended argument = currentValue_;
            ApplyFunction(*function, argument, levels_.value[level_ + 2], context_);
            currentValue_ = argument;
        }
    }
    return TakeOperand(tokens_.LookaheadClass());
}

// Completes the deferred levels of rank from "^" down to the delimiter's own
// ("+" for the closing characters), each kind at most once.
void MathEvaluator::CloseLevels(char delimiter) {
    const int lowest = std::max(Rank(delimiter), 1);
    // One look at the level per completion: a level is completed when its
    // rank lies below the one completed last.
    int below = Rank('!');
    for (int rank; (rank = Rank(levels_.openedBy[level_])) >= lowest && rank < below; below = rank)
        CompleteLevel();
}

void MathEvaluator::CompleteLevel() {
    currentValue_ = levels_.value[level_];
    --level_;
    ApplyOperator(levels_.value[level_], levels_.pendingOperator[level_], currentValue_, context_);
}

// A sign before the first operand starts the level from zero.
void MathEvaluator::SetOperator(char op) {
    CloseLevels(op);
    if (levels_.noOperand[level_]) {
        levels_.value[level_] = 0;
        levels_.noOperand[level_] = false;
    }
    levels_.pendingOperator[level_] = op;
}

void MathEvaluator::ApplyFactorial() {
    if (levels_.noOperand[level_])
        context_.errorFlag = true;
    else
        levels_.value[level_] = Factorial(levels_.value[level_], context_.errorFlag);
}

// The next "(" becomes the function's argument; the two slots above take the
// first and second argument.
void MathEvaluator::ReadFunctionName(FunctionId function) {
    levels_.function[level_] = function;
    functionAwaiting_ = true;
    levels_.value[level_ + 1] = 0;
    levels_.value[level_ + 2] = 0;
}

}  // namespace

MathOutcome MathMode::Evaluate(std::string_view text, PassContext& context,
                               Resumption<State> resumption) {
    Levels levels;
    const Checkpoint<State>* from = resumption.From();
    if (from)
        from->state.Restore(levels);
    MathEvaluator evaluator =
        from ? MathEvaluator(text, *from, levels, context) : MathEvaluator(text, levels, context);
    if (CheckpointTrail<State>* trail = resumption.RecordingTrail()) {
        CheckpointRecorder<State> recorder(text, *trail);
        return evaluator.Run(recorder);
    }
    NoCheckpoints none;
    return evaluator.Run(none);
}

}  // namespace zahlbrett
