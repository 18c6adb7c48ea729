// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numeric/Extended.h"

namespace zahlbrett {

// What the calculator keeps for the whole run, outside any window: the value
// of the last pass that ended without error, the four variables, and the
// decimal separator that results are shown with.
struct ProgramState {
    Extended LastResult = 0;
    Extended VarA = 0;
    Extended VarB = 0;
    Extended VarC = 0;
    Extended VarD = 0;
    char DecimalMark = '.';
};

}  // namespace zahlbrett
