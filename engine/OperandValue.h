// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Names.h"
#include "engine/NumberToken.h"
#include "engine/PassContext.h"
#include "engine/Tokenizer.h"

namespace zahlbrett {

// The value of a value name; cannot fault.
Extended NamedValue(ValueName name, const Variables& variables);

// The value of a number token that is cut short by a second point, which is
// noted, or too long for the usual way.
[[gnu::noinline]] Extended UnusualNumberValue(const Token& token, PassContext& context);

// Notes a number like "3.500" while the decimal mark is ",": one "." after
// at least one digit, then exactly three digits.
[[gnu::noinline, gnu::cold]] void NotePointBeforeThreeDigits(const Token& token,
                                                             PassContext& context);

// The value of a number ("N") or value name ("V") token; a number that a
// second point cuts short is noted. Reading a number may throw EOverflow.
inline Extended OperandValue(const Token& token, PassContext& context) {
    if (token.kind != kNumberClass)
        return NamedValue(token.Value(), context.inputs.variables);
    if (token.digits.fractionDigits < 0) [[unlikely]]
        return UnusualNumberValue(token, context);
    if (token.digits.fractionDigits == 3 && context.inputs.decimalMark == ',') [[unlikely]]
        NotePointBeforeThreeDigits(token, context);
    return NumberValue(token.digits, token.text);
}

}  // namespace zahlbrett
