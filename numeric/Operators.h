// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Extended.h"
#include "Fpu.h"
#include "PassContext.h"

namespace zahlbrett {

// base ^ exponent: whole exponents up to 2147483647 by repeated squaring,
// everything else as exp(exponent * ln(base)). Throws its faults.
Extended Power(Extended base, Extended exponent);

// Combines `slot` (left operand, and the destination) with `operand` under
// op: '+', '-', '*', '/' or '^'; any other character leaves the slot alone.
// A zero divisor sets the error flag and keeps the slot. Faults are thrown
// and not caught here; a faulting operation leaves the slot unchanged.
//
// Inline, since the evaluation loops spend most of their time here: a call
// would pass both operands through memory.
inline void ApplyOperator(Extended& slot, char op, Extended operand, PassContext& context) {
    Extended result;
    switch (op) {
    case '+': result = fpu::Add(slot, operand); break;
    case '-': result = fpu::Sub(slot, operand); break;
    case '*': result = fpu::Mul(slot, operand); break;
    case '/':
        if (operand == 0) [[unlikely]] {
            context.errorFlag = true;
            return;
        }
        result = fpu::Div(slot, operand);
        break;
    case '^': slot = Power(slot, operand); return;
    default: return;
    }
    if (!context.deferOperatorChecks)
        fpu::ThrowIfFaulted();
    slot = result;
}

// The falling product x * (x-1) * ... down to the last factor above 1.
// Below 1 it sets the error flag and returns 1. Throws EOverflow.
Extended Factorial(Extended x, PassContext& context);

// e^y by the power-of-two steps, accurate to about the last bit.
Extended Exp(Extended y);

// Natural logarithm: ln 2 * log2 x. x = 0 raises EZeroDivide, x < 0 EInvalidOp.
Extended Ln(Extended x);

}  // namespace zahlbrett
