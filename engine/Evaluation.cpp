#include "engine/Evaluation.h"

#include "engine/MathMode.h"
#include "engine/PocketMode.h"
#include "engine/Tokenizer.h"
#include "numeric/Fpu.h"

namespace zahlbrett {

namespace {

PassOutcome Finish(Extended value, const PassContext& context) {
    if (context.errorFlag)
        return {PassOutcome::Kind::Error};
    return {PassOutcome::Kind::Value, value};
}

PassOutcome Evaluate(Tokenizer& tokens, Mode mode, PassContext& context) {
    if (mode == Mode::Pocket)
        return Finish(EvaluateLeftToRight(tokens, context), context);
    const PrecedenceOutcome outcome = EvaluateWithPrecedence(tokens, context);
    switch (outcome.end) {
    case PrecedenceOutcome::End::Unmatched:
        return {PassOutcome::Kind::Fehler};
    case PrecedenceOutcome::End::TooDeep:
        return {PassOutcome::Kind::Error};
    case PrecedenceOutcome::End::Value:
        break;
    }
    return Finish(outcome.value, context);
}

}  // namespace

PassOutcome EvaluatePass(std::string_view text, Mode mode, PassContext context) {
    // The flags are sticky and each check reads them all: whatever an earlier
    // computation left there would be taken for a fault of this pass. Reading
    // them costs a third of clearing them, and they are nearly always clear.
    if (fpu::StatusWord() & fpu::kFaultFlags)
        fpu::ClearFlags();
    context.errorFlag = false;
    Tokenizer tokens(text);
    try {
        return Evaluate(tokens, mode, context);
    } catch (const EMathError& fault) {
        return {PassOutcome::Kind::Fault, 0, fault.Kind()};
    }
}

}  // namespace zahlbrett
