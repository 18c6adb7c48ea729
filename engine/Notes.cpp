// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Notes.h"

#include <algorithm>

#include "engine/LinePlaces.h"

namespace zahlbrett {

void PassNotes::Add(const Note& note) {
    const bool cause = IsCause(note.kind);
    const NoteWeight weight = WeightOf(note.kind);
    if (keptCount_ == kKept) {
        ++more_;
        if (!cause && !Before(weight, note.offset, kept_.back()))
            return;
        --keptCount_;
    }
    // The others mostly come in text order; a few are placed before the
    // token that finds them (an open "(" at the end), so they are sorted in.
    auto* end = kept_.begin() + keptCount_;
    auto* at = cause ? kept_.begin()
                     : std::upper_bound(kept_.begin() + causeCount_, end, note,
                                        [weight](const Note& added, const Note& kept) {
                                            return Before(weight, added.offset, kept);
                                        });
    std::move_backward(at, end, end + 1);
    *at = note;
    ++keptCount_;
    causeCount_ += cause;
    UpdateCountFrom();
}

void PassNotes::Place(std::string_view text, LineIndex* lines) {
    // In text order, so that a sweep from the start counts each line once. Sorted by insertion:
    // there are at most kKept, and std::sort's unrolled path for short ranges
    // trips GCC's bounds warning on an array this small.
    std::array<Note*, kKept> byOffset;
    for (std::size_t i = 0; i < keptCount_; ++i) {
        std::size_t j = i;
        for (; j > 0 && kept_[i].offset < byOffset[j - 1]->offset; --j)
            byOffset[j] = byOffset[j - 1];
        byOffset[j] = &kept_[i];
    }
    LineSweep sweep;
    for (Note* note : std::span<Note*>(byOffset.data(), keptCount_)) {
        const LinePlace place =
            lines ? lines->At(text, note->offset) : sweep.At(text, note->offset);
        note->line = place.line;
        note->column = note->offset - place.lineStart + 1;
    }
}

bool operator==(const PassNotes& x, const PassNotes& y) {
    const auto same = [](const Note& a, const Note& b) {
        return a.kind == b.kind && a.offset == b.offset && a.length == b.length &&
               a.line == b.line && a.column == b.column && a.hasFunction == b.hasFunction &&
               (!a.hasFunction || a.function == b.function) &&
               (a.kind != NoteKind::FunctionFailed || SameBits(a.argument, b.argument));
    };
    return x.more_ == y.more_ && std::ranges::equal(x.Kept(), y.Kept(), same);
}

}  // namespace zahlbrett
