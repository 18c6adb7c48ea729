// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/Checkpoints.h"
#include "engine/ModeLimits.h"
#include "numeric/Extended.h"
#include "numeric/Functions.h"

namespace zahlbrett {

// Levels 0 to 99; a function name read at level 99 still zeroes the two
// argument slots above it.
inline constexpr int kLevelCount = kDeepestLevel + 1;
inline constexpr int kArgumentSlots = 2;

// The per-level data of a pass. Most passes use a few levels, and zeroing
// every level would cost more than a short pass itself. So a level's waiting
// operator is cleared when the level is first opened (the highest level grows
// to it); no level above the highest is ever read. Values are only read where
// written before: the two argument slots above a level are written with its
// function name, the only thing that makes them read.
struct Levels {
    std::array<Extended, kLevelCount + kArgumentSlots> value;
    std::array<char, kLevelCount> pendingOperator;
    std::array<char, kLevelCount> openedBy;
    std::array<std::optional<FunctionId>, kLevelCount> function;
    std::array<bool, kLevelCount> noOperand;
    // For the notes, in bytes of the text: where a "(" or ";" opened the
    // level, where its function's name stands. Only read where written.
    std::array<std::size_t, kLevelCount> openedAt;
    std::array<std::size_t, kLevelCount> functionAt;

    // Levels whose every byte is known, as a run that records checkpoints
    // needs them: their states are compared with a later run's.
    static Levels Cleared() {
        Levels levels{};
        levels.openedAt.fill(kNoPlace);
        levels.functionAt.fill(kNoPlace);
        return levels;
    }
};

}  // namespace zahlbrett
