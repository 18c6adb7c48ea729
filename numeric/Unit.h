// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The floating-point unit as the arithmetic sees it, for the backend the
// build chose (Extended.h): the status flags, Pin, the ten-byte load and
// store, the scaling by a power of two.

#include "Extended.h"

namespace zahlbrett::fpu {

// Status word bits of the three trapped conditions.
inline constexpr unsigned short kInvalidFlag = 0x01;
inline constexpr unsigned short kZeroDivideFlag = 0x04;
inline constexpr unsigned short kOverflowFlag = 0x08;
inline constexpr unsigned short kFaultFlags = kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

}  // namespace zahlbrett::fpu

#if defined(ZAHLBRETT_EXTENDED_SOFT)
#include "SoftUnit.h"
#else
#include "X87.h"
#endif
