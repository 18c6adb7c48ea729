// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The calculator's own arctangent, logarithms and power of two, in place of
// the C library's. On x86-64 those run the x87 instructions fpatan, fyl2x,
// fyl2xp1 and f2xm1, whose last bit differs between processors (and
// emulators); elsewhere the library computes in another format altogether
// (binary128 on arm64). These are built only from + - * / and exact
// scalings, each rounded as IEEE 754 defines, so they give the same bits
// with either backend of Extended: on every x87 at its 64-bit significand,
// and in software, which rounds each operation as the unit does. Each works in twice an
// Extended's precision where it must and rounds its result once, so its
// error stays a little above half an ulp: the bound each states below is
// what tests/numeric/ElementaryAccuracyTest.cpp holds it to, against MPFR
// and next to the C library's function (docs/performance.md has the
// figures).
//
// Each pins its operand and result, like the functions of LibraryMath.h, so
// it runs where it stands between a flag clear and a flag test. Nothing here
// clears or tests the flags; on its domain nothing here raises a fault flag.

#include "Extended.h"

namespace zahlbrett {

// The angle of the point (x, y) from the positive x axis, in (-pi, pi], with
// the signed zeros and infinities of C's atan2. NaN in, NaN out. Within
// 0.51 ulp.
Extended Atan2(Extended y, Extended x);

// log2(x) for 0 < x <= infinity (denormals included); a power of two gives
// its exponent exactly. NaN gives NaN; 0 gives -infinity with the
// zero-divide flag, a negative x NaN with the invalid flag. Within 0.55 ulp.
Extended Log2(Extended x);

// ln(1 + y) for 0 <= y < 0.25, without rounding 1 + y. Within 0.52 ulp.
Extended Log1p(Extended y);

// 2^f for |f| <= 1/2. Within 0.53 ulp.
Extended Exp2(Extended f);

}  // namespace zahlbrett
