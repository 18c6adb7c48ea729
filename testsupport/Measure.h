// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>

namespace zahlbrett {

// Text sizes in the benchmarks are decimal megabytes, as throughput is quoted.
inline constexpr std::size_t kMegabyte = 1'000'000;

// The wall-clock time `action` takes, in seconds.
double SecondsFor(const auto& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace zahlbrett
