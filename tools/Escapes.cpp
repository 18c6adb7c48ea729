// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/Escapes.h"

#include <cstring>

namespace zahlbrett::eval {

namespace {

// The character that a backslash followed by `c` stands for, or 0 when the
// pair is no escape.
char EscapedCharacter(char c) {
    switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case '\\': return '\\';
    default: return 0;
    }
}

}  // namespace

std::size_t DecodeEscapes(char* text, std::size_t length) {
    char* const end = text + length;
    char* backslash = static_cast<char*>(std::memchr(text, '\\', length));
    if (backslash == nullptr)
        return length;

    // The written part trails the read part, so one buffer serves both;
    // memchr and memmove keep long runs without escapes fast.
    char* out = backslash;
    const char* in = backslash;
    while (in < end) {
        const char* next = static_cast<const char*>(std::memchr(in, '\\', end - in));
        if (next == nullptr)
            next = end;
        const std::size_t run = next - in;
        std::memmove(out, in, run);
        out += run;
        in = next;
        if (in == end)
            break;
        const char decoded = in + 1 < end ? EscapedCharacter(in[1]) : 0;
        if (decoded != 0) {
            *out++ = decoded;
            in += 2;
        } else {
            *out++ = *in++;
        }
    }
    return out - text;
}

}  // namespace zahlbrett::eval
