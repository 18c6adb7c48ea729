// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/Checkpoints.h"
#include "engine/LevelChain.h"
#include "engine/ModeLimits.h"
#include "engine/PassContext.h"

// What a run of a mode's loop leaves behind, by the recorder it runs with:
// nothing (the full pass), checkpoints (the incremental pass's walk, which
// ends in a replay where it finds a checkpoint's state again), or one
// checkpoint's chain. The rules cited by number are those of
// docs/architecture.md, "The incremental pass".

namespace zahlbrett {

// How a run that its recorder finished ends, and the carried value there.
struct FinishedRun {
    RunEnd end = RunEnd::Value;
    Extended value = 0;
};

// What a mode's loop, whose state between two tokens is State, asks of its
// recorder. With kRecords it asks Due at every token and, where that is true,
// StopsAt, which gets the state saved (`save`) and compared with a
// checkpoint's (`matches`); where the loop stops, FinishRun ends the run.
// With kRecordsSteps it reports every step of the carried value (rule 2):
// Step for an operator, TestedStep and AfterTestedStep around a step whose
// error depends on the value; and Reached for each level opened.
template <class R, class State>
concept PassRecorder = requires {
    { R::kRecords } -> std::convertible_to<bool>;
    { R::kRecordsSteps } -> std::convertible_to<bool>;
}
&&(!R::kRecords ||
   requires(R & r, const char* cursor, PassContext& context, Extended value, State (*save)(),
            Mismatch (*matches)(const State&, const PlaceShift&, int)) {
       { r.Due(cursor) } -> std::same_as<bool>;
       { r.StopsAt(cursor, context, save, matches) } -> std::same_as<bool>;
       { r.FinishRun(value, context) } -> std::same_as<FinishedRun>;
   }) &&
    (!R::kRecordsSteps || requires(R & r, char op, Extended operand, int level) {
        r.Step(op, operand);
        r.TestedStep(op, FunctionId{});
        r.AfterTestedStep();
        r.Reached(level);
    });

// Thrown where a replay stops (a chain missing, a step whose error depends on
// the value): the run starts again from the trail's last checkpoint and reads
// the text on.
struct ReplayAbandoned {};

// The full pass: its loop compiles as if this did not exist.
struct NoCheckpoints {
    static constexpr bool kRecords = false;
    static constexpr bool kRecordsSteps = false;
};

// Records a walk's state into a trail once every spacing, and takes over the
// checkpoints ahead where it finds their state again. A walk that defers the
// operators' fault tests is of use only while no fault is pending: a pending
// fault is thrown at the next checkpoint instead of recording it, so every
// checkpoint it leaves is one the checked run passes through too (rule 4).
template <class State>
class CheckpointRecorder {
public:
    static constexpr bool kRecords = true;
    static constexpr bool kRecordsSteps = false;

    // A walk of `text` from `start`.
    CheckpointRecorder(std::string_view text, std::size_t start, CheckpointTrail<State>& trail,
                       TailAhead<State>& ahead)
        : begin_(text.data()), end_(text.data() + text.size()), counted_(start), trail_(trail),
          ahead_(ahead) {
        SetDue();
    }

    bool Due(const char* cursor) const { return cursor >= due_; }

    // At a due place: whether the walk stops here, the rest of the run being
    // a replay. So it is where the walk is in the state of the checkpoint
    // ahead but for the carried value (the state's Matches, rule 3); FinishRun
    // then takes it over and replays the rest. Otherwise records a checkpoint
    // if one is due. `save` gives the loop's state, `matches(state, shift,
    // reach)` compares it with a checkpoint's up to `reach`, the highest level
    // the rest of the run is at; the error flag and the notes are the pass's
    // own, in `context`.
    template <class Save, class Matches>
    [[gnu::noinline]] bool StopsAt(const char* cursor, const PassContext& context, Save save,
                                   Matches matches) {
        fpu::ThrowIfFaulted();
        const auto position = static_cast<std::size_t>(cursor - begin_);
        ahead_.Work().bytesWalked += position - counted_;
        counted_ = position;
        // The end of the text is no checkpoint: appending changes its lookahead.
        if (cursor == end_)
            return false;
        while (ahead_.NextPosition() < position)
            Pass(Mismatch::BetweenTokens);
        if (Checkpoint<State>* next = ahead_.Next(); next && next->position == position) {
            const int reach = ahead_.LevelReachedAhead();
            const Mismatch why = next->errorFlag != context.errorFlag
                                     ? Mismatch::ErrorFlag
                                     : matches(next->state, ahead_.Shift(), reach);
            if (why == Mismatch::None) {
                walked_ = save();
                reach_ = reach;
                ++ahead_.Work().replaysStarted;
                return true;
            }
            Pass(why);
        }
        if (position >= trail_.NextDue())
            trail_.Add({position, context.errorFlag, context.notes, save(), {}});
        SetDue();
        return false;
    }

