// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cerrno>
#include <clocale>
#include <new>
#include <string_view>
#include <system_error>

#include <langinfo.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include "tools/SystemIo.h"

namespace zahlbrett::eval {

void UseBinaryStandardStreams() {}

// The buffer is mapped memory of its own: growing it remaps the pages instead
// of copying them, and pages that no read reached take no memory. Huge pages
// matter here: a fresh page costs a fault, and on a virtual machine 2560
// faults for 10 MB take longer than evaluating the text.
char* GrowBuffer(char* data, std::size_t oldCapacity, std::size_t capacity) {
    void* const mapped = data == nullptr ? mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                                                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                         : mremap(data, oldCapacity, capacity, MREMAP_MAYMOVE);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    // Only a hint: without huge pages the buffer still works.
    madvise(mapped, capacity, MADV_HUGEPAGE);
    return static_cast<char*>(mapped);
}

void FreeBuffer(char* data, std::size_t capacity) { munmap(data, capacity); }

std::size_t ReadSome(int fd, char* to, std::size_t size) {
    for (;;) {
        const ssize_t count = read(fd, to, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot read standard input");
    }
}

bool InputReady(int fd) {
    pollfd input{.fd = fd, .events = POLLIN, .revents = 0};
    // An error or a hang-up also means the read returns at once.
    return poll(&input, 1, 0) > 0;
}

// UTF-8 unless the locale names an 8-bit character set, such as ISO-8859-15
// (the C locale names none).
bool InputIsUtf8() {
    std::setlocale(LC_CTYPE, "");
    const std::string_view codeset = nl_langinfo(CODESET);
    return codeset == "UTF-8" || codeset == "ANSI_X3.4-1968";
}

}  // namespace zahlbrett::eval
