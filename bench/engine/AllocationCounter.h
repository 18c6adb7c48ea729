// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace zahlbrett::bench {

// Heap allocations made through operator new since the program started; this
// binary replaces the global operator new to count them.
std::size_t AllocationCount();

}  // namespace zahlbrett::bench
