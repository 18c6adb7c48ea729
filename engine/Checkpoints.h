// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/LevelChain.h"
#include "engine/Notes.h"
#include "engine/TextChange.h"
#include "numeric/Fpu.h"

namespace zahlbrett {

// Where a scan can pick up again: the state of a mode's loop between two
// tokens, at `position`, the first byte its tokenizer has not taken yet.
// That state was found with the byte at `position` as lookahead (a number
// or a word ends only at a byte that cannot continue it; a lookahead takes
// the blanks before the byte it looks at), and with no byte after it, so it holds for every text
// that agrees with the scanned one in the bytes up to and including `position`. So do the notes so
// far: each is about bytes before `position`.
//
// `chain`: the steps of level 0 from here to the next checkpoint (to the end
// of the text after the last one), for a State that has them, once
// `chained`. A pass leaves the chains out: they are recorded afterwards
// (IncrementalPass::RecordChain), in time nobody waits for.
template <class State>
struct Checkpoint {
    std::size_t position = 0;
    bool errorFlag = false;
    PassNotes notes;
    State state;
    std::vector<ChainStep> chain;
    bool chained = false;
};

// A place in a text that no byte holds: a level's mark that was never set.
inline constexpr std::size_t kNoPlace = std::numeric_limits<std::size_t>::max();

// Where the places of the last text lie in this one: the unchanged head stays,
// the unchanged tail moves by the difference of the lengths, and a place in
// between has no counterpart.
struct PlaceShift {
    std::size_t firstChange = 0;
    std::size_t oldTailStart = kNoPlace;
    std::size_t newTailStart = kNoPlace;

    bool Maps(std::size_t before, std::size_t now) const {
        if (before < firstChange || before == kNoPlace)
            return now == before;
        return before >= oldTailStart && now == Shifted(before);
    }
    // For a place in the head or the tail.
    std::size_t Shifted(std::size_t before) const {
        if (before < firstChange || before == kNoPlace)
            return before;
        return before - oldTailStart + newTailStart;
    }
};

// The checkpoints of the last scan, in the order of their positions. With
// chains (State::kChained), the checkpoints that an edit left in the
// unchanged tail wait ahead of the scan: where the scan meets one in the same
// state but for level 0's value, the rest of the pass is a replay, as far as
// the chains are recorded.
template <class State>
class CheckpointTrail {
public:
    // `spacing`: the text between two checkpoints.
    explicit CheckpointTrail(std::size_t spacing) : spacing_(spacing) {}

    // Takes the last text's checkpoints over for a text of `size` bytes that
    // differs from it as `change` says: keeps the ones before the change and,
    // where the last pass was whole, sets the ones in the unchanged tail
    // ahead. Returns the last one it keeps, if any.
    const Checkpoint<State>* Prepare(TextChange change, std::size_t size) {
        const std::size_t shorter = std::min(size, lastSize_);
        const std::size_t head = std::min(change.firstChange, shorter);
        const std::size_t tail = std::min(change.unchangedTail, shorter - head);
        shift_ = {change.firstChange, lastSize_ - tail, size - tail};
        ahead_.clear();
        nextAhead_ = 0;
        auto firstChanged = std::ranges::find_if(
            checkpoints_, [&](const auto& c) { return c.position >= change.firstChange; });
        if constexpr (State::kChained) {
            if (tailKnown_) {
                // A replay needs a tail that made no note: a step keeps no
                // place. Both tests hold from some checkpoint to the end.
                for (auto it = firstChanged; it != checkpoints_.end(); ++it) {
                    if (it->position >= shift_.oldTailStart &&
                        it->notes.Total() == lastNoteTotal_) {
                        it->position = shift_.Shifted(it->position);
                        ahead_.push_back(std::move(*it));
                    }
                }
            }
        }
        checkpoints_.erase(firstChanged, checkpoints_.end());
        // The edit lies in the stretch that the last one kept leads into.
        if (!checkpoints_.empty()) {
            checkpoints_.back().chain.clear();
            checkpoints_.back().chained = false;
        }
        tailKnown_ = false;
        lastSize_ = size;
        return Last();
    }

    const Checkpoint<State>* Last() const {
        return checkpoints_.empty() ? nullptr : &checkpoints_.back();
    }

    std::size_t NextDue() const {
        return checkpoints_.empty() ? spacing_ : Last()->position + spacing_;
    }

