// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fpu.h"

#include "Faults.h"

namespace zahlbrett::fpu {

void RaiseFaultFromStatus(unsigned short status) {
    // One operation raises at most one of the three; the order only matters
    // for a group whose later steps saw the first fault's result.
    ClearFlags();
    if (status & kInvalidFlag)
        RaiseFault(FaultKind::InvalidOp);
    if (status & kZeroDivideFlag)
        RaiseFault(FaultKind::ZeroDivide);
    RaiseFault(FaultKind::Overflow);
}

}  // namespace zahlbrett::fpu
