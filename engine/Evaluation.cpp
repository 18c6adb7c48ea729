// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Evaluation.h"

#include "engine/CheckedPass.h"
#include "engine/MathMode.h"
#include "engine/PocketMode.h"
#include "numeric/Fpu.h"

namespace zahlbrett {

namespace {

PassOutcome Finish(Extended value, const PassContext& context) {
    if (context.errorFlag)
        return {PassOutcome::Kind::Error};
    return {PassOutcome::Kind::Value, value};
}

PassOutcome Evaluate(std::string_view text, Mode mode, PassContext& context) {
    if (mode == Mode::Pocket)
        return Finish(EvaluateLeftToRight(text, context), context);
    const PrecedenceOutcome outcome = EvaluateWithPrecedence(text, context);
    switch (outcome.end) {
    case PrecedenceOutcome::End::Unmatched: return {PassOutcome::Kind::Fehler};
    case PrecedenceOutcome::End::TooDeep: return {PassOutcome::Kind::Error};
    case PrecedenceOutcome::End::Value: break;
    }
    return Finish(outcome.value, context);
}

}  // namespace

PassOutcome EvaluatePassChecked(std::string_view text, Mode mode, PassContext context) {
    context.errorFlag = false;
    context.deferOperatorChecks = false;
    try {
        return Evaluate(text, mode, context);
    } catch (const EMathError& fault) {
        return {PassOutcome::Kind::Fault, 0, fault.Kind()};
    }
}

PassOutcome EvaluatePass(std::string_view text, Mode mode, PassContext context) {
    // The flags are sticky and each check reads them all: whatever an earlier
    // computation left there would be taken for a fault of this pass. Reading
    // them costs a third of clearing them, and they are nearly always clear.
    if (fpu::StatusWord() & fpu::kFaultFlags)
        fpu::ClearFlags();

    // Testing the flags after every operator stalls the x87 pipeline, so the
    // first run defers those tests to its end. The flags are sticky: if none
    // is set then, no test on the way would have fired, and the outcome is
    // the checked one. If a fault is pending, the flags cannot tell which came
    // first, so the pass runs again, testing after each operation; a pass has
    // no effect outside itself, so running it twice changes nothing else.
    PassContext deferred = context;
    deferred.errorFlag = false;
    deferred.deferOperatorChecks = true;
    try {
        const PassOutcome outcome = Evaluate(text, mode, deferred);
        if (!(fpu::StatusWord() & fpu::kFaultFlags))
            return outcome;
    } catch (const EMathError&) {
    }
    fpu::ClearFlags();
    return EvaluatePassChecked(text, mode, context);
}

}  // namespace zahlbrett
