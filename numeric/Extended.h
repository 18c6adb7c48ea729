// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <limits>

namespace zahlbrett {

// Every value of the calculator: the x87 80-bit extended format, rounded to
// nearest at the full 64-bit significand.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must have the x87 64-bit significand");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "Extended must have the x87 15-bit exponent");
static_assert(std::numeric_limits<Extended>::has_denorm == std::denorm_present,
              "Extended must support denormal numbers");

}  // namespace zahlbrett
