// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/IncrementalPass.h"

#include <algorithm>
#include <variant>

#include "engine/Checkpoints.h"
#include "engine/LinePlaces.h"
#include "engine/PassFrame.h"
#include "engine/Recorders.h"
#include "engine/TextAround.h"

// The rules cited by number are those of docs/architecture.md, "The
// incremental pass".

namespace zahlbrett {

namespace {

RunEnd EndOf(const MathOutcome& outcome) { return outcome.end; }
RunEnd EndOf(Extended) { return RunEnd::Value; }

// The deferred run: walks from the trail's last checkpoint, leaving
// checkpoints, until it takes one ahead over and replays the rest. A replay
// that stops leaves the checkpoints it took over: from the last of them the
// walk reads the text on, until a checkpoint ahead matches again. Each round
// starts at a later checkpoint.
template <class ThisMode>
auto Walk(std::string_view text, PassContext& context,
          CheckpointTrail<typename ThisMode::State>& trail,
          TailAhead<typename ThisMode::State>& ahead) {
    for (;;) {
        const auto* from = trail.Last();
        StartAt(context, text, from);
        CheckpointRecorder recorder(text, from ? from->position : 0, trail, ahead);
        try {
            return ThisMode::Run(text, context, from, recorder);
        } catch (const ReplayAbandoned&) {
        }
    }
}

// The walk with the operators' fault tests deferred and, after a pending
// fault, the checked run from the last checkpoint the walk passed with no
// fault pending (rule 4).
template <class ThisMode>
PassOutcome Resume(std::string_view text, CheckpointTrail<typename ThisMode::State>& trail,
                   LineIndex& lines, TextChange change, const PassInputs& inputs, PassWork& work) {
    // A checkpoint holds for the bytes up to its position, and for the run
    // of words and blanks after it that a lookahead read past (rule 1).
    change.firstChange = WordsAndBlanksBefore(text, std::min(change.firstChange, text.size()));
    TailAhead<typename ThisMode::State> ahead;
    trail.Prepare(change, text, ahead);
    bool checkedRan = false;
    PassOutcome outcome = RunDeferringFaultTests(
        inputs,
        [&](PassContext& deferred) {
            deferred.lines = &lines;
            return EndOfPass(Walk<ThisMode>(text, deferred, trail, ahead), deferred);
        },
        [&] {
            checkedRan = true;
            return RunChecked(inputs, [&](PassContext& checked) {
                checked.lines = &lines;
                const auto* from = trail.Last();
                StartAt(checked, text, from);
                NoCheckpoints none;
                return EndOfPass(ThisMode::Run(text, checked, from, none), checked);
            });
        });
    trail.EndPass(!checkedRan);
    work = ahead.Work();
    return outcome;
}

// Records the chain of `from`, a checkpoint in `text`, up to `chainEnd`: the
// place of the next checkpoint or the end of the text. Returns false where
// the run faults, which a pass that ended with no fault pending never leads
// to. Leaves the fault flags clear.
template <class ThisMode>
bool RecordChainOf(std::string_view text, Checkpoint<typename ThisMode::State>& from,
                   std::size_t chainEnd, const PassInputs& inputs) {
    PassContext context;
    context.inputs = inputs;
    context.deferOperatorChecks = true;
    StartAt(context, text, &from);
    // The chain keeps the notes of its own stretch only.
    context.notes = {};
    Chain chain;
    ChainRecorder recorder(text, chainEnd, context, chain);
    try {
        chain.end = EndOf(ThisMode::Run(text, context, &from, recorder));
        chain.steps.shrink_to_fit();
        chain.notes = context.notes;
        chain.errorFlagAtEnd = context.errorFlag;
        chain.recorded = true;
        from.chain = std::move(chain);
    } catch (const EMathError&) {
    }
    if (fpu::StatusWord() & fpu::kFaultFlags)
        fpu::ClearFlags();
    return from.chain.recorded;
}

}  // namespace

// The checkpoints of the mode of the last call (an empty trail holds for any
// mode and inputs), and the line ends of its text, which hold for every mode.
struct IncrementalPass::Kept {
    std::variant<CheckpointTrail<PocketState>, CheckpointTrail<MathState>> checkpoints;
    LineIndex lines;
};

IncrementalPass::IncrementalPass(std::size_t spacing)
    : kept_(
          std::make_unique<Kept>(Kept{CheckpointTrail<PocketState>(spacing), LineIndex(spacing)})),
      spacing_(spacing) {}

IncrementalPass::~IncrementalPass() = default;

std::size_t IncrementalPass::CheckpointBytes() const {
    return std::visit([](const auto& checkpoints) { return checkpoints.Bytes(); },
                      kept_->checkpoints);
}

bool IncrementalPass::RecordChain(std::string_view text) {
    return std::visit(
        [&]<class State>(CheckpointTrail<State>& checkpoints) {
            using ThisMode =
                std::conditional_t<std::is_same_v<State, MathState>, MathMode, PocketMode>;
            if (checkpoints.TextSize() != text.size())
                return false;
            std::size_t chainEnd = 0;
            Checkpoint<State>* unchained = checkpoints.Unchained(chainEnd);
            if (unchained && !RecordChainOf<ThisMode>(text, *unchained, chainEnd, inputs_))
                checkpoints.DropChains();
            return checkpoints.Unchained(chainEnd) != nullptr;
        },
        kept_->checkpoints);
}

PassOutcome IncrementalPass::Evaluate(std::string_view text, TextChange change, Mode mode,
                                      const PassInputs& inputs) {
    kept_->lines.Edit(change, text.size());
    return WithMode(mode, [&]<class ThisMode>(ThisMode) {
        using Checkpoints = CheckpointTrail<typename ThisMode::State>;
        // Checkpoints hold for one mode and one set of inputs only (rule 7).
        auto* checkpoints = std::get_if<Checkpoints>(&kept_->checkpoints);
        if (!checkpoints || !SameInputs(inputs, inputs_)) {
            checkpoints = &kept_->checkpoints.template emplace<Checkpoints>(spacing_);
            inputs_ = inputs;
        }
        PassOutcome outcome =
            Resume<ThisMode>(text, *checkpoints, kept_->lines, change, inputs, lastWork_);
        lastWork_.bytesCountedForLines = kept_->lines.BytesCounted();
        return outcome;
    });
}

}  // namespace zahlbrett
