// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Evaluation.h"

#include "engine/CheckedPass.h"
#include "engine/DeferredFaultTests.h"
#include "engine/MathMode.h"
#include "engine/PocketMode.h"

namespace zahlbrett {

namespace {

PassOutcome Evaluate(std::string_view text, Mode mode, PassContext& context) {
    if (mode == Mode::Pocket)
        return EndOfPass(EvaluateLeftToRight(text, context), context);
    return EndOfPass(EvaluateWithPrecedence(text, context), context);
}

}  // namespace

PassOutcome EvaluatePassChecked(std::string_view text, Mode mode, const PassInputs& inputs) {
    return RunChecked(inputs, [&](PassContext& checked) { return Evaluate(text, mode, checked); });
}

PassOutcome EvaluatePass(std::string_view text, Mode mode, const PassInputs& inputs) {
    return RunDeferringFaultTests(
        inputs, [&](PassContext& deferred) { return Evaluate(text, mode, deferred); },
        [&] { return EvaluatePassChecked(text, mode, inputs); });
}

}  // namespace zahlbrett
