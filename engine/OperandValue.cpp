// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/OperandValue.h"

namespace zahlbrett {

// Holds the less common ways to get an operand's value or note its spelling. OperandValue sends
// names here, and number tokens that a second point cut short or that have over 19 digits.
Extended NamedValue(ValueName name, const Variables& variables) {
    switch (name) {
    case ValueName::A:
    case ValueName::B:
    case ValueName::C:
    case ValueName::D: return variables.*kVariables[static_cast<std::size_t>(name)].value;
    case ValueName::E: return Exp(1);
    case ValueName::Pi: return kPi;
    }
    return 0;
}

void NotePointBeforeThreeDigits(const Token& token, PassContext& context) {
    // Needs three fraction digits: "3.500" gives index 1 and whole 3500, ".500" index 0.
    const std::size_t point = token.text.size() - 4;
    // "0.125" has no thousands to group.
    if (point > 0 && token.text[point] == '.' && token.digits.whole >= 1000)
        context.AddNote(NoteKind::PointBeforeThreeDigits, token.text);
}

Extended UnusualNumberValue(const Token& token, PassContext& context) {
    if (HasSecondPoint(token.digits, token.text))
        context.AddNote(NoteKind::SecondDecimalPoint, token.text);
    return NumberValue(token.digits, token.text);
}

}  // namespace zahlbrett
