// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Faults.h"

namespace zahlbrett {

// Turns a fault kind into a thrown exception: RaiseFault picks the class, whose constructor hands
// its kind to EMathError, which stores FaultMessage's text in the base.
EMathError::EMathError(FaultKind kind) : EExternal(std::string(FaultMessage(kind))), kind_(kind) {}

std::string_view FaultMessage(FaultKind kind) noexcept {
    switch (kind) {
    case FaultKind::InvalidOp: return "Ungültige Gleitkommaoperation";
    case FaultKind::ZeroDivide: return "Gleitkommadivision durch Null";
    case FaultKind::Overflow: return "Gleitkommaüberlauf";
    case FaultKind::Underflow: return "Gleitkommaunterlauf";
    }
    return {};
}

std::string ReportText(std::string_view message) {
    std::string text(message);
    // The cast keeps UTF-8 bytes above 127 from comparing as negative where char is signed; "!"
    // (33) is below "." (46) and gets none.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

void RaiseFault(FaultKind kind) {
    switch (kind) {
    case FaultKind::InvalidOp: throw EInvalidOp();
    case FaultKind::ZeroDivide: throw EZeroDivide();
    case FaultKind::Overflow: throw EOverflow();
    case FaultKind::Underflow: throw EUnderflow();
    }
    // Reached only by a value outside the enumerators; a [[noreturn]] function must not return.
    throw EInvalidOp();
}

}  // namespace zahlbrett
