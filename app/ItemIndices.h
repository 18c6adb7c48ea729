// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Evaluation.h"

namespace zahlbrett {

// What the items of the window's two radio groups select.

// Item 0 is the pocket calculator, any other item the mathematical mode.
inline Mode ModeFromIndex(int index) { return index == 0 ? Mode::Pocket : Mode::Math; }

// Item 0 is degrees, 1 radians, anything else gradians.
inline AngleUnit AngleUnitFromIndex(int index) {
    return index == 0 ? AngleUnit::Degrees : index == 1 ? AngleUnit::Radians : AngleUnit::Gradians;
}

}  // namespace zahlbrett
