// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/TextChange.h"

// Where a byte of the pass text lies in the field's lines. Lines end in CR
// LF, as the field joins them, in LF or in a CR alone, as the field takes a
// pasted one. A line end is counted at its first byte: a byte at `offset`
// lies in line 1 + (the line ends that begin before it), and its line starts
// behind the last of them (behind the LF of a CR LF whose CR is the byte
// before `offset`).

namespace zahlbrett {

struct LinePlace {
    std::size_t line = 1;
    std::size_t lineStart = 0;
};

// Counts the line ends of a text forward from a place whose line is known.
class LineSweep {
public:
    // From the start of the text.
    LineSweep() = default;
    LineSweep(std::size_t position, LinePlace place) : position_(position), place_(place) {}

    // The place of the byte at `offset`, not before the one asked for last.
    LinePlace At(std::string_view text, std::size_t offset);

    std::size_t Position() const { return position_; }
    std::size_t BytesCounted() const { return bytesCounted_; }

private:
    std::size_t position_ = 0;
    LinePlace place_;
    std::size_t bytesCounted_ = 0;
};

// The line ends of the text of the last pass, counted in stretches between
// passes, so that placing a note after an edit counts only the stretches the
// edit touched and the rest of the note's own stretch: a note at the end of
// 10 MB of short lines costs a full count, 6 ms, otherwise. Stretches are
// counted when a note first lies behind them.
class LineIndex {
public:
    explicit LineIndex(std::size_t stretch) : stretch_(stretch) {}

    // The text is now `size` bytes and agrees with the last as `change` says.
    // Starts the count of bytes anew.
    void Edit(TextChange change, std::size_t size);

    // The place of the byte at `offset` in `text`, the text of the last Edit.
    LinePlace At(std::string_view text, std::size_t offset);

    // The bytes counted since the last Edit.
    std::size_t BytesCounted() const { return bytesCounted_; }

private:
    // A stretch of the text up to `end`, from the end of the one before. Its
    // count depends on its bytes, the one before it and the one at `end` (a
    // CR LF is counted at its CR and ends behind its LF), so an edit that
    // touches none of them keeps it.
    struct Stretch {
        std::size_t end;
        bool counted;
        std::size_t lineEnds;
        // Behind the last line end that begins in it; kNoLineEnd if none does.
        std::size_t lineStart;
    };
    static constexpr std::size_t kNoLineEnd = static_cast<std::size_t>(-1);

    // Counts the first stretch_ bytes of stretches_[at], which starts at
    // `start` and is not counted yet; the rest of it stays uncounted.
    void Count(std::string_view text, std::size_t at, std::size_t start);

    std::size_t stretch_;
    std::size_t size_ = 0;
    std::vector<Stretch> stretches_;
    // The sweep to the offset asked for last in this text, which the next
    // note goes on from: a pass keeps many notes close together.
    LineSweep asked_;
    std::size_t bytesCounted_ = 0;
};

}  // namespace zahlbrett
