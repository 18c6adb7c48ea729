// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/LineReader.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zahlbrett::eval {

namespace {

// The buffer is mapped memory of its own: growing it remaps the pages instead
// of copying them, and pages that no read reached take no memory. Huge pages
// matter here: a fresh page costs a fault, and on a virtual machine 2560
// faults for 10 MB take longer than evaluating the text.
constexpr std::size_t kInitialCapacity = std::size_t{2} << 20;

// Maps `capacity` bytes, or remaps the `oldCapacity` bytes at `data` to them.
char* MapBuffer(char* data, std::size_t oldCapacity, std::size_t capacity) {
    void* const mapped = data == nullptr ? mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                                                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                         : mremap(data, oldCapacity, capacity, MREMAP_MAYMOVE);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    // Only a hint: without huge pages the buffer still works.
    madvise(mapped, capacity, MADV_HUGEPAGE);
    return static_cast<char*>(mapped);
}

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
        munmap(data_, capacity_);
}

std::optional<std::span<char>> LineReader::Next() {
    for (;;) {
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
        scanned_ += unscanned;
        if (!Fill()) {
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
    if (begin_ > 0) {
        std::memmove(data_, data_ + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == capacity_) {
        const std::size_t capacity = capacity_ == 0 ? kInitialCapacity : capacity_ * 2;
        data_ = MapBuffer(data_, capacity_, capacity);
        capacity_ = capacity;
    }
    if (beforeWaiting_ && !InputReady())
        beforeWaiting_();
    for (;;) {
        const ssize_t count = read(fd_, data_ + end_, capacity_ - end_);
        if (count > 0) {
            end_ += count;
            return true;
        }
        if (count == 0) {
            atEnd_ = true;
            return false;
        }
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot read standard input");
    }
}

bool LineReader::InputReady() const {
    pollfd input{.fd = fd_, .events = POLLIN, .revents = 0};
    // An error or a hang-up also means the read returns at once.
    return poll(&input, 1, 0) > 0;
}

}  // namespace zahlbrett::eval
