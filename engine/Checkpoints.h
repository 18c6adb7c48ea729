// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/Notes.h"
#include "numeric/Fpu.h"

namespace zahlbrett {

// Where a scan can pick up again: the state of a mode's loop between two
// tokens, at `position`, the first byte its tokenizer has not taken yet.
// That state was found with the byte at `position` as lookahead (a number
// or a word ends only at a byte that cannot continue it), and with no byte
// after it, so it holds for every text that agrees with the scanned one in
// the bytes up to and including `position`. So do the notes so far: each is
// about bytes before `position`.
template <class State>
struct Checkpoint {
    std::size_t position = 0;
    bool errorFlag = false;
    PassNotes notes;
    State state;
};

// The checkpoints of the last scan, in the order of their positions.
template <class State>
class CheckpointTrail {
public:
    // `spacing`: the text between two checkpoints.
    explicit CheckpointTrail(std::size_t spacing) : spacing_(spacing) {}

    // Drops the checkpoints that a text differing from the scanned one from
    // `firstChange` on no longer has; returns the last one it keeps, if any.
    const Checkpoint<State>* KeepBefore(std::size_t firstChange) {
        while (!checkpoints_.empty() && checkpoints_.back().position >= firstChange)
            checkpoints_.pop_back();
        return Last();
    }

    const Checkpoint<State>* Last() const {
        return checkpoints_.empty() ? nullptr : &checkpoints_.back();
    }

    std::size_t NextDue() const {
        return checkpoints_.empty() ? spacing_ : Last()->position + spacing_;
    }

    void Add(Checkpoint<State> checkpoint) { checkpoints_.push_back(std::move(checkpoint)); }

    void Clear() { checkpoints_.clear(); }

    // The memory the checkpoints hold, with the unused capacity.
    std::size_t Bytes() const {
        std::size_t bytes = checkpoints_.capacity() * sizeof(Checkpoint<State>);
        for (const Checkpoint<State>& checkpoint : checkpoints_)
            bytes += checkpoint.state.HeapBytes();
        return bytes;
    }

private:
    std::size_t spacing_;
    std::vector<Checkpoint<State>> checkpoints_;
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

// A run that records nothing; its loop compiles as if this did not exist.
struct NoCheckpoints {
    static constexpr bool kRecords = false;
    bool Due(const char*) const { return false; }
    template <class Context, class Save>
    void ThrowPendingFaultOrRecord(const char*, const Context&, Save) {}
};

// Records a scan's state into a trail, once every spacing of the trail. A scan
// that defers the operators' fault tests is of use only while no fault is
// pending: a pending fault is thrown at the next checkpoint instead of
// recording it, so the scan ends there, and every checkpoint it leaves is one
// the checked scan passes through too.
template <class State>
class CheckpointRecorder {
public:
    static constexpr bool kRecords = true;

    CheckpointRecorder(std::string_view text, CheckpointTrail<State>& trail)
        : begin_(text.data()), end_(text.data() + text.size()), trail_(trail) {
        SetDue(trail_.NextDue());
    }

    bool Due(const char* cursor) const { return cursor >= due_; }

    // `save` gives the loop's state; the error flag and the notes are the
    // pass's own, in `context`.
    template <class Context, class Save>
    [[gnu::noinline]] void ThrowPendingFaultOrRecord(const char* cursor, const Context& context,
                                                     Save save) {
        fpu::ThrowIfFaulted();
        // The end of the text is no checkpoint: appending changes its lookahead.
        if (cursor == end_)
            return;
        const auto position = static_cast<std::size_t>(cursor - begin_);
        trail_.Add({position, context.errorFlag, context.notes, save()});
        SetDue(trail_.NextDue());
    }

private:
    void SetDue(std::size_t position) {
        due_ = begin_ + std::min(position, static_cast<std::size_t>(end_ - begin_));
    }

    const char* begin_;
    const char* end_;
    const char* due_ = nullptr;
    CheckpointTrail<State>& trail_;
};

}  // namespace zahlbrett
