#include "engine/MathMode.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/OperandValue.h"
#include "numeric/Operators.h"

namespace zahlbrett {

namespace {

// Levels 0 to 99; a function name read at level 99 still zeroes the two
// argument slots above it.
constexpr int kLevelCount = 100;
constexpr int kArgumentSlots = 2;

// What opened a level besides a deferred operator.
constexpr char kParenthesisOpener = '(';
constexpr char kFunctionOpener = 'F';
constexpr char kArgumentOpener = ';';

// Precedence of an operator, whether it waits at a level, opened one by
// deferral, comes as lookahead or ends deferred levels as a delimiter. Zero
// for everything that is no operator.
int Rank(char c) {
    switch (c) {
    case '+': case '-': return 1;
    case '*': case '/': return 2;
    case '^': return 3;
    case '!': return 4;
    default: return 0;
    }
}

class PrecedenceEvaluator {
public:
    PrecedenceEvaluator(Tokenizer& tokens, PassContext& context)
        : tokens_(tokens), context_(context) {
        openedBy_[0] = kEndClass;
        noOperand_[0] = true;
        valueStack_[0] = 0;
        pendingOperator_[0] = 0;
    }

    PrecedenceOutcome Run();

private:
    enum class Flow { Continue, Unmatched, TooDeep };

    Flow OpenLevel(char opener, Extended value, bool noOperand);
    Flow TakeOperand(char lookahead);
    Flow CloseParenthesis();
    void CloseLevels(char delimiter);
    void CompleteLevel();
    void SetOperator(char op);
    void ApplyFactorial();
    void ReadFunctionName(FunctionId function);

    Tokenizer& tokens_;
    PassContext& context_;
    // Most passes use a few levels, and zeroing every level would cost more
    // than a short pass itself. So a level's waiting operator is cleared when
    // the level is first opened (highestLevel_ grows to it); no level above
    // highestLevel_ is ever read. Values are only read where written before:
    // the two argument slots above a level are written with its function
    // name, the only thing that makes them read.
    std::array<Extended, kLevelCount + kArgumentSlots> valueStack_;
    std::array<char, kLevelCount> pendingOperator_;
    std::array<char, kLevelCount> openedBy_;
    std::array<std::optional<FunctionId>, kLevelCount> levelFunction_;
    std::array<bool, kLevelCount> noOperand_;
    int highestLevel_ = 0;
    int level_ = 0;
    bool functionAwaiting_ = false;
    Extended currentValue_ = 0;
};

PrecedenceOutcome PrecedenceEvaluator::Run() {
    for (;;) {
        const Token token = tokens_.Next();
        Flow flow = Flow::Continue;
        switch (token.kind) {
        case kNumberClass:
        case kValueNameClass:
            currentValue_ = OperandValue(token, context_);
            flow = TakeOperand(tokens_.LookaheadClass());
            break;
        case '+': case '-': case '*': case '/': case '^':
            SetOperator(token.kind);
            break;
        case '!':
            ApplyFactorial();
            break;
        case kFunctionClass:
            ReadFunctionName(token.Function());
            break;
        case '(':
            flow = OpenLevel(functionAwaiting_ ? kFunctionOpener : kParenthesisOpener, 0, true);
            functionAwaiting_ = false;
            break;
        case ';':
            CloseLevels(';');
            flow = OpenLevel(kArgumentOpener, 0, true);
            break;
        case ')':
            flow = CloseParenthesis();
            break;
        case kEndClass:
            CloseLevels(kEndClass);
            if (tokens_.Finished())
                return {PrecedenceOutcome::End::Value, valueStack_[0]};
            break;
        default:
            break;
        }
        if (flow == Flow::Unmatched)
            return {PrecedenceOutcome::End::Unmatched};
        if (flow == Flow::TooDeep)
            return {PrecedenceOutcome::End::TooDeep};
    }
}

PrecedenceEvaluator::Flow PrecedenceEvaluator::OpenLevel(char opener, Extended value,
                                                         bool noOperand) {
    if (level_ + 1 == kLevelCount)
        return Flow::TooDeep;
    ++level_;
    if (level_ > highestLevel_) {
        highestLevel_ = level_;
        pendingOperator_[level_] = 0;
    }
    openedBy_[level_] = opener;
    valueStack_[level_] = value;
    noOperand_[level_] = noOperand;
    return Flow::Continue;
}

// Hands currentValue_ to the current level. The waiting operation is deferred
// to a new level when the lookahead binds tighter than it.
PrecedenceEvaluator::Flow PrecedenceEvaluator::TakeOperand(char lookahead) {
    if (noOperand_[level_]) {
        valueStack_[level_] = currentValue_;
        noOperand_[level_] = false;
        return Flow::Continue;
    }
    const char waiting = pendingOperator_[level_];
    const int waitingRank = Rank(waiting);
    if (waitingRank > 0 && Rank(lookahead) > waitingRank)
        return OpenLevel(waiting, currentValue_, false);
    ApplyOperator(valueStack_[level_], waiting, currentValue_, context_);
    return Flow::Continue;
}

PrecedenceEvaluator::Flow PrecedenceEvaluator::CloseParenthesis() {
    CloseLevels(')');
    if (openedBy_[level_] == kEndClass)
        return Flow::Unmatched;
    // The arguments after ";" stay in their slots for max and min.
    while (openedBy_[level_] == kArgumentOpener)
        --level_;
    const char opener = openedBy_[level_];
    // Anything else means the ")" only closed the argument levels of a ";"
    // outside any parenthesis.
    if (opener != kParenthesisOpener && opener != kFunctionOpener)
        return Flow::Continue;
    currentValue_ = valueStack_[level_];
    --level_;
    // The function is the one last read at the level the ")" returns to,
    // which need not be where the "(" was opened.
    if (opener == kFunctionOpener)
        if (const auto function = levelFunction_[level_])
            ApplyFunction(*function, currentValue_, valueStack_[level_ + 2], context_);
    return TakeOperand(tokens_.LookaheadClass());
}

// Completes the deferred levels of rank from "^" down to the delimiter's own
// ("+" for the closing characters), each kind at most once.
void PrecedenceEvaluator::CloseLevels(char delimiter) {
    const int lowest = std::max(Rank(delimiter), 1);
    for (int rank = Rank('^'); rank >= lowest; --rank)
        if (Rank(openedBy_[level_]) == rank)
            CompleteLevel();
}

void PrecedenceEvaluator::CompleteLevel() {
    currentValue_ = valueStack_[level_];
    --level_;
    ApplyOperator(valueStack_[level_], pendingOperator_[level_], currentValue_, context_);
}

// A sign before the first operand starts the level from zero.
void PrecedenceEvaluator::SetOperator(char op) {
    CloseLevels(op);
    if (noOperand_[level_]) {
        valueStack_[level_] = 0;
        noOperand_[level_] = false;
    }
    pendingOperator_[level_] = op;
}

void PrecedenceEvaluator::ApplyFactorial() {
    if (noOperand_[level_])
        context_.errorFlag = true;
    else
        valueStack_[level_] = Factorial(valueStack_[level_], context_);
}

// The next "(" becomes the function's argument; the two slots above take the
// first and second argument.
void PrecedenceEvaluator::ReadFunctionName(FunctionId function) {
    levelFunction_[level_] = function;
    functionAwaiting_ = true;
    valueStack_[level_ + 1] = 0;
    valueStack_[level_ + 2] = 0;
}

}  // namespace

PrecedenceOutcome EvaluateWithPrecedence(Tokenizer& tokens, PassContext& context) {
    return PrecedenceEvaluator(tokens, context).Run();
}

}  // namespace zahlbrett
