// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zahlbrett::eval {

// A UTF-8 text as the window's field holds it: one 8-bit character for each
// character, its Latin-1 code where it has one, kUnrepresentable otherwise;
// a byte that starts no UTF-8 character stays as it is. So a note's line and
// column count characters as the field shows them. Values stay as they are:
// every byte at or above 128 is a character of its own that only ends a
// token.
std::string FieldText(std::string_view utf8);

// Whether `text` needs FieldText: it has a byte at or above 128.
bool HasEightBitBytes(std::string_view text);

// The characters `first` to `first + count` of `utf8`, counted as FieldText
// counts them, in UTF-8: a byte that starts no character as its Latin-1
// character.
std::string Characters(std::string_view utf8, std::size_t first, std::size_t count);

}  // namespace zahlbrett::eval
