// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Extended.h"
#include "Fpu.h"

namespace zahlbrett {

// base ^ exponent: whole exponents up to kLargestInteger by repeated squaring,
// everything else as exp(exponent * ln(base)). Throws its faults.
Extended Power(Extended base, Extended exponent);

// left op right for op '+', '-', '*', '/' or '^'; any other character gives
// `left`. A zero divisor sets `error` (never cleared here) and gives `left`.
// The four basic operations leave their faults in the sticky flags for the
// caller to test; the power throws its own.
//
// Inline, since the evaluation loops spend most of their time here: a call
// would pass both operands through memory.
inline Extended Combine(Extended left, char op, Extended right, bool& error) {
    switch (op) {
    case '+': return fpu::Add(left, right);
    case '-': return fpu::Sub(left, right);
    case '*': return fpu::Mul(left, right);
    case '/':
        if (right == 0) [[unlikely]] {
            error = true;
            return left;
        }
        return fpu::Div(left, right);
    case '^': return Power(left, right);
    default: return left;
    }
}

// The falling product x * (x-1) * ... down to the last factor above 1.
// Below 1 it sets `error` and returns 1. Throws EOverflow.
Extended Factorial(Extended x, bool& error);

// e^y by the power-of-two steps, accurate to about the last bit.
Extended Exp(Extended y);

// Natural logarithm: ln 2 * log2 x. x = 0 raises EZeroDivide, x < 0 EInvalidOp.
Extended Ln(Extended x);

}  // namespace zahlbrett
