// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/Evaluation.h"

namespace zahlbrett {

// The evaluation pass for a text that changes by edits: it keeps checkpoints
// of its state along the text and, after an edit, walks again only from the
// last checkpoint before the edit. Every outcome is EvaluatePass's, bit for
// bit.
class IncrementalPass {
public:
    // Text between two checkpoints: resuming walks at most about this much
    // again, and the largest state (every level of the mathematical mode in
    // use) takes less than 4 % of it.
    static constexpr std::size_t kSpacing = 64 * 1024;

    // Tests take small spacings to have many checkpoints in short texts.
    explicit IncrementalPass(std::size_t spacing = kSpacing);
    ~IncrementalPass();

    // EvaluatePass(text, mode, inputs). `firstChange`: the text agrees with
    // the text of the last call in every byte before this position (0 when
    // nothing is known). A change of mode or of the inputs (SameInputs)
    // starts from the beginning.
    PassOutcome Evaluate(std::string_view text, std::size_t firstChange, Mode mode,
                         const PassInputs& inputs);

    // The memory the checkpoints take.
    std::size_t CheckpointBytes() const;

private:
    struct Trail;
    std::unique_ptr<Trail> trail_;
    std::size_t spacing_;
    // The inputs the checkpoints were found with.
    PassInputs inputs_;
};

}  // namespace zahlbrett
