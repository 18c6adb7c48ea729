// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/OutcomeText.h"

#include "numeric/NumberText.h"

namespace zahlbrett {

// Turns each kind of outcome into its text. The decimal mark matters for a value alone, and a kind
// outside the switch gives an empty string.
std::string OutcomeText(const PassOutcome& outcome, char decimalMark) {
    switch (outcome.kind) {
    case PassOutcome::Kind::Value: return FormatNumber(outcome.value, decimalMark);
    case PassOutcome::Kind::Error: return "Error";
    case PassOutcome::Kind::UnmatchedParenthesis: return "Fehler";
    case PassOutcome::Kind::Fault: return ReportText(FaultMessage(outcome.fault));
    }
    return {};
}

}  // namespace zahlbrett
