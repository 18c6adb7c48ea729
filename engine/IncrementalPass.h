// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/Evaluation.h"
#include "engine/PassWork.h"
#include "engine/TextChange.h"

namespace zahlbrett {

// The evaluation pass for a text that changes by edits: it keeps checkpoints
// of its state along the text and, after an edit, walks again only from the
// last checkpoint before the edit. The walk ends where it finds the state of
// a checkpoint behind the edit again but for the carried value (level 0's in
// the mathematical mode, the running value in the pocket mode): the rest is
// a replay of that value's steps (LevelChain.h), which RecordChain records
// between edits. Every outcome is EvaluatePass's, bit for bit; the rules
// that keep it so are numbered in docs/architecture.md.
class IncrementalPass {
public:
    // Text between two checkpoints: a walk reads about this much before it
    // can take a checkpoint ahead over, and the largest checkpoint (every
    // level of the mathematical mode in use, 4.6 KB) takes 7 % of it.
    static constexpr std::size_t kSpacing = 64 * 1024;

    // Tests take small spacings to have many checkpoints in short texts.
    explicit IncrementalPass(std::size_t spacing = kSpacing);
    ~IncrementalPass();

    // EvaluatePass(text, mode, inputs). `change`: where the text agrees with
    // the text of the last call ({} when nothing is known). A change of mode
    // or of the inputs (SameInputs) starts from the beginning.
    PassOutcome Evaluate(std::string_view text, TextChange change, Mode mode,
                         const PassInputs& inputs);

    // Records one of the chains of level 0's steps that the passes leave out,
    // which the replay after a later edit needs: work for a time when nobody
    // waits. `text` is the text of the last Evaluate. Returns whether a chain
    // is still missing.
    bool RecordChain(std::string_view text);

    // The memory the checkpoints and their chains take.
    std::size_t CheckpointBytes() const;

    // What the last Evaluate did.
    const PassWork& LastWork() const { return lastWork_; }

private:
    // What lasts from one call to the next: the checkpoints and the line ends.
    struct Kept;
    std::unique_ptr<Kept> kept_;
    std::size_t spacing_;
    // The inputs the checkpoints were found with.
    PassInputs inputs_;
    PassWork lastWork_;
};

}  // namespace zahlbrett
