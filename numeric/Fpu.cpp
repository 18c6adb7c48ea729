// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fpu.h"

#include "Faults.h"

namespace zahlbrett::fpu {

namespace {
// Round to nearest, 64-bit significand, every exception masked: the faults
// are found in the status flags, never by traps.
constexpr unsigned short kControlWord = 0x037F;
}  // namespace

void ResetEnvironment() {
    // Called where the register stack is empty by the calling convention.
    asm volatile("fninit\n\tfldcw %0" : : "m"(kControlWord) : "memory");
}

void RaiseFaultFromStatus(unsigned short status) {
    // One operation raises at most one of the three; the order only matters
    // for a group whose later steps saw the first fault's result.
    ClearFlags();
    if (status & kInvalidFlag)
        RaiseFault(FaultKind::InvalidOp);
    if (status & kZeroDivideFlag)
        RaiseFault(FaultKind::ZeroDivide);
    RaiseFault(FaultKind::Overflow);
}

}  // namespace zahlbrett::fpu
