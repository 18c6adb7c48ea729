// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/LinePlaces.h"

#include <algorithm>

namespace zahlbrett {

namespace {

char NextByte(std::string_view text, std::size_t at) { return at < text.size() ? text[at] : 0; }

}  // namespace

LinePlace LineSweep::At(std::string_view text, std::size_t offset) {
    const std::size_t from = position_;
    if (offset <= from)
        return place_;
    // Counted in one sweep that the compiler vectorizes (no branch in the
    // loop, hence the "&" of integers), none beyond the offset: a search per
    // line cost 15 ms for a note at the end of 10 MB of short lines.
    std::size_t feeds = 0;
    std::size_t returns = 0;
    std::size_t pairs = 0;
    std::size_t i = from;
    if (i == 0) {
        feeds += text[0] == '\n';
        returns += text[0] == '\r';
        ++i;
    }
    for (; i < offset; ++i) {
        const unsigned feed = text[i] == '\n';
        const unsigned afterReturn = text[i - 1] == '\r';
        feeds += feed;
        returns += text[i] == '\r';
        pairs += feed & afterReturn;
    }
    if (const std::size_t ends = feeds + returns - pairs; ends > 0) {
        const std::size_t end = from + text.substr(from, offset - from).find_last_of("\r\n");
        place_.lineStart = end + 1;
        if (text[end] == '\r' && NextByte(text, end + 1) == '\n')
            ++place_.lineStart;
        place_.line += ends;
    }
    bytesCounted_ += offset - from;
    position_ = offset;
    return place_;
}

void LineIndex::Edit(TextChange change, std::size_t size) {
    bytesCounted_ = 0;
    asked_ = {};
    const std::size_t first = std::min({change.firstChange, size_, size});
    const std::size_t tail = std::min({change.unchangedTail, size_ - first, size - first});
    const std::size_t oldTailStart = size_ - tail;
    const std::size_t newTailStart = size - tail;
    size_ = size;
    // Each stretch lies before the edit, in the unchanged tail (moved with
    // it), or is dropped; the first kept in the tail gets an uncounted
    // stretch before it, which covers the edit. Written in place: the first
    // stretch kept in the tail comes after one dropped, so the gap fits.
    std::size_t kept = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < stretches_.size(); ++i) {
        const Stretch stretch = stretches_[i];
        if (stretch.end < first) {
            stretches_[kept++] = stretch;
        } else if (start > oldTailStart) {
            const auto moved = [&](std::size_t at) { return at - oldTailStart + newTailStart; };
            const std::size_t keptEnd = kept == 0 ? 0 : stretches_[kept - 1].end;
            if (keptEnd < moved(start))
                stretches_[kept++] = {moved(start), false, 0, kNoLineEnd};
            stretches_[kept++] = {
                moved(stretch.end), stretch.counted, stretch.lineEnds,
                stretch.lineStart == kNoLineEnd ? kNoLineEnd : moved(stretch.lineStart)};
        }
        start = stretch.end;
    }
    stretches_.resize(kept);
}

void LineIndex::Count(std::string_view text, std::size_t at, std::size_t start) {
    const std::size_t end = std::min(stretches_[at].end, start + stretch_);
    // Line 0 and no line start: the sweep gives the count and the line start
    // of this stretch alone.
    LineSweep sweep(start, {0, kNoLineEnd});
    const LinePlace counted = sweep.At(text, end);
    bytesCounted_ += sweep.BytesCounted();
    if (end < stretches_[at].end)
        stretches_.insert(stretches_.begin() + static_cast<std::ptrdiff_t>(at), Stretch{});
    stretches_[at] = {end, true, counted.line, counted.lineStart};
}

LinePlace LineIndex::At(std::string_view text, std::size_t offset) {
    // Notes close behind the last one asked for: on from its place.
    if (asked_.Position() != 0 && offset >= asked_.Position() &&
        offset - asked_.Position() < stretch_) {
        const std::size_t before = asked_.BytesCounted();
        const LinePlace at = asked_.At(text, offset);
        bytesCounted_ += asked_.BytesCounted() - before;
        return at;
    }
    LinePlace place;
    std::size_t start = 0;
    for (std::size_t i = 0;; ++i) {
        const bool wholeStretchBefore = offset - start >= stretch_;
        if (i == stretches_.size()) {
            if (!wholeStretchBefore)
                break;
            stretches_.push_back({start + stretch_, false, 0, kNoLineEnd});
        }
        if (stretches_[i].counted ? stretches_[i].end > offset
                                  : stretches_[i].end > offset && !wholeStretchBefore)
            break;
        if (!stretches_[i].counted)
            Count(text, i, start);
        const Stretch& stretch = stretches_[i];
        place.line += stretch.lineEnds;
        if (stretch.lineStart != kNoLineEnd)
            place.lineStart = stretch.lineStart;
        start = stretch.end;
    }
    asked_ = LineSweep(start, place);
    const LinePlace at = asked_.At(text, offset);
    bytesCounted_ += asked_.BytesCounted();
    return at;
}

}  // namespace zahlbrett
