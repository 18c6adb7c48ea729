// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every instruction the calculator gives the x87 unit by hand; the rest of
// its arithmetic is the compiler's.
//
// Ordering: the compiler keeps volatile asm statements in their order, and an
// operation whose operands and result pass through Pin is tied between two of
// them by its data. So a flag read or clear needs no "memory" clobber to stay
// after or before the arithmetic it tests: none of the three touches memory,
// and each says so, which leaves the compiler free to keep other values in
// registers across the test.

// Included by Unit.h.

#include <cstring>

#include "Extended.h"

namespace zahlbrett::fpu {

// Round to nearest, 64-bit significand, every exception masked: the faults
// are found in the status flags, never by traps.
inline constexpr unsigned short kControlWord = 0x037F;

// Puts the unit into its start-up state: registers empty, flags clear,
// round to nearest at the 64-bit significand, every exception masked. fninit
// empties the register stack, so every x87 register is declared clobbered:
// the compiler keeps no value there across it, inlined or not.
inline void ResetEnvironment() {
    asm volatile("fninit\n\tfldcw %0"
                 :
                 : "m"(kControlWord)
                 : "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
}

// The compiler does not see the status flags as an effect of the arithmetic:
// g++ moves x87 instructions across a flag test even with -frounding-math, and
// folds operations on constants at compile time, so the flag is never set at
// run time. Pin passes a value through an empty asm statement that claims to
// change it in the x87 top-of-stack register. Pinning the operands and the
// result of an operation ties it between two volatile statements, so it runs
// exactly there, at run time, between the flag clear and the flag test.
inline Extended Pin(Extended x) {
    asm volatile("" : "+t"(x));
    return x;
}

inline unsigned short StatusWord() {
    unsigned short status;
    asm volatile("fnstsw %0" : "=a"(status));
    return status;
}

inline void ClearFlags() { asm volatile("fnclex"); }

// The value in the ten bytes at `bytes`, at any alignment, loaded straight
// into the unit: copied into an Extended first, the bytes would reach the
// load through two stores that the processor cannot forward to it.
inline Extended LoadTenBytes(const unsigned char* bytes) {
    Extended x;
    asm("fldt %1" : "=t"(x) : "m"(*reinterpret_cast<const unsigned char(*)[10]>(bytes)));
    return x;
}

inline void StoreTenBytes(Extended x, unsigned char* bytes) {
    std::memcpy(bytes, &x, format80::kBytes);
}

// x * 2^n for a whole n of any size: fscale, which overflows or underflows
// like any other operation.
inline Extended ScaleByPowerOfTwo(Extended x, Extended n) {
    Extended result;
    asm("fscale" : "=t"(result) : "0"(Pin(x)), "u"(Pin(n)));
    return Pin(result);
}

}  // namespace zahlbrett::fpu
