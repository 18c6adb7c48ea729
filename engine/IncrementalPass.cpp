// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/IncrementalPass.h"

#include <cstring>

#include "engine/Checkpoints.h"
#include "engine/DeferredFaultTests.h"
#include "engine/MathMode.h"
#include "engine/PocketMode.h"
#include "engine/PrecedenceLevels.h"

namespace zahlbrett {

namespace {

// Equal values may still differ in sign (0 and -0), so they are compared as
// the ten bytes of the format.
bool SameBits(Extended x, Extended y) { return std::memcmp(&x, &y, 10) == 0; }

// Both forms of a mode's run: deferred ones leave checkpoints as they go; the
// checked run that follows a pending fault resumes from the last of them,
// which the deferred run passed with no fault pending.
template <class State, class Resume>
PassOutcome ResumeFromCheckpoints(CheckpointTrail<State>& trail, std::size_t firstChange,
                                  const PassInputs& inputs, Resume resume) {
    const Checkpoint<State>* from = trail.KeepBefore(firstChange);
    CheckpointTrail<State>* const recordNothing = nullptr;
    return RunDeferringFaultTests(
        inputs, [&](PassContext& deferred) { return resume(from, deferred, &trail); },
        [&] {
            return RunChecked(inputs, [&](PassContext& checked) {
                return resume(trail.Last(), checked, recordNothing);
            });
        });
}

}  // namespace

struct IncrementalPass::Trails {
    CheckpointTrail<LeftToRightState> pocket;
    CheckpointTrail<PrecedenceState> math;
};

IncrementalPass::IncrementalPass(std::size_t spacing)
    : trails_(std::make_unique<Trails>(Trails{CheckpointTrail<LeftToRightState>(spacing),
                                              CheckpointTrail<PrecedenceState>(spacing)})) {}

IncrementalPass::~IncrementalPass() = default;

std::size_t IncrementalPass::CheckpointBytes() const {
    return trails_->pocket.Bytes() + trails_->math.Bytes();
}

bool IncrementalPass::SameSetting(Mode mode, const PassInputs& inputs) const {
    const Variables& now = inputs.variables;
    const Variables& then = setting_.variables;
    return started_ && mode == mode_ && inputs.unit == setting_.unit && SameBits(now.a, then.a) &&
           SameBits(now.b, then.b) && SameBits(now.c, then.c) && SameBits(now.d, then.d);
}

PassOutcome IncrementalPass::Evaluate(std::string_view text, std::size_t firstChange, Mode mode,
                                      const PassInputs& inputs) {
    if (!SameSetting(mode, inputs)) {
        trails_->pocket.Clear();
        trails_->math.Clear();
        started_ = true;
        mode_ = mode;
        setting_ = inputs;
    }
    if (mode == Mode::Pocket)
        return ResumeFromCheckpoints(
            trails_->pocket, firstChange, inputs, [&](auto* from, PassContext& run, auto* trail) {
                return EndOfPass(ResumeLeftToRight(text, from, run, trail), run);
            });
    return ResumeFromCheckpoints(
        trails_->math, firstChange, inputs, [&](auto* from, PassContext& run, auto* trail) {
            return EndOfPass(ResumeWithPrecedence(text, from, run, trail), run);
        });
}

}  // namespace zahlbrett
