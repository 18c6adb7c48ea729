// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/PassContext.h"

#include "engine/TextAround.h"

namespace zahlbrett {

void PassContext::KeepNote(NoteKind kind, std::string_view at) {
    notes.Add({kind, false, FunctionId{}, static_cast<std::uint32_t>(at.size()),
               static_cast<std::size_t>(at.data() - text.data()), 0, 0, 0});
}

void PassContext::AddNote(NoteKind kind, std::string_view at, FunctionId function,
                          Extended argument) {
    notes.Add({kind, true, function, static_cast<std::uint32_t>(at.size()),
               static_cast<std::size_t>(at.data() - text.data()), 0, 0, argument});
}

void PassContext::AddNote(NoteKind kind, std::string_view at, char first, char second) {
    notes.Add({kind,
               false,
               FunctionId{},
               static_cast<std::uint32_t>(at.size()),
               static_cast<std::size_t>(at.data() - text.data()),
               0,
               0,
               0,
               {first, second}});
}

void PassContext::NoteOperatorReplaced(const char* replaced, std::string_view by) {
    AddNote(NoteKind::OperatorReplaced,
            {replaced, static_cast<std::size_t>(by.data() + by.size() - replaced)}, *replaced,
            by.front());
}

void PassContext::NoteOperatorWithoutOperand(const char* op) {
    AddNote(NoteKind::OperatorWithoutOperand, {op, 1});
}

std::string_view DivisorBefore(std::string_view text, std::string_view end) {
    const std::size_t divisorEnd =
        BlanksBefore(text, static_cast<std::size_t>(end.data() - text.data()));
    const std::size_t start = TermStart(text, divisorEnd, Rank('/'));
    return text.substr(start, divisorEnd - start);
}

}  // namespace zahlbrett
