// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/Checkpoints.h"
#include "engine/MathLevels.h"
#include "engine/PassWork.h"
#include "numeric/Extended.h"
#include "numeric/Functions.h"

namespace zahlbrett {

// The mathematical mode's state between two tokens, with the current
// level's value in its slot. Only the levels up to the highest one opened
// (and the argument slots above it) are kept: the rest are never read before
// they are written again.
struct MathState {
    static constexpr bool kChained = true;

    int level = 0;
    int highestLevel = 0;
    bool functionAwaiting = false;
    std::vector<Extended> values;
    struct Marks {
        char pendingOperator;
        char openedBy;
        std::optional<FunctionId> function;
        bool noOperand;
        std::size_t openedAt;
        std::size_t functionAt;
    };
    std::vector<Marks> marks;

    static MathState Save(const Levels& levels, int level, int highestLevel,
                          bool functionAwaiting) {
        MathState state{level, highestLevel, functionAwaiting, {}, {}};
        const auto used = static_cast<std::size_t>(highestLevel + 1);
        // The argument slots above the highest level may never have been
        // written; they are copied as bytes.
        state.values.resize(used + kArgumentSlots);
        std::memcpy(state.values.data(), levels.value.data(),
                    state.values.size() * sizeof(Extended));
        state.marks.reserve(used);
        for (std::size_t i = 0; i < used; ++i) {
            Marks& marks =
                state.marks.emplace_back(Marks{levels.pendingOperator[i], levels.openedBy[i],
                                               levels.function[i], levels.noOperand[i], 0, 0});
            // Places a level may never have had, as bytes too.
            std::memcpy(&marks.openedAt, &levels.openedAt[i], sizeof marks.openedAt);
            std::memcpy(&marks.functionAt, &levels.functionAt[i], sizeof marks.functionAt);
        }
        return state;
    }

    // Into levels fresh from their constructor: above the highest level no
    // function may be set.
    void Restore(Levels& levels) const {
        std::memcpy(levels.value.data(), values.data(), values.size() * sizeof(Extended));
        for (std::size_t i = 0; i < marks.size(); ++i) {
            levels.pendingOperator[i] = marks[i].pendingOperator;
            levels.openedBy[i] = marks[i].openedBy;
            levels.function[i] = marks[i].function;
            levels.noOperand[i] = marks[i].noOperand;
            levels.openedAt[i] = marks[i].openedAt;
            levels.functionAt[i] = marks[i].functionAt;
        }
    }

    // Whether the loop's state (`levels` and the scalars) is this one but for
    // level 0's value, which has had an operand, with the places of the last
    // text moved by `shift`. Compares only what a later token may read
    // (rule 3): everything of the open levels; of a closed level up to
    // `reach`, the highest level the rest of the run is at, the waiting
    // operator and the function, which its next opening finds again; and a
    // value above a level up to `reach` that names a function, which a ")"
    // may take as the second argument. Nothing above `reach` is read again.
    // If not, why.
    Mismatch Matches(const Levels& levels, int level, int highestLevel, bool functionAwaiting,
                     const PlaceShift& shift, int reach) const {
        if (level != this->level || highestLevel != this->highestLevel ||
            functionAwaiting != this->functionAwaiting)
            return Mismatch::Depth;
        if (marks[0].noOperand)
            return Mismatch::NoOperandYet;
        const auto open = static_cast<std::size_t>(level);
        const std::size_t reached = HighestRead(level, reach);
        for (std::size_t i = 1; i < values.size(); ++i) {
            const bool read = i <= open || (i >= 2 && i - 2 <= reached && marks[i - 2].function);
            if (read && !SameBits(values[i], levels.value[i]))
                return Mismatch::Value;
        }
        for (std::size_t i = 0; i < marks.size() && i <= reached; ++i) {
            const Marks& m = marks[i];
            if (m.pendingOperator != levels.pendingOperator[i])
                return Mismatch::WaitingOperator;
            if (m.function != levels.function[i] ||
                (m.function && !shift.Maps(m.functionAt, levels.functionAt[i])))
                return Mismatch::Function;
            if (i <= open &&
                (m.openedBy != levels.openedBy[i] || m.noOperand != levels.noOperand[i] ||
                 !shift.Maps(m.openedAt, levels.openedAt[i])))
                return Mismatch::OpenLevel;
        }
        return Mismatch::None;
    }

    // The state a replay reaches here: level 0 holds `levelZero`, the places
    // lie where `shift` moves them, and what lies above `reach`, which the
    // run from the checkpoint where the replay started neither reads nor
    // writes (Matches did not compare it), is as in `before`, the state the
    // replay passed last (rule 3).
    void Replayed(Extended levelZero, const PlaceShift& shift, const MathState& before, int reach) {
        values[0] = levelZero;
        for (Marks& m : marks) {
            m.openedAt = shift.Shifted(m.openedAt);
            m.functionAt = shift.Shifted(m.functionAt);
        }
        // A function's name writes the two values above its level.
        const std::size_t unread = HighestRead(level, reach) + 1;
        for (std::size_t i = unread; i < marks.size(); ++i)
            marks[i] = before.marks[i];
        for (std::size_t i = unread + kArgumentSlots; i < values.size(); ++i)
            values[i] = before.values[i];
    }

    // The highest level a later token may read, in a run at `level` whose
    // rest reaches `reach`: Matches compares up to it, Replayed takes what
    // lies above it from the state passed last.
    static std::size_t HighestRead(int level, int reach) {
        return static_cast<std::size_t>(std::max(level, reach));
    }

    std::size_t HeapBytes() const {
        return values.capacity() * sizeof(Extended) + marks.capacity() * sizeof(Marks);
    }
};

}  // namespace zahlbrett