    // After StopsAt found the state ahead: takes that checkpoint over and
    // replays the chains from there to the end of the text on `value`, the
    // carried value, with their notes and error flags (rule 5), taking each
    // checkpoint on the way over, and ends as the last chain ends (rule 6).
    // Throws ReplayAbandoned, or a fault pending at a checkpoint.
    FinishedRun FinishRun(Extended value, PassContext& context) {
        PassWork& work = ahead_.Work();
        TakeOverReplayed(value, walked_, context);
        for (;;) {
            Chain& chain = trail_.Last()->chain;
            if (!chain.recorded) {
                ++work.stoppedForMissingChain;
                throw ReplayAbandoned{};
            }
            if (!MoveNotes(chain.notes)) {
                ++work.stoppedForNoteAcrossEdit;
                Abandon(chain);
            }
            if (!ReplayChain(chain.steps, value, context.inputs.unit)) {
                ++work.stoppedForValueError;
                Abandon(chain);
            }
            work.stepsReplayed += chain.steps.size();
            ++work.chainsReplayed;
            context.notes.AddLater(chain.notes);
            context.errorFlag = chain.errorFlagAtEnd;
            Checkpoint<State>* next = ahead_.Next();
            if (chain.end != RunEnd::Value || !next)
                return {chain.end, value};
            fpu::ThrowIfFaulted();
            TakeOverReplayed(value, trail_.Last()->state, context);
        }
    }

private:
    // Moves the next checkpoint ahead onto the trail, as the run passes it
    // with `value` and `context`: its state as the state's Replayed merges it
    // with `before`, the state the run passed last (rule 3).
    void TakeOverReplayed(Extended value, const State& before, const PassContext& context) {
        Checkpoint<State>& next = *ahead_.Next();
        next.state.Replayed(value, ahead_.Shift(), before, reach_);
        next.errorFlag = context.errorFlag;
        next.notes = context.notes;
        trail_.Add(ahead_.Take());
    }

    // Leaves the next checkpoint ahead behind, not taken over for `why`.
    void Pass(Mismatch why) {
        ++ahead_.Work().Unmatched(why);
        ahead_.Skip();
    }

    // Moves a chain's notes to their places in this text; false where one
    // may have been found by looking back past the unchanged tail (a note may
    // span back from the token that makes it, to a term's start or a
    // function's name), which only a walk places right.
    bool MoveNotes(PassNotes& notes) const {
        const PlaceShift& shift = ahead_.Shift();
        for (const Note& note : notes.Kept())
            if (note.offset <= ahead_.OldLookBackStop())
                return false;
        notes.MovePlaces([&shift](std::size_t offset) { return shift.Shifted(offset); });
        return true;
    }

    // The walk reads this stretch again and may leave its next checkpoint
    // elsewhere or in another state.
    [[noreturn]] static void Abandon(Chain& chain) {
        chain = {};
        throw ReplayAbandoned{};
    }

    void SetDue() {
        const std::size_t position = std::min(trail_.NextDue(), ahead_.NextPosition());
        due_ = begin_ + std::min(position, static_cast<std::size_t>(end_ - begin_));
    }

    const char* begin_;
    const char* end_;
    const char* due_ = nullptr;
    std::size_t counted_;
    CheckpointTrail<State>& trail_;
    TailAhead<State>& ahead_;
    // The highest level the replay's chains are at (rule 3).
    int reach_ = kDeepestLevel;
    // The walk's state where it stopped.
    State walked_{};
};

// Records one checkpoint's chain: the steps of the carried value from there
// to `chainEnd`, where the run stops as a walk stops that replays the rest.
class ChainRecorder {
public:
    static constexpr bool kRecords = true;
    static constexpr bool kRecordsSteps = true;

    ChainRecorder(std::string_view text, std::size_t chainEnd, const PassContext& context,
                  Chain& chain)
        : stop_(text.data() + chainEnd), end_(text.data() + text.size()), context_(context),
          steps_(chain.steps), levelReached_(chain.levelReached) {}

    bool Due(const char* cursor) const { return cursor >= stop_; }

    // The chain ends at the next checkpoint, where the run stops as a walk
    // does that replays the rest; the last chain takes what the end of the
    // text completes too.
    template <class Save, class Matches>
    bool StopsAt(const char* cursor, const PassContext&, Save, Matches) {
        return cursor != end_;
    }
    // Nothing is left to replay: the chain ends with the value it reached.
    FinishedRun FinishRun(Extended value, PassContext&) { return {RunEnd::Value, value}; }

    void Step(char op, Extended operand) { steps_.push_back(ChainStep::Of(op, operand)); }
    void TestedStep(char op, FunctionId function) {
        steps_.push_back(ChainStep::Tested(op, function, !context_.errorFlag));
        valueNotesBefore_ = context_.valueNotes;
    }
    // The step reported last made the first cause of an error or a note of
    // its value: the note holds the value's doing (rule 5).
    void AfterTestedStep() {
        if ((steps_.back().FirstError() && context_.errorFlag) ||
            context_.valueNotes != valueNotesBefore_)
            steps_.back().op = ChainStep::kStop;
    }
    void Reached(int level) { levelReached_ = std::max(levelReached_, level); }

private:
    const char* stop_;
    const char* end_;
    const PassContext& context_;
    std::vector<ChainStep>& steps_;
    int& levelReached_;
    std::uint32_t valueNotesBefore_ = 0;
};

}  // namespace zahlbrett
