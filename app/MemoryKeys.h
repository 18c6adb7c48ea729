// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "app/Calculator.h"

namespace zahlbrett {

// One memory key: its button and the handler that a click or its shortcut runs.
struct MemoryKey {
    QPushButton* THauptformular::*button;
    void (THauptformular::*click)();
};

// The sixteen memory keys: a row per variable a to d, a column per operation
// in the order store, add, subtract, clear.
inline constexpr std::array<std::array<MemoryKey, 4>, 4> kMemoryKeys = {{
    {{{&THauptformular::MA, &THauptformular::MAClick},
      {&THauptformular::MAadd, &THauptformular::MAaddClick},
      {&THauptformular::MAsub, &THauptformular::MAsubClick},
      {&THauptformular::MAclear, &THauptformular::MAclearClick}}},
    {{{&THauptformular::MB, &THauptformular::MBClick},
      {&THauptformular::MBadd, &THauptformular::MBaddClick},
      {&THauptformular::MBsub, &THauptformular::MBsubClick},
      {&THauptformular::MBclear, &THauptformular::MBclearClick}}},
    {{{&THauptformular::MC, &THauptformular::MCClick},
      {&THauptformular::MCadd, &THauptformular::MCaddClick},
      {&THauptformular::MCsub, &THauptformular::MCsubClick},
      {&THauptformular::MCclear, &THauptformular::MCclearClick}}},
    {{{&THauptformular::MD, &THauptformular::MDClick},
      {&THauptformular::MDadd, &THauptformular::MDaddClick},
      {&THauptformular::MDsub, &THauptformular::MDsubClick},
      {&THauptformular::MDclear, &THauptformular::MDclearClick}}},
}};

}  // namespace zahlbrett
