// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "engine/Notes.h"
#include "tools/CommandLine.h"

namespace zahlbrett::eval {

// The lines of --notes for one text, each ending with a line break:
// "LABEL:LINE:COLUMN: WEIGHT: TEXT" for each kept note (WeightWord), then "LABEL: ..." for the
// rest. `text`: the evaluated text; `typed`: the text as typed in UTF-8
// (see FieldText), or empty when `text` is Latin-1 as typed.
// Appended to `lines`, so that a caller may keep its room from text to text.
void AppendNoteLines(std::string& lines, std::string_view label, std::string_view text,
                     std::string_view typed, const PassNotes& notes, char decimalMark);

// The lines for the variable texts read otherwise than written, labelled with
// the variable's letter: "LETTER:COLUMN: warnung: TEXT"; `utf8`: the texts
// are UTF-8 (InputIsUtf8), read as the field would hold them (FieldText).
// Throws the EMathError of a text that does not fit.
std::string VariableNoteLines(const EvalOptions& options, bool utf8);

}  // namespace zahlbrett::eval
