// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The floating-point unit as the arithmetic sees it, for the backend the
// build chose (Extended.h): the status flags, Pin, the ten-byte load and
// store, the scaling by a power of two.

#include "Extended.h"
#include "soft/Float80.h"

namespace zahlbrett::fpu {

// Status word bits of the three trapped conditions, on the unit and in
// software alike.
inline constexpr unsigned short kInvalidFlag = soft::kInvalid;
inline constexpr unsigned short kZeroDivideFlag = soft::kZeroDivide;
inline constexpr unsigned short kOverflowFlag = soft::kOverflow;
inline constexpr unsigned short kFaultFlags = kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

}  // namespace zahlbrett::fpu

#if defined(ZAHLBRETT_EXTENDED_SOFT)
#include "SoftUnit.h"
#else
#include "X87.h"
#endif
