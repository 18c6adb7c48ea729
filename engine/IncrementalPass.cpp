// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/IncrementalPass.h"

#include <algorithm>
#include <variant>

#include "engine/Checkpoints.h"
#include "engine/PassFrame.h"
#include "engine/TextAround.h"

namespace zahlbrett {

namespace {

// Both forms of a mode's run: the deferred one leaves checkpoints as it
// goes; the checked run that follows a pending fault resumes from the last
// of them, which the deferred run passed with no fault pending.
template <class ThisMode>
PassOutcome Resume(std::string_view text, CheckpointTrail<typename ThisMode::State>& trail,
                   TextChange change, const PassInputs& inputs) {
    using Start = Resumption<typename ThisMode::State>;
    // A checkpoint holds for the bytes up to its position, and for the run
    // of words and blanks after it that a lookahead read past.
    change.firstChange = WordsAndBlanksBefore(text, std::min(change.firstChange, text.size()));
    trail.Prepare(change, text.size());
    std::size_t noteTotal = 0;
    bool checkedRan = false;
    PassOutcome outcome = RunDeferringFaultTests(
        inputs,
        [&](PassContext& deferred) {
            PassOutcome deferredOutcome = EndOfPass(
                ThisMode::Evaluate(text, deferred, Start::FromLastCheckpointRecording(trail)),
                deferred);
            noteTotal = deferred.notes.Total();
            return deferredOutcome;
        },
        [&] {
            checkedRan = true;
            return RunChecked(inputs, [&](PassContext& checked) {
                return EndOfPass(
                    ThisMode::Evaluate(text, checked, Start::FromLastCheckpoint(trail)), checked);
            });
        });
    // After a pending fault the chains miss what the checked run found.
    trail.EndPass(!checkedRan, noteTotal);
    return outcome;
}

}  // namespace

// The checkpoints of the mode of the last call. An empty trail holds for any
// mode and inputs.
struct IncrementalPass::Trail {
    std::variant<CheckpointTrail<PocketState>, CheckpointTrail<MathState>> checkpoints;
};

IncrementalPass::IncrementalPass(std::size_t spacing)
    : trail_(std::make_unique<Trail>(Trail{CheckpointTrail<PocketState>(spacing)})),
      spacing_(spacing) {}

IncrementalPass::~IncrementalPass() = default;

std::size_t IncrementalPass::CheckpointBytes() const {
    return std::visit([](const auto& checkpoints) { return checkpoints.Bytes(); },
                      trail_->checkpoints);
}

bool IncrementalPass::RecordChain(std::string_view text) {
    auto* checkpoints = std::get_if<CheckpointTrail<MathState>>(&trail_->checkpoints);
    if (!checkpoints || checkpoints->TextSize() != text.size())
        return false;
    std::size_t chainEnd = 0;
    Checkpoint<MathState>* unchained = checkpoints->Unchained(chainEnd);
    if (unchained && !MathMode::RecordChain(text, *unchained, chainEnd, inputs_))
        checkpoints->ForgetTail();
    return checkpoints->Unchained(chainEnd) != nullptr;
}

PassOutcome IncrementalPass::Evaluate(std::string_view text, TextChange change, Mode mode,
                                      const PassInputs& inputs) {
    return WithMode(mode, [&]<class ThisMode>(ThisMode) {
        using Checkpoints = CheckpointTrail<typename ThisMode::State>;
        // Checkpoints hold for one mode and one set of inputs only.
        auto* checkpoints = std::get_if<Checkpoints>(&trail_->checkpoints);
        if (!checkpoints || !SameInputs(inputs, inputs_)) {
            checkpoints = &trail_->checkpoints.template emplace<Checkpoints>(spacing_);
            inputs_ = inputs;
        }
        return Resume<ThisMode>(text, *checkpoints, change, inputs);
    });
}

}  // namespace zahlbrett
