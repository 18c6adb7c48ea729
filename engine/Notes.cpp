// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Notes.h"

#include <algorithm>

namespace zahlbrett {

void PassNotes::Add(const Note& note) {
    const bool cause = IsCause(note.kind);
    if (keptCount_ == kKept) {
        ++more_;
        if (!cause && kept_.back().offset <= note.offset)
            return;
        --keptCount_;
    }
    // The others mostly come in text order; a few are placed before the
    // token that finds them (an open "(" at the end), so they are sorted in.
    auto* end = kept_.begin() + keptCount_;
    auto* at = cause ? kept_.begin()
                     : std::upper_bound(kept_.begin() + causeCount_, end, note.offset,
                                        [](std::size_t offset, const Note& kept) {
                                            return offset < kept.offset;
                                        });
    std::move_backward(at, end, end + 1);
    *at = note;
    ++keptCount_;
    causeCount_ += cause;
}

namespace {

char NextByte(std::string_view text, std::size_t at) { return at < text.size() ? text[at] : 0; }

// The line ends in `part`: each LF, each CR alone, and each CR LF once (a CR
// at its end is one, whatever follows).
std::size_t LineEnds(std::string_view part) {
    std::size_t feeds = 0;
    std::size_t returns = 0;
    std::size_t pairs = 0;
    for (std::size_t i = 0; i + 1 < part.size(); ++i) {
        feeds += part[i] == '\n';
        returns += part[i] == '\r';
        pairs += part[i] == '\r' && part[i + 1] == '\n';
    }
    if (!part.empty()) {
        feeds += part.back() == '\n';
        returns += part.back() == '\r';
    }
    return feeds + returns - pairs;
}

}  // namespace

void PassNotes::Place(std::string_view text) {
    // In text order, so that each line is searched once. Sorted by insertion:
    // there are at most kKept, and std::sort's unrolled path for short ranges
    // trips GCC's bounds warning on an array this small.
    std::array<Note*, kKept> byOffset;
    for (std::size_t i = 0; i < keptCount_; ++i) {
        std::size_t j = i;
        for (; j > 0 && kept_[i].offset < byOffset[j - 1]->offset; --j)
            byOffset[j] = byOffset[j - 1];
        byOffset[j] = &kept_[i];
    }
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (Note* note : std::span<Note*>(byOffset.data(), keptCount_)) {
        // Lines end in CR LF, as the field joins them, in LF or in a CR
        // alone, as the field takes a pasted one. Counted in one sweep that
        // the compiler vectorizes, none beyond the note: a search per line
        // cost 15 ms for a note at the end of 10 MB of short lines.
        const std::size_t start = lineStart;
        const std::string_view part =
            text.substr(start, note->offset > start ? note->offset - start : 0);
        const std::size_t ends = LineEnds(part);
        if (ends > 0) {
            const std::size_t end = start + part.find_last_of("\r\n");
            lineStart = end + 1;
            if (text[end] == '\r' && NextByte(text, end + 1) == '\n')
                ++lineStart;
            line += ends;
        }
        note->line = line;
        note->column = note->offset - lineStart + 1;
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
