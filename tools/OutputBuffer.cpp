// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/OutputBuffer.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace zahlbrett::eval {

namespace {
// A pipe holds 64 KiB; larger writes only wait longer for the reader.
constexpr std::size_t kBlock = std::size_t{64} << 10;
}  // namespace

OutputBuffer::OutputBuffer(int fd) : fd_(fd) { pending_.reserve(2 * kBlock); }

void OutputBuffer::Append(std::string_view text) {
    pending_ += text;
    if (pending_.size() >= kBlock)
        Flush();
}

void OutputBuffer::Flush() {
    std::size_t written = 0;
    while (written < pending_.size()) {
        const ssize_t count = write(fd_, pending_.data() + written, pending_.size() - written);
        if (count >= 0)
            written += count;
        else if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot write standard output");
    }
    pending_.clear();
}

}  // namespace zahlbrett::eval
