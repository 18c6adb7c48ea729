// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zahlbrett {

// The characters of a number's text besides its exponent: the digits and
// the two decimal points, "." and ",".
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsDecimalPoint(char c) { return c == '.' || c == ','; }

}  // namespace zahlbrett
