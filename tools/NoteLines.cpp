// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/NoteLines.h"

#include "app/notes/NoteText.h"

namespace zahlbrett::eval {

namespace {

std::string NoteLine(std::string_view label, std::size_t line, std::size_t column,
                     std::string_view text) {
    std::string noteLine(label);
    noteLine += ':' + std::to_string(line) + ':' + std::to_string(column) + ": ";
    noteLine += text;
    noteLine += '\n';
    return noteLine;
}

}  // namespace

std::string NoteLines(std::string_view label, std::string_view text, const PassNotes& notes,
                      char decimalMark) {
    std::string lines;
    for (const Note& note : notes.Kept())
        lines += NoteLine(
            label, note.line, note.column,
            NoteText(note, Latin1ToUtf8(text.substr(note.offset, note.length)), decimalMark));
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
            lines += NoteLine(std::string(kVariables[i].name), 1, note->column, note->text);
    }
    return lines;
}

}  // namespace zahlbrett::eval
