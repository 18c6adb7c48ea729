// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "engine/Notes.h"

namespace zahlbrett {

// Whether `note` is about a state at the end of the pass text `text` that
// typing goes through on its way to an expression: an operator with nothing
// after it yet, a bracket still open, a function name without its bracket, a
// word that is the start of a name. Blanks and line breaks after it count as
// the end too.
bool AboutUnfinishedEnd(const Note& note, std::string_view text);

}  // namespace zahlbrett
