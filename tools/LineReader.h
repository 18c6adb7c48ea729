// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

namespace zahlbrett::eval {

// Reads a file descriptor line by line through one buffer that grows to the
// longest line and is reused for every line, so a line of any length is held
// exactly once.
class LineReader {
public:
    // `beforeWaiting` runs before each read that would wait for more input,
    // so that whoever answers the lines can pass on what it holds.
    explicit LineReader(int fd, std::function<void()> beforeWaiting = {});
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its LF and without a CR just before it. The
    // caller may change it in place; it stays valid until the next call.
    // Empty at the end of the input; throws std::system_error on a read error.
    std::optional<std::span<char>> Next();

private:
    // Moves the unread rest to the front, grows the buffer when it is full,
    // and reads what the descriptor has. False at the end of the input.
    bool Fill();

    int fd_;
    std::function<void()> beforeWaiting_;
    char* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;    // start of the unread rest
    std::size_t scanned_ = 0;  // bytes from begin_ known to hold no LF
    std::size_t end_ = 0;      // end of the bytes read
    bool atEnd_ = false;
};

}  // namespace zahlbrett::eval
