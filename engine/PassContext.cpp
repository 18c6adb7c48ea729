// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/PassContext.h"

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

}  // namespace zahlbrett
