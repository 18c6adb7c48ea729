// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Extended.h"

namespace zahlbrett {

// The angle unit of the trigonometric and hyperbolic functions. The window's
// item index maps to it: 0 degrees, 1 radians, anything else gradians.
enum class AngleUnit { Degrees, Radians, Gradians };

inline AngleUnit AngleUnitFromIndex(int index) {
    return index == 0 ? AngleUnit::Degrees : index == 1 ? AngleUnit::Radians : AngleUnit::Gradians;
}

// The values of the variables a to d.
struct Variables {
    Extended a = 0;
    Extended b = 0;
    Extended c = 0;
    Extended d = 0;
};

// What one evaluation needs from outside, and its error flag. Filled by the
// caller for each evaluation; nothing of it is global.
struct PassContext {
    AngleUnit unit = AngleUnit::Degrees;
    Variables variables;
    // Set where an operation has no valid result; never cleared by the
    // numeric routines, read once at the end of the evaluation.
    bool errorFlag = false;
    // When set, "+", "-", "*" and "/" leave their faults in the sticky flags
    // instead of testing them; the caller tests once at the end and, if a
    // fault is pending, evaluates again without deferral to find the first
    // one. Everything that must stop where it faults (the factorial's loop,
    // the power, a named function) still tests at once, and a named function
    // first throws any fault pending from before it.
    bool deferOperatorChecks = false;
};

}  // namespace zahlbrett