    void Add(Checkpoint<State> checkpoint) { checkpoints_.push_back(std::move(checkpoint)); }

    // The next checkpoint ahead, if any.
    Checkpoint<State>* Ahead() {
        return nextAhead_ < ahead_.size() ? &ahead_[nextAhead_] : nullptr;
    }
    std::size_t NextAheadPosition() const {
        return nextAhead_ < ahead_.size() ? ahead_[nextAhead_].position : kNoPlace;
    }
    void SkipAhead() { ++nextAhead_; }
    // Moves the next checkpoint ahead onto the trail.
    void TakeAhead() { checkpoints_.push_back(std::move(ahead_[nextAhead_++])); }

    const PlaceShift& Shift() const { return shift_; }

    // The pass is over: the checkpoints ahead that it did not take over are
    // of no more use. `finished`: it reached the end of the text with no
    // fault pending, and `noteTotal` notes were made on the way; otherwise
    // nothing is replayed from these checkpoints.
    void EndPass(bool finished, std::size_t noteTotal) {
        ahead_.clear();
        tailKnown_ = finished;
        lastNoteTotal_ = noteTotal;
    }

    // Replays nothing from these checkpoints.
    void ForgetTail() { tailKnown_ = false; }

    // A checkpoint whose chain is missing, and through `chainEnd` where its
    // chain ends; null when none is missing, or when the last pass did not
    // finish, after which no replay follows.
    Checkpoint<State>* Unchained(std::size_t& chainEnd) {
        if (!tailKnown_)
            return nullptr;
        for (std::size_t i = 0; i < checkpoints_.size(); ++i) {
            if (!checkpoints_[i].chained) {
                chainEnd = i + 1 < checkpoints_.size() ? checkpoints_[i + 1].position : lastSize_;
                return &checkpoints_[i];
            }
        }
        return nullptr;
    }

    // The size of the text of the last pass.
    std::size_t TextSize() const { return lastSize_; }

    // The memory the checkpoints hold, with the unused capacity.
    std::size_t Bytes() const {
        std::size_t bytes = checkpoints_.capacity() * sizeof(Checkpoint<State>);
        for (const Checkpoint<State>& checkpoint : checkpoints_)
            bytes += checkpoint.state.HeapBytes() + checkpoint.chain.capacity() * sizeof(ChainStep);
        return bytes;
    }

private:
    std::size_t spacing_;
    std::vector<Checkpoint<State>> checkpoints_;
    std::vector<Checkpoint<State>> ahead_;
    std::size_t nextAhead_ = 0;
    PlaceShift shift_;
    std::size_t lastSize_ = 0;
    bool tailKnown_ = false;
    std::size_t lastNoteTotal_ = 0;
};

// Where a run of a mode starts, and whether it leaves checkpoints on its way.
template <class State>
class Resumption {
public:
    // At the start of the text, leaving nothing: the full pass.
    static Resumption FromStart() { return {nullptr, false}; }

    // At the trail's last checkpoint (the start when it has none), adding a
    // checkpoint to it once every spacing: the incremental pass's first run.
    static Resumption FromLastCheckpointRecording(CheckpointTrail<State>& trail) {
        return {&trail, true};
    }

    // At the trail's last checkpoint, leaving the trail as it is: the checked
    // run after a pending fault, from the last checkpoint that the deferred
    // run passed with no fault pending.
    static Resumption FromLastCheckpoint(CheckpointTrail<State>& trail) { return {&trail, false}; }

    // The checkpoint to start from; null for the start of the text.
    const Checkpoint<State>* From() const { return trail_ ? trail_->Last() : nullptr; }

    // The trail to record into; null when the run records nothing.
    CheckpointTrail<State>* RecordingTrail() const { return records_ ? trail_ : nullptr; }

private:
    Resumption(CheckpointTrail<State>* trail, bool records) : trail_(trail), records_(records) {}

