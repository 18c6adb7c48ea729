// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Evaluation.h"
#include "numeric/Extended.h"

namespace zahlbrett {

// What the calculator keeps for the whole run, outside any window: the value
// of the last pass that ended without error, the four variables in the form
// the pass reads them, and the decimal separator that results are shown with.
struct ProgramState {
    Extended LastResult = 0;
    Variables Vars;
    char DecimalMark = '.';
};

}  // namespace zahlbrett
