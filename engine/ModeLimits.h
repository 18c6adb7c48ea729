// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zahlbrett {

// The deepest level that the mathematical mode's brackets, arguments and
// waiting operators may open, one inside the other.
inline constexpr int kDeepestLevel = 99;

}  // namespace zahlbrett
