// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/NoteLines.h"

#include "app/notes/NoteText.h"
#include "tools/FieldText.h"

namespace zahlbrett::eval {

namespace {

std::string NoteLine(std::string_view place, std::size_t column, std::string_view text) {
    std::string noteLine(place);
    noteLine += ':' + std::to_string(column) + ": ";
    noteLine += text;
    noteLine += '\n';
    return noteLine;
}

}  // namespace

std::string NoteLines(std::string_view label, std::string_view text, std::string_view typed,
                      const PassNotes& notes, char decimalMark) {
    std::string lines;
    for (const Note& note : notes.Kept()) {
        const std::string written = typed.empty()
                                        ? Latin1ToUtf8(text.substr(note.offset, note.length))
                                        : Characters(typed, note.offset, note.length);
        lines += NoteLine(std::string(label) + ':' + std::to_string(note.line), note.column,
                          NoteText(note, written, decimalMark));
    }
    if (notes.Total() > notes.Kept().size())
        lines +=
            std::string(label) + ": " + MoreNotesText(notes.Total() - notes.Kept().size()) + '\n';
    return lines;
}

std::string VariableNoteLines(const EvalOptions& options) {
    std::string lines;
    for (std::size_t i = 0; i < options.variableTexts.size(); ++i) {
        const std::string_view text = options.variableTexts[i];
        if (const auto note = VariableTextNote(text, Latin1ToUtf8(text), options.decimalMark))
            lines += NoteLine(std::string(1, static_cast<char>('a' + i)), note->column, note->text);
    }
    return lines;
}

}  // namespace zahlbrett::eval
