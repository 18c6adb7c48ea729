// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/UnfinishedEnd.h"

#include <algorithm>

#include "engine/Names.h"

namespace zahlbrett {

namespace {

// For "2+ " a note on the "+" ends at index 2 with only a blank behind it, so it reaches the end;
// in "2+ 3" the 3 rules that out. Nothing at all after the note counts too.
bool ReachesEnd(const Note& note, std::string_view text) {
    const std::size_t end = std::min(note.offset + note.length, text.size());
    return text.find_first_not_of(" \t\r\n", end) == std::string_view::npos;
}

bool StartsSomeName(std::string_view word) {
    const auto starts = [&](std::string_view name) {
        // Strictly longer, so a complete name is not the start of itself.
        return name.size() > word.size() && name.starts_with(word);
    };
    return std::ranges::any_of(kFunctions,
                               [&](const FunctionEntry& f) { return starts(f.name); }) ||
           std::ranges::any_of(kValueNames, starts);
}

}  // namespace

bool AboutUnfinishedEnd(const Note& note, std::string_view text) {
    switch (note.kind) {
    case NoteKind::OpenAtEnd: return true;
    case NoteKind::OperatorWithoutOperand:
    case NoteKind::OperatorReplaced:
    case NoteKind::FunctionNotApplied: return ReachesEnd(note, text);
    case NoteKind::UnknownWord:
        // The note must begin within the text: ReachesEnd clamps only its end, and substr throws
        // for an offset beyond text.size().
        return ReachesEnd(note, text) &&
               StartsSomeName(text.substr(
                   note.offset, std::min<std::size_t>(note.length, text.size() - note.offset)));
    default: return false;
    }
}

}  // namespace zahlbrett
