// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Extended.h"
#include "PassContext.h"

namespace zahlbrett {

// The seventeen function names, in the order in which words are compared.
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

// The six value names.
enum class ValueName : std::uint8_t { A, B, C, D, E, Pi };

// Exact, case-sensitive look-up of a whole word.
std::optional<FunctionId> FindFunction(std::string_view word);
std::optional<ValueName> FindValueName(std::string_view word);

// The name as the user types it ("sin", "pi").
std::string_view FunctionName(FunctionId id);

// The Extended nearest to pi: significand C90FDAA22168C235, about 5e-20 above pi.
inline constexpr Extended kPi = 0xC.90FDAA22168C235p-2L;

// The value of a value name; cannot fault.
Extended NamedValue(ValueName name, const PassContext& context);

// Angle conversions: the product is rounded before the quotient.
Extended ToRadians(Extended x, AngleUnit unit);
Extended FromRadians(Extended x, AngleUnit unit);

// Applies a function to `currentValue` in place. "max" and "min" compare with
// `secondOperand`. Every fault inside is caught: the value becomes +0 and the
// error flag is set. With deferred operator checks, a fault still pending
// from before is thrown first.
void ApplyFunction(FunctionId id, Extended& currentValue, Extended secondOperand,
                   PassContext& context);

}  // namespace zahlbrett
