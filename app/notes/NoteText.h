// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Notes.h"

// What the notes of a pass say, in German and in UTF-8: one table of texts
// for the window and zahlbrett-eval.

namespace zahlbrett {

// The text of `note`, e.g. "„²“ hat keine Wirkung". `written`: the characters
// the note is about, as the field shows them; values in it are written with
// `decimalMark`. `after`: the characters after them, whose number, if they
// start with one, is the example of a function's text.
std::string NoteText(const Note& note, std::string_view written, char decimalMark,
                     std::string_view after = {});

// "Zeile 2, Spalte 5: ", the window's lead to a note in Enter.
std::string PlaceText(std::size_t line, std::size_t column);

// "Spalte 5: ", the lead to a note in a one-line variable field, which has no
// lines to name.
std::string ColumnText(std::size_t column);

// The line after the kept notes: "… und 3 weitere Hinweise".
std::string MoreNotesText(std::size_t more);

// A variable text that reads otherwise than written: where it stops being a
// number (1-based column) and the text saying how it was read.
struct VariableNote {
    std::size_t column;
    std::string text;
};

// The note on `text` (8-bit, as the variable field holds it), if it is
// malformed; none for a text of blanks only, which reads as 0 as one
// expects. `written`: the same text as the field shows it. Throws the
// EMathError of a text whose value does not fit, as ReadNumber does.
std::optional<VariableNote> VariableTextNote(std::string_view text, std::string_view written,
                                             char decimalMark);

// 8-bit text (Latin-1, as the window's text is) in UTF-8.
std::string Latin1ToUtf8(std::string_view text);

}  // namespace zahlbrett
