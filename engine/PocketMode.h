// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/PassContext.h"
#include "numeric/Extended.h"

namespace zahlbrett {

// The pocket-calculator mode: one running value and one waiting operator,
// each operator carried out as soon as its right operand arrives, strictly
// from left to right. Brackets and ";" mean nothing here. Returns the running
// value after the final "="; faults of the operators are thrown.
Extended EvaluateLeftToRight(std::string_view text, PassContext& context);

}  // namespace zahlbrett
