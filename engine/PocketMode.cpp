// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/PocketMode.h"

#include "engine/Checkpoints.h"
#include "engine/OperandValue.h"
#include "engine/Tokenizer.h"
#include "numeric/Operators.h"

namespace zahlbrett {

namespace {

template <class Recorder>
[[gnu::always_inline]] inline Extended RunLeftToRight(std::string_view text, std::size_t position,
                                                      LeftToRightState state, PassContext& context,
                                                      Recorder& recorder) {
    Tokenizer tokens(text, position);
    Extended running = state.running;
    char pendingOperator = state.pendingOperator;
    bool noOperand = state.noOperand;
    for (;;) {
        if constexpr (Recorder::kRecords) {
            if (recorder.Due(tokens.Cursor())) [[unlikely]]
                recorder.Record(tokens.Cursor(), context.errorFlag, [=] {
                    return LeftToRightState{running, pendingOperator, noOperand};
                });
        }
        Token token = tokens.NextUnclassified();
        if (token.kind == kWordClass)
            token = ClassifyWord(token.text);
        switch (token.kind) {
        case kNumberClass:
        case kValueNameClass: {
            const Extended operand = OperandValue(token, context);
            if (noOperand) {
                running = operand;
                noOperand = false;
            } else {
                ApplyOperator(running, pendingOperator, operand, context);
            }
            break;
        }
        case kFunctionClass: {
            // No level holds a second argument here, so max and min compare
            // with zero. The first operand still replaces the result.
            Extended currentValue = running;
            ApplyFunction(token.Function(), currentValue, 0, context);
            running = currentValue;
            break;
        }
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
            if (noOperand) {
                running = 0;
                noOperand = false;
            }
            pendingOperator = token.kind;
            break;
        case '!':
            if (noOperand)
                context.errorFlag = true;
            else
                running = Factorial(running, context.errorFlag);
            break;
        case kEndClass:
            if (tokens.Finished())
                return running;
            break;
        default: break;
        }
    }
}

}  // namespace

Extended EvaluateLeftToRight(std::string_view text, PassContext& context) {
    NoCheckpoints none;
    return RunLeftToRight(text, 0, LeftToRightState{}, context, none);
}

Extended ResumeLeftToRight(std::string_view text, const Checkpoint<LeftToRightState>* from,
                           PassContext& context, CheckpointTrail<LeftToRightState>* trail) {
    const std::size_t position = from ? from->position : 0;
    const LeftToRightState state = from ? from->state : LeftToRightState{};
    if (from)
        context.errorFlag = from->errorFlag;
    if (!trail) {
        NoCheckpoints none;
        return RunLeftToRight(text, position, state, context, none);
    }
    CheckpointRecorder<LeftToRightState> recorder(text, *trail);
    return RunLeftToRight(text, position, state, context, recorder);
}

}  // namespace zahlbrett
