// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/notes/NoteWalk.h"

namespace zahlbrett {

namespace notes_detail {

bool IsWordPiece(const Note& note, std::string_view written) {
    if (note.kind == NoteKind::UnknownWord)
        return true;
    // U+00C0 to U+00FF in UTF-8, but for "×" and "÷": the letters of Latin-1.
    return note.kind == NoteKind::OtherCharacter && written.size() == 2 && written[0] == '\xC3' &&
           written[1] != '\x97' && written[1] != '\xB7';
}

bool TakesNumberAfter(NoteKind kind) {
    return kind == NoteKind::FunctionNotApplied || kind == NoteKind::FunctionBeforeValue ||
           kind == NoteKind::RunningValue;
}

}  // namespace notes_detail

std::string_view WeightWord(NoteWeight weight) {
    switch (weight) {
    case NoteWeight::Cause: return "ursache";
    case NoteWeight::ChangesValue: return "warnung";
    case NoteWeight::Skip: return "hinweis";
    }
    return "hinweis";
}

}  // namespace zahlbrett
