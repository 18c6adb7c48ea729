// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <string_view>

#include "engine/Notes.h"

class QPlainTextEdit;
class QWidget;

namespace zahlbrett {

// The notes of a pass as the window says them: `text`, one a line, each with
// its place: "Zeile 1, Spalte 2: „²“ hat keine Wirkung", empty when there are
// none; `count`, the notes shown and those beyond, a word noted in pieces
// counted once.
struct ShownPassNotes {
    QString text;
    std::size_t count;
};

// The notes of a pass over the text of `field`.
ShownPassNotes PassNotesText(const PassNotes& notes, const QPlainTextEdit& field, char decimalMark);

// How a variable field's 8-bit `text` (shown as `shown`) was read, when it
// reads otherwise than written; empty otherwise.
QString VariableNoteText(std::string_view text, const QString& shown, char decimalMark);

// Says `notes` in the tooltip and the accessible description of `control`.
// With nothing to say the tooltip is empty and the description the one the
// control had before the first notes.
void ShowNotes(QWidget& control, const QString& notes);

}  // namespace zahlbrett
