// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Evaluation.h"

namespace zahlbrett {

// The items of the window's two radio groups and what they select.

inline constexpr int kPocketItem = 0;
inline constexpr int kMathItem = 1;

inline constexpr int kDegreesItem = 0;
inline constexpr int kRadiansItem = 1;
inline constexpr int kGradiansItem = 2;

// Any item but the pocket calculator's, or none, selects the mathematical mode.
inline Mode ModeFromIndex(int index) { return index == kPocketItem ? Mode::Pocket : Mode::Math; }

// Any item but degrees and radians, or none, selects gradians.
inline AngleUnit AngleUnitFromIndex(int index) {
    return index == kDegreesItem   ? AngleUnit::Degrees
           : index == kRadiansItem ? AngleUnit::Radians
                                   : AngleUnit::Gradians;
}

}  // namespace zahlbrett
