// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/OutcomeLine.h"

#include "engine/OutcomeText.h"

namespace zahlbrett::eval {

std::string OutcomeLine(const PassOutcome& outcome, char decimalMark) {
    const std::string text = OutcomeText(outcome, decimalMark);
    return outcome.kind == PassOutcome::Kind::Fault ? "! " + text : text;
}

}  // namespace zahlbrett::eval
