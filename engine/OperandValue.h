#pragma once

#include "engine/Tokenizer.h"
#include "numeric/Functions.h"
#include "numeric/NumberText.h"

namespace zahlbrett {

// The value of a number ("N") or value name ("V") token. Reading a number
// may throw EOverflow.
inline Extended OperandValue(const Token& token, const PassContext& context) {
    return token.kind == kNumberClass ? ReadNumber(token.text)
                                      : NamedValue(token.Value(), context);
}

}  // namespace zahlbrett
