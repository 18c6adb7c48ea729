// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zahlbrett {

// Why a walk passed a checkpoint of the unchanged tail without taking it
// over: what of the state at its place differed (rule 3 says what must
// agree), or that no token boundary of the new text lies there.
enum class Mismatch : std::uint8_t {
    None,
    BetweenTokens,    // a token of the new text spans the checkpoint's place
    ErrorFlag,        // the error flag
    NoOperandYet,     // the carried value has had no operand in one of the two
    Depth,            // mathematical: the level, the highest level, a function awaiting "("
    WaitingOperator,  // a level's waiting operator (the pocket mode's one)
    Function,         // mathematical: a level's function or where its name stands
    OpenLevel,        // mathematical: what opened an open level, where, or its operand
    Value,            // mathematical: an open level's value, or an argument slot's
};
inline constexpr std::size_t kMismatchKinds = static_cast<std::size_t>(Mismatch::Value) + 1;

// What an incremental pass did, counted where it passes a checkpoint or
// replays a chain, never per token: a lost replay shows as bytes walked.
struct PassWork {
    // Text the mode's loop read, up to the last checkpoint it passed or took
    // over (a run that ends early at a ")" counts up to its last one).
    std::size_t bytesWalked = 0;
    // Checkpoints of the unchanged tail where the walk found its state again
    // and a replay started.
    std::size_t replaysStarted = 0;
    std::size_t stepsReplayed = 0;
    std::size_t chainsReplayed = 0;
    // Replays that stopped and left the rest to the walk, and why.
    std::size_t stoppedForMissingChain = 0;
    std::size_t stoppedForValueError = 0;
    std::size_t stoppedForNoteAcrossEdit = 0;
    // Checkpoints of the unchanged tail that the walk passed without taking
    // them over, by why (index: Mismatch; None stays 0).
    std::array<std::size_t, kMismatchKinds> unmatched{};
    // Text whose line ends were counted to place the notes.
    std::size_t bytesCountedForLines = 0;

    std::size_t& Unmatched(Mismatch why) { return unmatched[static_cast<std::size_t>(why)]; }
    std::size_t Unmatched(Mismatch why) const { return unmatched[static_cast<std::size_t>(why)]; }

    std::size_t ReplaysStopped() const {
        return stoppedForMissingChain + stoppedForValueError + stoppedForNoteAcrossEdit;
    }
};

}  // namespace zahlbrett
