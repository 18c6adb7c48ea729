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

PassOutcome EvaluatePassChecked(std::string_view text, Mode mode, const PassInputs& inputs) {
    PassContext context{inputs};
    try {
        return Evaluate(text, mode, context);
    } catch (const EMathError& fault) {
        return {PassOutcome::Kind::Fault, 0, fault.Kind()};
    }
}

PassOutcome EvaluatePass(std::string_view text, Mode mode, const PassInputs& inputs) {
    // The flags are sticky and each check reads them all: whatever an earlier
    // computation left there would be taken for a fault of this pass. Reading
    // them costs a third of clearing them, and they are nearly always clear.
    if (fpu::StatusWord() & fpu::kFaultFlags)
        fpu::ClearFlags();

    // The first run defers the operators' fault tests (see PassContext).
    PassContext deferred{inputs};
    deferred.deferOperatorChecks = true;
    try {
        const PassOutcome outcome = Evaluate(text, mode, deferred);
        if (!(fpu::StatusWord() & fpu::kFaultFlags))
            return outcome;
    } catch (const EMathError&) {
    }
    fpu::ClearFlags();
    return EvaluatePassChecked(text, mode, inputs);
}

}  // namespace zahlbrett
