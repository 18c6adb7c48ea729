// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Checked arithmetic on the status flags, the fault detector.
//
// The x87 unit runs with every exception masked; an operation that meets an
// invalid operation, a division by zero or an overflow only sets its sticky
// status flag. A checked operation tests those flags right after it and throws
// the matching fault before its result is stored anywhere.

#include "Extended.h"
#include "Unit.h"

namespace zahlbrett::fpu {

// Clears the flags and throws the fault that `status` records.
[[noreturn]] void RaiseFaultFromStatus(unsigned short status);

// Throws the pending fault, if any. The flags are sticky, so one test after a
// group of operations finds a fault of any of them; a group must be such that
// its first fault is the only one it can raise (or the only one that counts).
inline void ThrowIfFaulted() {
    const unsigned short status = StatusWord();
    if (status & kFaultFlags) [[unlikely]]
        RaiseFaultFromStatus(status);
}

// Pinned arithmetic: runs where it stands, leaves its faults in the flags.
inline Extended Add(Extended a, Extended b) { return Pin(Pin(a) + Pin(b)); }
inline Extended Sub(Extended a, Extended b) { return Pin(Pin(a) - Pin(b)); }
inline Extended Mul(Extended a, Extended b) { return Pin(Pin(a) * Pin(b)); }
inline Extended Div(Extended a, Extended b) { return Pin(Pin(a) / Pin(b)); }

// Checked arithmetic: a fault is thrown before the result is returned.
inline Extended Tested(Extended pinnedResult) {
    ThrowIfFaulted();
    return pinnedResult;
}
inline Extended CheckedAdd(Extended a, Extended b) { return Tested(Add(a, b)); }
inline Extended CheckedSub(Extended a, Extended b) { return Tested(Sub(a, b)); }
inline Extended CheckedMul(Extended a, Extended b) { return Tested(Mul(a, b)); }
inline Extended CheckedDiv(Extended a, Extended b) { return Tested(Div(a, b)); }

}  // namespace zahlbrett::fpu
