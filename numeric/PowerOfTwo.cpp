// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Elementary.h"
#include "ElementaryConstants.h"
#include "Pair.h"
#include "Unit.h"

namespace zahlbrett {

Extended Exp2(Extended f) {
    f = fpu::Pin(f);
    // 2^f = e^h with h = f * ln(2) as a pair, |h| <= 0.347. The terms 1, h
    // and h^2/2 are summed exactly; the rest (below 0.8 % of the result)
    // and every low part go into one correction.
    const Pair h = Multiply(f, kLn2Pair);
    const Pair square = TwoProduct(h.hi, h.hi);
    const Pair halfSquare = {0.5L * square.hi, 0.5L * square.lo + h.hi * h.lo};
    const Extended rest = h.hi * square.hi * Polynomial(kExponentialCoefficients, h.hi);
    const Pair linear = TwoSum(1, h.hi);
    const Pair quadratic = TwoSum(linear.hi, halfSquare.hi);
    const Extended correction = (linear.lo + quadratic.lo) + ((h.lo + halfSquare.lo) + rest);
    return fpu::Pin(quadratic.hi + correction);
}

}  // namespace zahlbrett
