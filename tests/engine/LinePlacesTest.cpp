// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The line index against a count from the start of the text, after random
// edits of texts full of line ends of every kind, cut apart and joined.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/LinePlaces.h"

namespace zahlbrett::test {
namespace {

// Checks `LineIndex`, which is told of edits and keeps its state between questions, against a
// fresh `LineSweep` that starts at the beginning for every question. The first test compares line
// and line start after random edits built from these short pieces; the second limits how many
// bytes are counted again after a small edit. In both, `Edit` must be told of a change before `At`
// is asked about the new text.
std::string RandomPiece(std::mt19937& random) {
    static const char* const kPieces[] = {"a", "bc", "\r", "\n", "\r\n", "\n\r", "\r\r\n"};
    return kPieces[random() % std::size(kPieces)];
}

TEST(LineIndex, PlacesAsACountFromTheStartAfterEveryRandomEdit) {
    std::mt19937 random(20261216);
    for (int sequence = 0; sequence < 300; ++sequence) {
        const std::size_t stretch = 1 + random() % 8;
        LineIndex lines(stretch);
        std::string text;
        TextChange change;
        for (int step = 0; step < 30; ++step) {
            lines.Edit(change, text.size());
            for (int asked = 0; asked < 3; ++asked) {
                // The added 1 lets the end of the text be asked about and avoids a modulo by zero
                // while the text is empty.
                const std::size_t offset = random() % (text.size() + 1);
                LineSweep fromStart;
                const LinePlace expected = fromStart.At(text, offset);
                const LinePlace place = lines.At(text, offset);
                ASSERT_EQ(place.line, expected.line)
                    << "sequence " << sequence << ", step " << step << ", offset " << offset;
                ASSERT_EQ(place.lineStart, expected.lineStart)
                    << "sequence " << sequence << ", step " << step << ", offset " << offset;
            }
            const std::size_t position = random() % (text.size() + 1);
            const std::size_t removed = std::min<std::size_t>(random() % 3, text.size() - position);
            std::string inserted;
            for (std::size_t i = random() % 4; i > 0; --i)
                inserted += RandomPiece(random);
            text.replace(position, removed, inserted);
            // Unchanged bytes before and after the edit: replacing "bc" in "abcd" with "\n" leaves
            // 3 bytes and gives {1, 1}.
            change = {position, text.size() - position - inserted.size()};
            if (random() % 10 == 0)
                change = {};
        }
    }
}

TEST(LineIndex, CountsAfterAnEditOnlyWhatItTouched) {
    constexpr std::size_t kStretch = 64;
    std::string text;
    // Each piece has 10 bytes, so the text ends at exactly 6400.
    while (text.size() < 100 * kStretch)
        text += "1234.56+\r\n";
    LineIndex lines(kStretch);
    lines.Edit({}, text.size());
    const LinePlace atEnd = lines.At(text, text.size() - 1);
    EXPECT_EQ(lines.BytesCounted(), text.size() - 1);

    text = "9" + text;
    lines.Edit({0, text.size() - 1}, text.size());
    const LinePlace movedEnd = lines.At(text, text.size() - 1);
    EXPECT_EQ(movedEnd.line, atEnd.line);
    EXPECT_EQ(movedEnd.lineStart, atEnd.lineStart + 1);
    // At most 192 bytes, against 6399 for the first question, so the earlier count must not be
    // carried over.
    EXPECT_LE(lines.BytesCounted(), 3 * kStretch);
}

}  // namespace
}  // namespace zahlbrett::test
