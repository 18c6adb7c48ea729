// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numeric/Extended.h"
#include "numeric/Fpu.h"

namespace zahlbrett {

// The arithmetic of the memory keys M+ and M-: the last result added to or
// subtracted from a variable. A fault is thrown and the variable keeps its
// value.
inline Extended MemoryPlus(Extended variable, Extended lastResult) {
    return fpu::CheckedAdd(variable, lastResult);
}
inline Extended MemoryMinus(Extended variable, Extended lastResult) {
    return fpu::CheckedSub(variable, lastResult);
}

}  // namespace zahlbrett
