// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace zahlbrett::bench {

// A long expression of at least `minBytes` characters, the same on every
// call: numbers with and without fractions ("." and ","), all five binary
// operators, sin, cos, sqr and ln, parentheses nested three deep, and blanks.
// It has a value in both modes: no fault, no error flag.
std::string GenerateExpression(std::size_t minBytes);

// `count` short lines such as "123+456.78", each ending with a line feed, the
// same on every call: a whole number, one of "+", "-", "*" and "/", and a
// number with two fraction digits, both from 1 to 999.
std::string GenerateShortLines(std::size_t count);

}  // namespace zahlbrett::bench
