// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/CheckedPass.h"

#include "engine/PassFrame.h"

namespace zahlbrett {

// WithMode turns the mode into a type, whose Evaluate walks the whole text under RunChecked;
// EndOfPass then makes the outcome from the same context.
PassOutcome EvaluatePassChecked(std::string_view text, Mode mode, const PassInputs& inputs) {
    return WithMode(mode, [&]<class ThisMode>(ThisMode) {
        return RunChecked(inputs, [&](PassContext& checked) {
            return EndOfPass(ThisMode::Evaluate(text, checked), checked);
        });
    });
}

}  // namespace zahlbrett
