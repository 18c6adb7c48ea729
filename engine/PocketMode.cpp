#include "engine/PocketMode.h"

#include "engine/OperandValue.h"
#include "engine/Tokenizer.h"
#include "numeric/Operators.h"

namespace zahlbrett {

Extended EvaluateLeftToRight(std::string_view text, PassContext& context) {
    Tokenizer tokens(text);
    Extended running = 0;
    char pendingOperator = 0;
    bool noOperand = true;
    for (;;) {
        const Token token = tokens.Next();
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
        case '+': case '-': case '*': case '/': case '^':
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
                running = Factorial(running, context);
            break;
        case kEndClass:
            if (tokens.Finished())
                return running;
            break;
        default:
            break;
        }
    }
}

}  // namespace zahlbrett