    CheckpointTrail<State>* trail_;
    bool records_;
};

// Thrown where a replay meets a checkpoint with no chain, or a step that
// would make a note: the run starts again from the trail's last checkpoint
// and reads the text on.
struct ReplayAbandoned {};

// A run that records nothing; its loop compiles as if this did not exist.
struct NoCheckpoints {
    static constexpr bool kRecords = false;
    static constexpr bool kRecordsSteps = false;
};

// Records a scan's state into a trail, once every spacing of the trail. A
// scan that defers the operators' fault tests is of use only while no fault
// is pending: a pending fault is thrown at the next checkpoint instead of
// recording it, so the scan ends there, and every checkpoint it leaves is one
// the checked scan passes through too.
template <class State>
class CheckpointRecorder {
public:
    static constexpr bool kRecords = true;
    static constexpr bool kRecordsSteps = false;

    CheckpointRecorder(std::string_view text, CheckpointTrail<State>& trail)
        : begin_(text.data()), end_(text.data() + text.size()), trail_(trail) {
        SetDue();
    }

    bool Due(const char* cursor) const { return cursor >= due_; }

    // At a due place: records a checkpoint, or finds the scan in the state of
    // the checkpoint ahead but for level 0's value and returns true, the
    // checkpoint taken over; the pass then ends by ReplayRest. `save` gives
    // the loop's state, `matches(state, shift)` compares it with a
    // checkpoint's; the error flag and the notes are the pass's own, in
    // `context`.
    template <class Context, class Save, class Matches>
    [[gnu::noinline]] bool ArriveAtDue(const char* cursor, const Context& context, Save save,
                                       Matches matches) {
        fpu::ThrowIfFaulted();
        // The end of the text is no checkpoint: appending changes its lookahead.
        if (cursor == end_)
            return false;
        const auto position = static_cast<std::size_t>(cursor - begin_);
        while (trail_.NextAheadPosition() < position)
            trail_.SkipAhead();
        if (Checkpoint<State>* ahead = trail_.Ahead(); ahead && ahead->position == position) {
            if (ahead->errorFlag == context.errorFlag && matches(ahead->state, trail_.Shift())) {
                ahead->state = save();
                ahead->notes = context.notes;
                trail_.TakeAhead();
                return true;
            }
            trail_.SkipAhead();
        }
        if (position >= trail_.NextDue())
            trail_.Add({position, context.errorFlag, context.notes, save(), {}, false});
        SetDue();
        return false;
    }

    // After ArriveAtDue found the state ahead: replays the chains from there
    // to the end of the text on `value`, level 0's, taking each checkpoint
    // on the way over, and returns level 0's value at the end. Throws
    // ReplayAbandoned, or a fault pending at a checkpoint.
    template <class Context>
    Extended ReplayRest(Extended value, Context& context) {
        for (;;) {
            const Checkpoint<State>& last = *trail_.Last();
            if (!last.chained || !ReplayChain(last.chain, value, context.errorFlag))
                throw ReplayAbandoned{};
            if (!trail_.Ahead())
                return value;
            fpu::ThrowIfFaulted();
            Checkpoint<State>& next = *trail_.Ahead();
            next.state.Replayed(value, trail_.Shift());
            next.notes = context.notes;
            trail_.TakeAhead();
        }
    }

private:
    void SetDue() {
        const std::size_t position = std::min(trail_.NextDue(), trail_.NextAheadPosition());
        due_ = begin_ + std::min(position, static_cast<std::size_t>(end_ - begin_));
    }

    const char* begin_;
    const char* end_;
    const char* due_ = nullptr;
    CheckpointTrail<State>& trail_;
};

// Records the chain of one checkpoint: the steps of level 0 from there to
// `chainEnd`, where the run stops as a run does that has nothing left to
// replay.
class ChainRecorder {
public:
    static constexpr bool kRecords = true;
    static constexpr bool kRecordsSteps = true;

    ChainRecorder(std::string_view text, std::size_t chainEnd, std::vector<ChainStep>& chain)
        : stop_(text.data() + chainEnd), end_(text.data() + text.size()), chain_(chain) {}

    bool Due(const char* cursor) const { return cursor >= stop_; }
    void Step(char op, Extended operand) { chain_.push_back(ChainStep::Of(op, operand)); }

    // The last chain takes what the end of the text completes too.
    template <class Context, class Save, class Matches>
    bool ArriveAtDue(const char* cursor, const Context&, Save, Matches) {
        return cursor != end_;
    }
    template <class Context>
    Extended ReplayRest(Extended value, Context&) {
        return value;
    }

private:
    const char* stop_;
    const char* end_;
    std::vector<ChainStep>& chain_;
};

}  // namespace zahlbrett
