// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Notes.h"

#include <algorithm>

namespace zahlbrett {

namespace {

// The first CR or LF from `from` on; two searches at the speed of memchr,
// where one for either character would look at each byte in turn.
std::size_t LineEnd(std::string_view text, std::size_t from) {
    return std::min(text.find('\n', from), text.find('\r', from));
}

}  // namespace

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

void PassNotes::Place(std::string_view text) {
    // In text order, so that each line is searched once.
    std::array<Note*, kKept> byOffset;
    for (std::size_t i = 0; i < keptCount_; ++i)
        byOffset[i] = &kept_[i];
    std::sort(byOffset.begin(), byOffset.begin() + keptCount_,
              [](const Note* x, const Note* y) { return x->offset < y->offset; });
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (Note* note : std::span<Note*>(byOffset.data(), keptCount_)) {
        // Lines end in CR LF, as the field joins them, in LF or in a CR
        // alone, as the field takes a pasted one: a search per line, none
        // beyond the note.
        const std::string_view before = text.substr(0, note->offset);
        for (std::size_t end; (end = LineEnd(before, lineStart)) != before.npos;) {
            lineStart = end + 1;
            if (before[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
                ++lineStart;
            ++line;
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
