// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "engine/Evaluation.h"

namespace zahlbrett::eval {

// The output line of one pass, without its line break: the display text of
// the value, "Error", "Fehler", or "! " and the fault's report text.
std::string OutcomeLine(const PassOutcome& outcome, char decimalMark);

}  // namespace zahlbrett::eval
