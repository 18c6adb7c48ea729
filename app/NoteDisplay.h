// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Notes.h"

class QPlainTextEdit;
class QWidget;

namespace zahlbrett {

// A note of a pass over the text of `field` as the window says it, without
// its place: "„²“ hat keine Wirkung". A word the pass noted in pieces is one.
struct SaidNote {
    Note note;
    NoteWeight weight;
    QString sentence;
};

// The notes of a pass, in its order, and how many there were beyond them.
struct SaidNotes {
    std::vector<SaidNote> notes;
    std::size_t more;
};
SaidNotes SayNotes(const PassNotes& notes, const QPlainTextEdit& field, char decimalMark);

// "Zeile 1, Spalte 2", where a note lies in Enter.
QString NotePlace(const Note& note);

// Where the characters a note is about lie in the document of `field`, whose
// pass text is `text`: first and end position.
struct DocumentRange {
    int first;
    int end;
};
DocumentRange NoteRange(const Note& note, const QPlainTextEdit& field, std::string_view text);

// How a variable field's 8-bit `text` (shown as `shown`) was read, when it
// reads otherwise than written: where and what.
struct FieldReading {
    QString column;  // "Spalte 3"
    QString sentence;
};
std::optional<FieldReading> ReadingOf(std::string_view text, const QString& shown,
                                      char decimalMark);

// "Spalte 3: „12,99 €“ gelesen als 1299", as the field's own tooltip says it.
QString FieldToolTip(const std::optional<FieldReading>& reading);

// Says `notes` in the tooltip and the accessible description of `control`.
// With nothing to say the tooltip is empty and the description the one the
// control had before the first notes.
void ShowNotes(QWidget& control, const QString& notes);

}  // namespace zahlbrett
