// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "engine/Evaluation.h"

namespace zahlbrett {

// What an outcome shows: the value in the display format with `decimalMark`
// as the point, "Error" or "Fehler"; for a fault its report text
// ("Gleitkommaüberlauf."), which the window shows in a message box and the
// batch tool after "! ".
std::string OutcomeText(const PassOutcome& outcome, char decimalMark);

}  // namespace zahlbrett
