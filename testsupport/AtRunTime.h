// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zahlbrett {

// Hides a value from the optimiser, as a value typed by the user would be, so
// that an operation on it runs on the x87 unit at run time and raises its
// faults there.
[[gnu::noinline]] inline long double AtRunTime(long double x) {
    asm volatile("" : "+m"(x));
    return x;
}

}  // namespace zahlbrett
