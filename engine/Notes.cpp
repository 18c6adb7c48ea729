// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Notes.h"

#include <algorithm>

namespace zahlbrett {

void PassNotes::Add(const Note& note) {
    // Notes mostly come in text order; a few are placed before the token
    // that finds them (an open "(" at the end), so they are sorted in.
    if (keptCount_ == kKept) {
        ++more_;
        if (kept_.back().offset <= note.offset)
            return;
        --keptCount_;
    }
    auto* end = kept_.begin() + keptCount_;
    auto* at =
        std::upper_bound(kept_.begin(), end, note.offset,
                         [](std::size_t offset, const Note& kept) { return offset < kept.offset; });
    std::move_backward(at, end, end + 1);
    *at = note;
    ++keptCount_;
}

void PassNotes::Place(std::string_view text) {
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (Note& note : std::span<Note>(kept_.data(), keptCount_)) {
        // Lines end in LF (CR LF in the field's text). Counted in one sweep
        // the compiler vectorizes, none beyond the note: a search per line
        // cost 15 ms for a note at the end of 10 MB of short lines.
        const std::string_view before = text.substr(lineStart, note.offset - lineStart);
        const auto breaks = static_cast<std::size_t>(std::ranges::count(before, '\n'));
        if (breaks > 0) {
            line += breaks;
            lineStart += before.rfind('\n') + 1;
        }
        note.line = line;
        note.column = note.offset - lineStart + 1;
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
