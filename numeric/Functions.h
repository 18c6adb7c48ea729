// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "Extended.h"

namespace zahlbrett {

// The unit of the arguments of sin, cos, tan, cosh, sinh and tanh and of the
// results of the inverse functions.
enum class AngleUnit { Degrees, Radians, Gradians };

// The seventeen functions, in the alphabetical order of their names. The
// engine's table of names (kFunctions) has one entry for each, in this order.
enum class FunctionId : std::uint8_t {
    Abs,
    Acos,
    Acosh,
    Asin,
    Asinh,
    Atan,
    Atanh,
    Cos,
    Cosh,
    Ln,
    Max,
    Min,
    Sin,
    Sinh,
    Sqr,
    Tan,
    Tanh,
};

// The Extended nearest to pi: significand C90FDAA22168C235, about 5e-20 above pi.
inline constexpr Extended kPi = 0xC.90FDAA22168C235p-2L;

// Angle conversions: the product is rounded before the quotient.
Extended ToRadians(Extended x, AngleUnit unit);
Extended FromRadians(Extended x, AngleUnit unit);

// The function's value at `x`. "max" and "min" compare with `secondOperand`.
// Every fault inside is caught: the value is then +0 and `error` is set (it
// is never cleared here). Expects the flags clear of faults on entry, since
// it clears them after a fault of its own.
Extended FunctionValue(FunctionId id, Extended x, Extended secondOperand, AngleUnit unit,
                       bool& error);

}  // namespace zahlbrett
