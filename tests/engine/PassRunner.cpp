// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/engine/PassRunner.h"

#include "engine/OutcomeText.h"

namespace zahlbrett::test {

// Evaluates a text in one mode and renders the outcome as a string, so tests can compare displays;
// it also builds long inputs.
std::string ShownFor(std::string_view text, Mode mode, const PassInputs& inputs) {
    return OutcomeText(EvaluatePass(text, mode, inputs), '.');
}

std::string Repeat(std::string_view piece, std::size_t count) {
    std::string text;
    // Reserves the final length once, so appending never reallocates.
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

}  // namespace zahlbrett::test
