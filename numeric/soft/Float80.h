// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The 80-bit extended format in software, for processors without an x87
// unit. Every operation gives the x87's result bit for bit, and sets the
// x87's invalid-operation, division-by-zero and overflow flags exactly as it
// does, with the unit in the state the calculator sets (fpu::kControlWord:
// round to nearest even, 64-bit significand, every exception masked). The
// other three flags (denormal operand, underflow, inexact) are not kept: the
// calculator tests only these three.
//
// Operands are the encodings the x87 itself produces: zeros, denormals,
// normals, infinities, NaNs. The unsupported encodings (unnormals, pseudo-
// infinities, pseudo-NaNs) are never produced here; as operands they are
// invalid, as on the x87, and pseudo-denormals are read as it reads them.

#include <cstdint>

#include "../Format80.h"

namespace zahlbrett::soft {

using Float80 = format80::Fields;

// Sticky status flags, numbered as in the x87 status word.
using Flags = std::uint16_t;
inline constexpr Flags kInvalid = 0x01;
inline constexpr Flags kZeroDivide = 0x04;
inline constexpr Flags kOverflow = 0x08;

// The arithmetic instructions (fadd, fsub, fmul, fdiv, fsqrt, frndint,
// fscale). Each ORs the flags it raises into `flags`. A NaN result follows
// the x87's choice between NaN operands, which depends on their values
// only, never on their order (numeric/soft/NaN.cpp).
// Add(a, b, flags), Sub and Mul: inline, in Arithmetic.h.
Float80 Div(Float80 a, Float80 b, Flags& flags);
Float80 Sqrt(Float80 a, Flags& flags);
// The nearest whole number, ties to even.
Float80 RoundToInteger(Float80 a, Flags& flags);
// a * 2^n, n rounded toward zero to a whole number first.
Float80 Scale(Float80 a, Float80 n, Flags& flags);

// Comparison as the compiler emits it: `Compare` is fcomi (<, <=, >, >=:
// any NaN is an invalid operation), `CompareQuiet` is fucomi (==, !=: only a
// signaling NaN is).
enum class Ordering : std::uint8_t { Less, Equal, Greater, Unordered };
Ordering Compare(Float80 a, Float80 b, Flags& flags);
Ordering CompareQuiet(Float80 a, Float80 b, Flags& flags);

// Conversions as g++ compiles the casts on x86: exact from integers; to
// integers rounded toward zero, and for a NaN or a value out of range the
// x87's integer indefinite (the type's smallest value) with the invalid flag,
// except where g++'s code sequence gives another result (the unsigned one).
Float80 FromInt64(std::int64_t value);
Float80 FromUint64(std::uint64_t value);
std::int32_t ToInt32(Float80 a, Flags& flags);
std::int64_t ToInt64(Float80 a, Flags& flags);
std::uint64_t ToUint64(Float80 a, Flags& flags);
// To and from double: exact one way (a signaling NaN is invalid), rounded
// to nearest the other way (fstp to a 64-bit memory operand).
Float80 FromDouble(double value, Flags& flags);
double ToDouble(Float80 a, Flags& flags);

}  // namespace zahlbrett::soft
