// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/notes/NoteText.h"
#include "engine/Notes.h"

// The one walk over a pass's notes that the window and zahlbrett-eval share:
// every kept note in the pass's order (the causes of "Error" and "Fehler",
// then what changed the value, then the harmless skips), each with its
// weight and its text, and the count of the rest.

namespace zahlbrett {

// One note as it is shown: where (line and column of the field), how much it
// weighs, and what it says.
struct ShownNote {
    const Note& note;
    NoteWeight weight;
    std::string text;
};

// Calls `show(const ShownNote&)` for each kept note of `notes`, in order.
// `written(const Note&)` gives the characters the note is about as the field
// shows them, in UTF-8; values in the texts are written with `decimalMark`.
// Returns how many notes there were beyond the kept ones, for MoreNotesText
// (0: none).
template <class Written, class Show>
std::size_t WalkNotes(const PassNotes& notes, char decimalMark, Written&& written, Show&& show) {
    for (const Note& note : notes.Kept())
        show(ShownNote{note, WeightOf(note.kind), NoteText(note, written(note), decimalMark)});
    return notes.Total() - notes.Kept().size();
}

// The heaviest weight among the notes, which the window's mark shows; Skip
// where there are none.
inline NoteWeight HeaviestWeight(const PassNotes& notes) {
    return notes.Empty() ? NoteWeight::Skip : WeightOf(notes.Kept().front().kind);
}

// A word for a weight that scripts can read: "ursache", "warnung", "hinweis".
std::string_view WeightWord(NoteWeight weight);

}  // namespace zahlbrett
