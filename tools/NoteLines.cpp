// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/NoteLines.h"

#include <charconv>

#include "app/notes/NoteText.h"
#include "app/notes/NoteWalk.h"
#include "tools/FieldText.h"

namespace zahlbrett::eval {

namespace {

// Formats the notes on evaluated texts and on variable texts as labelled lines, both through
// AppendNoteLine. For an evaluated text, WalkNotes gets one callback that quotes the characters a
// note is about and one that writes each shown note; the count it returns goes into a closing
// line. Offsets count 8-bit characters, while quotes are written in UTF-8, so both forms of a text
// are kept side by side.
void AppendNumber(std::string& out, std::size_t number) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// "PLACE:COLUMN: WEIGHT: TEXT" and a line break; PLACE is "LABEL" or
// "LABEL:LINE".
void AppendNoteLine(std::string& out, std::string_view label, const std::size_t* line,
                    std::size_t column, NoteWeight weight, std::string_view text) {
    out += label;
    out += ':';
    // Null for a variable's text, whose place is just its label and column.
    if (line) {
        AppendNumber(out, *line);
        out += ':';
    }
    AppendNumber(out, column);
    out += ": ";
    out += WeightWord(weight);
    out += ": ";
    out += text;
    out += '\n';
}

}  // namespace

void AppendNoteLines(std::string& lines, std::string_view label, std::string_view text,
                     std::string_view typed, const PassNotes& notes, char decimalMark) {
    const auto written = [&](const Note& note) {
        const std::string_view characters = text.substr(note.offset, note.length);
        // The offset counts characters, not bytes of `typed`: in "é+x" the x has offset 2 but
        // starts at byte 3, so Characters has to walk there.
        if (!typed.empty())
            return Characters(typed, note.offset, note.length);
        // Without `typed` the text is Latin-1, and its high bytes need converting before they are
        // quoted; plain ASCII is already UTF-8.
        if (HasEightBitBytes(characters))
            return Latin1ToUtf8(characters);
        return std::string(characters);
    };
    const std::size_t more = WalkNotes(notes, decimalMark, written, [&](const ShownNote& shown) {
        AppendNoteLine(lines, label, &shown.note.line, shown.note.column, shown.weight, shown.text);
    });
    if (more > 0) {
        lines += label;
        lines += ": ";
        lines += MoreNotesText(more);
        lines += '\n';
    }
}

std::string VariableNoteLines(const EvalOptions& options, bool utf8) {
    std::string lines;
    for (std::size_t i = 0; i < options.variableTexts.size(); ++i) {
        const std::string_view typed = options.variableTexts[i];
        const bool decoded = utf8 && HasEightBitBytes(typed);
        const std::string field = decoded ? FieldText(typed) : std::string(typed);
        // The UTF-8 form for quoting: the typed text itself if `field` was decoded from it,
        // otherwise converted from Latin-1, which leaves ASCII unchanged.
        const std::string written = decoded ? std::string(typed) : Latin1ToUtf8(typed);
        // The index ties each text to its name, so variableTexts must keep the order of
        // kVariables.
        if (const auto note = VariableTextNote(field, written, options.noteMark))
            AppendNoteLine(lines, kVariables[i].name, nullptr, note->column,
                           NoteWeight::ChangesValue, note->text);
    }
    return lines;
}

}  // namespace zahlbrett::eval
