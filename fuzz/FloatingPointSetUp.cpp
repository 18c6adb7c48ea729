// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every fuzz target runs in the floating-point environment the program sets
// up at start.

#include "numeric/Fpu.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zahlbrett::fpu::ResetEnvironment();
    return 0;
}
