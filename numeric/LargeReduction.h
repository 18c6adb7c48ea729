// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Extended.h"
#include "Pair.h"

namespace zahlbrett {

// r = quadrant * pi/2 + x.hi + x.lo, with |x| <= pi/4 and x.lo within an
// ulp of x.hi.
struct Reduced {
    unsigned quadrant;  // modulo 4
    Pair x;
};

// The reduction of 2^20 <= |r| < 2^63, where the quadrant count has more
// bits than a product with a part of pi/2 can hold exactly: |r| times 2/pi
// in integer arithmetic, on 320 bits of 2/pi.
Reduced ReduceLarge(Extended r);

}  // namespace zahlbrett
