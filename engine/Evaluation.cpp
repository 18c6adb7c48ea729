// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Evaluation.h"

#include "engine/CheckedPass.h"
#include "engine/PassFrame.h"

namespace zahlbrett {

// Evaluates the whole text in the chosen mode with the fault tests deferred. The second callback
// keeps nothing of the first run: it evaluates the text again from its start with
// EvaluatePassChecked.
PassOutcome EvaluatePass(std::string_view text, Mode mode, const PassInputs& inputs) {
    return WithMode(mode, [&]<class ThisMode>(ThisMode) {
        return RunDeferringFaultTests(
            inputs,
            [&](PassContext& deferred) {
                return EndOfPass(ThisMode::Evaluate(text, deferred), deferred);
            },
            [&] { return EvaluatePassChecked(text, mode, inputs); });
    });
}

}  // namespace zahlbrett
