// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/CharClass.h"
#include "engine/LevelChain.h"
#include "engine/ModeLimits.h"
#include "engine/Notes.h"
#include "engine/PassContext.h"
#include "engine/PassWork.h"
#include "engine/TextChange.h"

// What lasts from one incremental pass to the next (the checkpoints and
// their chains), and what one pass keeps while it walks (the checkpoints of
// the unchanged tail ahead of it). The rules cited by number are those of
// docs/architecture.md, "The incremental pass".

namespace zahlbrett {

// Where a run can pick up again: the state of a mode's loop between two
// tokens, at `position`, the first byte its tokenizer has not taken yet (a
// lookahead takes the blanks before the byte it looks at), with the error
// flag and the notes so far. It holds for every text that agrees with the
// scanned one up to and including `position` (rule 1). `chain`: what the run does
// from here to the next checkpoint, once recorded.
template <class State>
struct Checkpoint {
    std::size_t position = 0;
    bool errorFlag = false;
    PassNotes notes;
    State state;
    Chain chain;
};
static_assert(std::is_nothrow_move_constructible_v<Chain>);

// The one way a run is set to start: at `from`, or at the start of the text
// when it is null. The mode's loop restores `from`'s state itself.
template <class State>
void StartAt(PassContext& context, std::string_view text, const Checkpoint<State>* from) {
    context.text = text;
    context.errorFlag = from && from->errorFlag;
    context.notes = from ? from->notes : PassNotes{};
}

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

// One pass's view of the last pass's checkpoints in the unchanged tail: they
// wait ahead of its walk, moved to their places in this text, and the work
// it did. Lives for one pass; what it does not take over goes with it.
template <class State>
class TailAhead {
public:
    // The next checkpoint ahead, if any.
    Checkpoint<State>* Next() { return next_ < ahead_.size() ? &ahead_[next_] : nullptr; }
    std::size_t NextPosition() const {
        return next_ < ahead_.size() ? ahead_[next_].position : kNoPlace;
    }
    void Skip() { ++next_; }
    Checkpoint<State> Take() { return std::move(ahead_[next_++]); }

    const PlaceShift& Shift() const { return shift_; }
    // The highest level the last run was at from the next checkpoint to
    // the end of its text, by their chains; the deepest where one is missing.
    int LevelReachedAhead() const {
        int reached = 0;
        for (std::size_t i = next_; i < ahead_.size(); ++i) {
            if (!ahead_[i].chain.recorded)
                return kDeepestLevel;
            reached = std::max(reached, ahead_[i].chain.levelReached);
        }
        return reached;
    }
    // The first byte of the unchanged tail, in the last text, where every
    // look back of a note stops (LookBackStop): a note that lies after it
    // was found from the tail's bytes alone.
    std::size_t OldLookBackStop() const { return oldLookBackStop_; }
    PassWork& Work() { return work_; }
    const PassWork& Work() const { return work_; }

private:
    template <class>
    friend class CheckpointTrail;

    std::vector<Checkpoint<State>> ahead_;
    std::size_t next_ = 0;
    PlaceShift shift_;
    std::size_t oldLookBackStop_ = kNoPlace;
    PassWork work_;
};

// The first byte from `from` on where every look back of a note stops: one
// that is no blank, tab, line break, "!", other character, letter, digit,
// point, bracket or ";" (which the pocket mode passes over). Those are what a look back passes, for
// the operator before a token (OperatorRightBefore) or before the number before it
// (RunningValueBefore, FindReusedOperand). A look back for a term's start or a function's name that
// finds its place after this byte has read no byte before it either.
inline std::size_t LookBackStop(std::string_view text, std::size_t from) {
    for (; from < text.size(); ++from) {
        const char kind = ClassOf(text[from]);
        if (kind != kOtherClass && kind != kStrayClass && kind != kWordClass &&
            kind != kNumberClass && kind != '!' && kind != '(' && kind != ')' && kind != ';')
            break;
    }
    return from;
}

// The checkpoints of the last pass, in the order of their positions, one
// every spacing of text.
template <class State>
class CheckpointTrail {
public:
    // `spacing`: the text between two checkpoints.
    explicit CheckpointTrail(std::size_t spacing) : spacing_(spacing) {}

    // Takes the last text's checkpoints over for `text`, which differs from
    // it as `change` says: keeps the ones before the change (rule 1) and,
    // where their chains hold (rule 4), moves the ones in the unchanged tail
    // into `ahead`, those a note's look back from behind them cannot pass
    // into the change (rule 5).
    void Prepare(TextChange change, std::string_view text, TailAhead<State>& ahead) {
        const std::size_t size = text.size();
        const std::size_t shorter = std::min(size, lastSize_);
        const std::size_t head = std::min(change.firstChange, shorter);
        const std::size_t tail = std::min(change.unchangedTail, shorter - head);
        ahead.shift_ = {change.firstChange, lastSize_ - tail, size - tail};
        auto firstChanged = std::ranges::find_if(
            checkpoints_, [&](const auto& c) { return c.position >= change.firstChange; });
        if (chainsHold_) {
            const std::size_t lookBackStop = LookBackStop(text, ahead.shift_.newTailStart);
            ahead.oldLookBackStop_ =
                lookBackStop - ahead.shift_.newTailStart + ahead.shift_.oldTailStart;
            for (auto it = firstChanged; it != checkpoints_.end(); ++it) {
                if (it->position >= ahead.shift_.oldTailStart &&
                    ahead.shift_.Shifted(it->position) > lookBackStop) {
                    it->position = ahead.shift_.Shifted(it->position);
                    ahead.ahead_.push_back(std::move(*it));
                }
            }
        }
        checkpoints_.erase(firstChanged, checkpoints_.end());
        // The edit lies in the stretch that the last one kept leads into.
        if (!checkpoints_.empty())
            checkpoints_.back().chain = {};
        chainsHold_ = false;
        lastSize_ = size;
    }

    const Checkpoint<State>* Last() const {
        return checkpoints_.empty() ? nullptr : &checkpoints_.back();
    }
    Checkpoint<State>* Last() { return checkpoints_.empty() ? nullptr : &checkpoints_.back(); }

    std::size_t NextDue() const {
        return checkpoints_.empty() ? spacing_ : Last()->position + spacing_;
    }

    void Add(Checkpoint<State> checkpoint) { checkpoints_.push_back(std::move(checkpoint)); }

    // The pass is over. `noFaultPending`: its deferred run ended without a
    // fault pending, so every checkpoint it left was passed as the checked
    // run passes it (rule 4) and their chains may be recorded and replayed.
    void EndPass(bool noFaultPending) { chainsHold_ = noFaultPending; }

    // A chain was found not to hold: none is recorded or replayed until the
    // next pass.
    void DropChains() { chainsHold_ = false; }

    // A checkpoint whose chain is missing, and through `chainEnd` where its
    // chain ends; null when none is missing or the chains do not hold.
    Checkpoint<State>* Unchained(std::size_t& chainEnd) {
        if (!chainsHold_)
            return nullptr;
        for (std::size_t i = 0; i < checkpoints_.size(); ++i) {
            if (!checkpoints_[i].chain.recorded) {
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
            bytes += checkpoint.state.HeapBytes() + checkpoint.chain.HeapBytes();
        return bytes;
    }

private:
    std::size_t spacing_;
    std::vector<Checkpoint<State>> checkpoints_;
    std::size_t lastSize_ = 0;
    bool chainsHold_ = false;
};

}  // namespace zahlbrett
