// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/LineReader.h"

#include <cstring>
#include <utility>

#include "tools/SystemIo.h"

namespace zahlbrett::eval {

namespace {

// 2 MiB: one huge page, where the POSIX buffer gets them (SystemIoPosix.cpp).
constexpr std::size_t kInitialCapacity = std::size_t{2} << 20;

// Drops one CR at most: "a\r\r" becomes "a\r". The length test keeps an empty line from reading
// before its start.
std::span<char> WithoutTrailingCr(char* text, std::size_t length) {
    if (length > 0 && text[length - 1] == '\r')
        --length;
    return {text, length};
}

}  // namespace

LineReader::LineReader(int fd, std::function<void()> beforeWaiting)
    : fd_(fd), beforeWaiting_(std::move(beforeWaiting)) {}

LineReader::~LineReader() {
    if (data_ != nullptr)
        FreeBuffer(data_, capacity_);
}

std::optional<std::span<char>> LineReader::Next() {
    for (;;) {
        // Bytes searched in earlier rounds are skipped, so a line that arrives in many reads is
        // not searched from its start each time.
        const std::size_t unscanned = end_ - begin_ - scanned_;
        char* const from = data_ + begin_ + scanned_;
        char* const lf =
            unscanned > 0 ? static_cast<char*>(std::memchr(from, '\n', unscanned)) : nullptr;
        if (lf != nullptr) {
            char* const line = data_ + begin_;
            begin_ = lf + 1 - data_;
            scanned_ = 0;
            return WithoutTrailingCr(line, lf - line);
        }
        // Counted from begin_, so it still holds after Fill moves the rest to the front.
        scanned_ += unscanned;
        if (!Fill()) {
            // Nothing is left when the input was empty or ended with an LF, so "a\n" gives one
            // line, not two.
            if (begin_ == end_)
                return std::nullopt;
            // The last line has no LF.
            char* const line = data_ + begin_;
            const std::size_t length = end_ - begin_;
            begin_ = end_;
            scanned_ = 0;
            return WithoutTrailingCr(line, length);
        }
    }
}

bool LineReader::Fill() {
    if (atEnd_)
        return false;
    // Comes before the capacity test, so the buffer grows only when the unread rest alone fills
    // it. This move is what ends the validity of the last returned line.
    if (begin_ > 0) {
        std::memmove(data_, data_ + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // Also guarantees room for the read: with a size of 0, its count of 0 would pass for the end
    // of the input.
    if (end_ == capacity_) {
        const std::size_t capacity = capacity_ == 0 ? kInitialCapacity : capacity_ * 2;
        data_ = GrowBuffer(data_, capacity_, capacity);
        capacity_ = capacity;
    }
    if (beforeWaiting_ && !InputReady(fd_))
        beforeWaiting_();
    const std::size_t count = ReadSome(fd_, data_ + end_, capacity_ - end_);
    if (count == 0) {
        // Remembered so that later calls do not read the descriptor again.
        atEnd_ = true;
        return false;
    }
    end_ += count;
    return true;
}

}  // namespace zahlbrett::eval
