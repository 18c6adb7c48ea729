// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/Evaluation.h"

namespace zahlbrett {

// The pass with the fault flags tested after every operation, so a fault
// ends it exactly where it arises. EvaluatePass defers those tests and falls
// back to this one when a fault is pending; both give the same outcome.
// Expects flags clear of faults.
PassOutcome EvaluatePassChecked(std::string_view text, Mode mode, const PassInputs& inputs);

}  // namespace zahlbrett
