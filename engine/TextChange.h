// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace zahlbrett {

// What an edit left as it was: the text agrees with the text of the last
// pass in every byte before `firstChange` and in its last `unchangedTail`
// bytes. Zero for the tail when nothing is known of it.
struct TextChange {
    std::size_t firstChange = 0;
    std::size_t unchangedTail = 0;
};

}  // namespace zahlbrett
