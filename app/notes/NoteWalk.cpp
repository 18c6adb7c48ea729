// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/notes/NoteWalk.h"

namespace zahlbrett {

std::string_view WeightWord(NoteWeight weight) {
    switch (weight) {
    case NoteWeight::Cause: return "ursache";
    case NoteWeight::ChangesValue: return "warnung";
    case NoteWeight::Skip: return "hinweis";
    }
    return "hinweis";
}

}  // namespace zahlbrett
