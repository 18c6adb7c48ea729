// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "tools/SystemIo.h"

namespace zahlbrett::eval {

void UseBinaryStandardStreams() {
    for (FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
}

// A plain heap buffer: Windows has no remapping, so growing copies it.
char* GrowBuffer(char* data, std::size_t, std::size_t capacity) {
    void* const grown = std::realloc(data, capacity);
    if (grown == nullptr)
        throw std::bad_alloc();
    return static_cast<char*>(grown);
}

void FreeBuffer(char* data, std::size_t) { std::free(data); }

std::size_t ReadSome(int fd, char* to, std::size_t size) {
    const int count = _read(fd, to, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
    if (count < 0)
        throw std::system_error(errno, std::generic_category(), "cannot read standard input");
    return static_cast<std::size_t>(count);
}

bool InputReady(int fd) {
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE)
        return true;
    // A file or a console answers at once (a console's read waits for a line,
    // but a person types it); a pipe only when it holds bytes or is closed.
    if (GetFileType(handle) != FILE_TYPE_PIPE)
        return true;
    DWORD available = 0;
    if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr))
        return true;
    return available > 0;
}

// Text that programs pass through pipes and files on Windows today is UTF-8;
// the console's code page says nothing about it.
bool InputIsUtf8() { return true; }

}  // namespace zahlbrett::eval
