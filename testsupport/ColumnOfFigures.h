// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace zahlbrett {

// How a column of figures starts and ends, besides its figures.
enum class ColumnShape {
    Plain,          // figures only
    FunctionFirst,  // "sin(30)*2+" as its first line
    NoteAtTheEnd,   // the same, and a "%" after the last figure
};

// A column of figures of at least `minBytes` bytes, one "1234.56+" a line
// (line feeds), as the window's benchmarks type into: the same on every
// call, with a value in both modes.
inline std::string ColumnOfFigures(std::size_t minBytes, ColumnShape shape) {
    std::string text = shape == ColumnShape::Plain ? "" : "sin(30)*2+\n";
    text.reserve(minBytes + 16);
    while (text.size() < minBytes)
        text += "1234.56+\n";
    text += "1";
    if (shape == ColumnShape::NoteAtTheEnd)
        text += "%";
    return text;
}

}  // namespace zahlbrett
