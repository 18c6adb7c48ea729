// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numeric/Extended.h"

namespace zahlbrett {

// Hides a value from the optimiser, as a value typed by the user would be, so
// that an operation on it runs at run time and raises its faults there.
[[gnu::noinline]] inline Extended AtRunTime(Extended x) {
    asm volatile("" : "+m"(x));
    return x;
}

}  // namespace zahlbrett
