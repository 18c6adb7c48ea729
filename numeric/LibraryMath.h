// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The C library's long double functions that the arithmetic still calls,
// each with its operand and result pinned, so it runs between the flag clear
// and the flag test around it. Only those whose result IEEE 754 defines to
// the last bit (the square root, rounding to a whole number) are taken from
// the C library: they are the same on every machine. Every other function
// is the calculator's own (Elementary.h, Circular.h). What the evaluation
// pass's deferred fault tests require of every one of them is written with
// that policy, in engine/PassContext.h. With Extended in software, they are
// its fsqrt and frndint.

#include <cmath>

#include "Extended.h"
#include "Unit.h"

namespace zahlbrett::libm {

#if defined(ZAHLBRETT_EXTENDED_SOFT)
inline Extended Sqrt(Extended x) {
    return Extended::OfFields(soft::Sqrt(x.Fields(), soft::statusWord));
}
inline Extended NearbyInt(Extended x) {
    return Extended::OfFields(soft::RoundToInteger(x.Fields(), soft::statusWord));
}
inline Extended Rint(Extended x) { return NearbyInt(x); }
#else
inline Extended Sqrt(Extended x) { return fpu::Pin(std::sqrt(fpu::Pin(x))); }

// The nearest whole number, ties to even, without the inexact flag.
inline Extended NearbyInt(Extended x) { return fpu::Pin(std::nearbyint(fpu::Pin(x))); }
// The same with the inexact flag, which the calculator never reads.
inline Extended Rint(Extended x) { return fpu::Pin(std::rint(fpu::Pin(x))); }
#endif

}  // namespace zahlbrett::libm
