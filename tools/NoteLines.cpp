// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/NoteLines.h"

#include <charconv>

#include "app/notes/NoteText.h"
#include "tools/FieldText.h"

namespace zahlbrett::eval {

namespace {

void AppendNumber(std::string& out, std::size_t number) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// "PLACE:COLUMN: TEXT" and a line break; PLACE is "LABEL" or "LABEL:LINE".
void AppendNoteLine(std::string& out, std::string_view label, const std::size_t* line,
                    std::size_t column, std::string_view text) {
    out += label;
    out += ':';
    if (line) {
        AppendNumber(out, *line);
        out += ':';
    }
    AppendNumber(out, column);
    out += ": ";
    out += text;
    out += '\n';
}

}  // namespace

void AppendNoteLines(std::string& lines, std::string_view label, std::string_view text,
                     std::string_view typed, const PassNotes& notes, char decimalMark) {
    for (const Note& note : notes.Kept()) {
        const std::string_view characters = text.substr(note.offset, note.length);
        std::string written;
        if (!typed.empty())
            written = Characters(typed, note.offset, note.length);
        else if (HasEightBitBytes(characters))
            written = Latin1ToUtf8(characters);
        AppendNoteLine(lines, label, &note.line, note.column,
                       NoteText(note, written.empty() ? characters : written, decimalMark));
    }
    if (notes.Total() > notes.Kept().size()) {
        lines += label;
        lines += ": ";
        lines += MoreNotesText(notes.Total() - notes.Kept().size());
        lines += '\n';
    }
}

std::string VariableNoteLines(const EvalOptions& options) {
    std::string lines;
    for (std::size_t i = 0; i < options.variableTexts.size(); ++i) {
        const std::string_view text = options.variableTexts[i];
        if (const auto note = VariableTextNote(text, Latin1ToUtf8(text), options.decimalMark))
            AppendNoteLine(lines, std::string(kVariables[i].name), nullptr, note->column,
                           note->text);
    }
    return lines;
}

}  // namespace zahlbrett::eval
