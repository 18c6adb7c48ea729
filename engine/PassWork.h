// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace zahlbrett {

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
    // Text whose line ends were counted to place the notes.
    std::size_t bytesCountedForLines = 0;

    std::size_t ReplaysStopped() const {
        return stoppedForMissingChain + stoppedForValueError + stoppedForNoteAcrossEdit;
    }
};

}  // namespace zahlbrett
