// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <vector>

namespace zahlbrett::bench {

// The median of the samples (the upper one of the middle two for an even
// count); the samples are reordered.
inline double Median(std::vector<double>& samples) {
    if (samples.empty()) {
        return 0;
    }
    const auto middle = samples.begin() + samples.size() / 2;
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

}  // namespace zahlbrett::bench
