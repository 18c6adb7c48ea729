// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unpacked.h"

namespace zahlbrett::soft::internal {

Float80 FromMagnitude(unsigned sign, std::uint64_t magnitude) {
    if (magnitude == 0)
        return Zero(sign);
    const int shift = std::countl_zero(magnitude);
    return Make(sign, kBias + 63 - shift, magnitude << shift);
}

}  // namespace zahlbrett::soft::internal
