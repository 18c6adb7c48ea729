// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "numeric/Extended.h"

namespace zahlbrett {

// The values of the variables a to d.
struct Variables {
    Extended a = 0;
    Extended b = 0;
    Extended c = 0;
    Extended d = 0;
};

// The variables in their one order: of the value names, of the window's
// fields and memory keys, of the batch tool's options. The only place that
// spells their names.
struct VariableEntry {
    std::string_view name;  // in expressions; one lower-case letter
    Extended Variables::*value;
};

inline constexpr std::array<VariableEntry, 4> kVariables = {{
    {"a", &Variables::a},
    {"b", &Variables::b},
    {"c", &Variables::c},
    {"d", &Variables::d},
}};

}  // namespace zahlbrett
