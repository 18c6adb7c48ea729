// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace zahlbrett {

// A stretch of a text: its start and its length.
struct TextSpan {
    qsizetype start;
    qsizetype length;
    bool operator==(const TextSpan&) const = default;
};

// The whole number in `text` that the characters from `start` to `end` lie
// in: its digits with "." and "," wherever they stand, an exponent as Result
// writes it ("E-20"), and a sign before it where no operand stands before the
// sign. None where they lie in no number.
std::optional<TextSpan> WholeNumberAround(QStringView text, qsizetype start, qsizetype end);

// Widens the selection that a double-click made, a word, to the whole number
// it lies in, if any.
void SelectWholeNumber(QLineEdit& field);
void SelectWholeNumber(QPlainTextEdit& field);

}  // namespace zahlbrett
