// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The C library's long double functions that the arithmetic calls, each with
// its operand and result pinned, so it runs between the flag clear and the
// flag test around it. They are glibc's own algorithms, named here for what
// they are: none is an x87 instruction, and where one has an instruction of
// like purpose (fsin, fptan, fpatan, fyl2x, fyl2xp1, f2xm1) its last bits
// may differ from that instruction's. What the evaluation pass's deferred
// fault tests require of every one of them is written with that policy, in
// engine/PassContext.h.

#include <cmath>

#include "Extended.h"
#include "X87.h"

namespace zahlbrett::libm {

inline Extended Sqrt(Extended x) { return fpu::Pin(std::sqrt(fpu::Pin(x))); }
inline Extended Atan2(Extended y, Extended x) {
    return fpu::Pin(std::atan2(fpu::Pin(y), fpu::Pin(x)));
}
inline Extended Log2(Extended x) { return fpu::Pin(std::log2(fpu::Pin(x))); }
inline Extended Log1p(Extended x) { return fpu::Pin(std::log1p(fpu::Pin(x))); }
inline Extended Exp2(Extended x) { return fpu::Pin(std::exp2(fpu::Pin(x))); }
inline Extended Sin(Extended x) { return fpu::Pin(std::sin(fpu::Pin(x))); }
inline Extended Cos(Extended x) { return fpu::Pin(std::cos(fpu::Pin(x))); }
inline Extended Tan(Extended x) { return fpu::Pin(std::tan(fpu::Pin(x))); }

// The nearest whole number, ties to even, without the inexact flag.
inline Extended NearbyInt(Extended x) { return fpu::Pin(std::nearbyint(fpu::Pin(x))); }
// The same with the inexact flag, which the calculator never reads.
inline Extended Rint(Extended x) { return fpu::Pin(std::rint(fpu::Pin(x))); }

}  // namespace zahlbrett::libm
