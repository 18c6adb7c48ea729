// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What zahlbrett-eval needs of the system beyond standard C++: standard
// streams that pass every byte, and for LineReader a buffer that can grow, a
// read, and whether a read would wait. One implementation for POSIX systems,
// one for Windows.

#include <cstddef>

namespace zahlbrett::eval {

// Makes the standard streams pass bytes as they are (Windows' text mode
// writes CR LF for LF and ends the input at a byte 0x1A).
void UseBinaryStandardStreams();

// A buffer of `capacity` bytes holding the first `oldCapacity` bytes of
// `data` (nullptr for a new one); throws std::bad_alloc.
char* GrowBuffer(char* data, std::size_t oldCapacity, std::size_t capacity);
void FreeBuffer(char* data, std::size_t capacity);

// Reads up to `size` bytes: the count, 0 at the end of the input; throws
// std::system_error on a read error.
std::size_t ReadSome(int fd, char* to, std::size_t size);

// True when a read would return at once.
bool InputReady(int fd);

// Whether input text is UTF-8 rather than 8-bit, as the system says.
bool InputIsUtf8();

}  // namespace zahlbrett::eval
