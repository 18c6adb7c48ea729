// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/engine/PassRunner.h"

#include "numeric/NumberText.h"

namespace zahlbrett::test {

std::string Shown(const PassOutcome& outcome) {
    switch (outcome.kind) {
    case PassOutcome::Kind::Value: return FormatNumber(outcome.value, '.');
    case PassOutcome::Kind::Error: return "Error";
    case PassOutcome::Kind::Fehler: return "Fehler";
    case PassOutcome::Kind::Fault: return outcome.FaultReport();
    }
    return "?";
}

std::string ShownFor(std::string_view text, Mode mode, const PassContext& context) {
    return Shown(EvaluatePass(text, mode, context));
}

std::string Repeat(std::string_view piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

}  // namespace zahlbrett::test
