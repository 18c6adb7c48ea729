// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "engine/Notes.h"
#include "numeric/Extended.h"
#include "numeric/Functions.h"

// The notes that depend on a value: where a function or "!" gives what a
// reader of its name would not expect. A pass makes them where the value
// arises; a chain's replay, which has the value too, stops where one would
// arise (rule 5 in docs/architecture.md), so that the walk makes it.

namespace zahlbrett {

// "2,5!" is the falling product 2,5 * 1,5, not the gamma function's 3,32.
// `x`: what "!" worked on, with no error.
inline bool IsFallingFactorial(Extended x) {
    // Rounding at the 64th bit leaves a whole number as it is; a factorial
    // of 2^62 or more faults before this is asked.
    return x < Extended(0x1p62L) && (x + kRoundingShift) - kRoundingShift != x;
}

// The note on `result`, what `function` gave for `argument` without an
// error in `unit`: a rounding residue where a sine, cosine or tangent of a
// right angle's multiple in degrees or gradians should be 0 or undefined,
// or a value outside the function's domain that is no error.
inline std::optional<NoteKind> FunctionValueNote(FunctionId function, Extended argument,
                                                 Extended result, AngleUnit unit) {
    switch (function) {
    case FunctionId::Sin:
    case FunctionId::Cos:
    case FunctionId::Tan:
        if (unit != AngleUnit::Radians && result != 0 &&
            (Abs(result) < Extended(1e-15L) ||
             (function == FunctionId::Tan && Abs(result) > Extended(1e15L))))
            return NoteKind::AngleResidue;
        return std::nullopt;
    case FunctionId::Acosh:
        if (argument < 1)
            return NoteKind::OutsideDomain;
        return std::nullopt;
    case FunctionId::Atanh:
        if (Abs(argument) >= 1)
            return NoteKind::OutsideDomain;
        return std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace zahlbrett
