// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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

namespace notes_detail {

// Whether a note is a piece of a word that the pass noted in pieces: an
// unknown word, or a letter beyond ASCII ("ü", "ß", "é") that ends the word
// before it. `written` as WalkNotes takes it.
bool IsWordPiece(const Note& note, std::string_view written);

// Whether the example of a note's text takes the number written after it.
bool TakesNumberAfter(NoteKind kind);

// How many characters after a note are looked at for that number.
inline constexpr std::uint32_t kNumberAhead = 24;

}  // namespace notes_detail

// Calls `show(const ShownNote&)` for each kept note of `notes`, in order.
// `written(const Note&)` gives the characters the note is about as the field
// shows them, in UTF-8, also for a note made here of the characters after a
// note (which may run on beyond its line or the text's end); values in the texts are written with
// `decimalMark`. Returns how many notes there were beyond the kept ones, for
// MoreNotesText (0: none).
//
// The pass cannot read a word beyond a letter outside ASCII (its checkpoints
// need each token to end where its characters do), so it notes "Stück" as
// "St", "ü" and "ck", one after the other: they are shown as the one word.
template <class Written, class Show>
std::size_t WalkNotes(const PassNotes& notes, char decimalMark, Written&& written, Show&& show) {
    const std::span<const Note> kept = notes.Kept();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        Note note = kept[i];
        std::string characters = written(note);
        if (notes_detail::IsWordPiece(note, characters)) {
            for (; i + 1 < kept.size() && kept[i + 1].offset == note.offset + note.length; ++i) {
                std::string piece = written(kept[i + 1]);
                if (!notes_detail::IsWordPiece(kept[i + 1], piece))
                    break;
                note.kind = NoteKind::UnknownWord;
                note.length += kept[i + 1].length;
                characters += piece;
            }
        }
        std::string after;
        if (notes_detail::TakesNumberAfter(note.kind)) {
            Note ahead = note;
            ahead.offset += note.length;
            ahead.column += note.length;
            ahead.length = notes_detail::kNumberAhead;
            after = written(ahead);
        }
        show(ShownNote{note, WeightOf(note.kind), NoteText(note, characters, decimalMark, after)});
    }
    return notes.Total() - kept.size();
}

// A word for a weight that scripts can read: "ursache", "warnung", "hinweis".
std::string_view WeightWord(NoteWeight weight);

}  // namespace zahlbrett
