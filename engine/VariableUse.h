// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "engine/Variables.h"

namespace zahlbrett {

// Which of the variables a to d the pass text `text` names, in the order of
// kVariables: a word (a run of the letters A to Z and a to z, as the
// tokenizer cuts words) that is the variable's name.
std::array<bool, kVariables.size()> VariablesNamed(std::string_view text);

}  // namespace zahlbrett
