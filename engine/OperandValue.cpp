// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/OperandValue.h"

namespace zahlbrett {

Extended NamedValue(ValueName name, const Variables& variables) {
    switch (name) {
    case ValueName::A: return variables.a;
    case ValueName::B: return variables.b;
    case ValueName::C: return variables.c;
    case ValueName::D: return variables.d;
    case ValueName::E: return Exp(1);
    case ValueName::Pi: return kPi;
    }
    return 0;
}

void NotePointBeforeThreeDigits(const Token& token, PassContext& context) {
    const std::size_t point = token.text.size() - 4;
    if (point > 0 && token.text[point] == '.')
        context.AddNote(NoteKind::PointBeforeThreeDigits, token.text);
}

Extended UnusualNumberValue(const Token& token, PassContext& context) {
    if (HasSecondPoint(token.digits, token.text))
        context.AddNote(NoteKind::SecondDecimalPoint, token.text);
    return NumberValue(token.digits, token.text);
}

}  // namespace zahlbrett
