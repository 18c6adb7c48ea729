// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ctime>
#include <string_view>

namespace zahlbrett::bench {

// The start-up benchmark runs this binary again as a child that builds one
// window, waits until it is exposed, prints the monotonic clock in
// nanoseconds on standard output and ends. Returns the exit status.
inline constexpr std::string_view kChildOption = "--child=";
int RunStartupChild(std::string_view kind, int argc, char** argv);

// CLOCK_MONOTONIC is one clock for all processes of the machine.
inline long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace zahlbrett::bench
