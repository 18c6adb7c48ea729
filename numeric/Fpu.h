// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Floating-point status flags as the fault detector.
//
// The x87 unit runs with every exception masked; an operation that meets an
// invalid operation, a division by zero or an overflow only sets its sticky
// status flag. A checked operation tests those flags right after it and throws
// the matching fault before its result is stored anywhere.
//
// The compiler does not see the status flags as an effect of the arithmetic:
// g++ moves x87 instructions across a flag test even with -frounding-math, and
// folds operations on constants at compile time, so the flag is never set at
// run time. Pin() passes a value through an empty asm statement that claims to
// change it in the x87 top-of-stack register. Pinning the operands and the
// result of an operation ties it between two volatile statements, so it runs
// exactly there, at run time, between the flag clear and the flag test.

#include "Extended.h"

namespace zahlbrett::fpu {

// Status word bits of the three trapped conditions.
inline constexpr unsigned short kInvalidFlag = 0x01;
inline constexpr unsigned short kZeroDivideFlag = 0x04;
inline constexpr unsigned short kOverflowFlag = 0x08;
inline constexpr unsigned short kFaultFlags = kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

inline Extended Pin(Extended x) {
    asm volatile("" : "+t"(x));
    return x;
}

inline unsigned short StatusWord() {
    unsigned short status;
    asm volatile("fnstsw %0" : "=a"(status)::"memory");
    return status;
}

inline void ClearFlags() { asm volatile("fnclex" ::: "memory"); }

// Puts the unit into its start-up state: registers empty, flags clear,
// round to nearest at the 64-bit significand, every exception masked.
void ResetEnvironment();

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
