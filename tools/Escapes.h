// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace zahlbrett::eval {

// Turns the escapes of one input line into the characters they stand for, in
// place: "\n", "\r", "\t" and "\\" become LF, CR, tab and a backslash; any
// other backslash stays as it is. Returns the decoded length, never more than
// `length`.
std::size_t DecodeEscapes(char* text, std::size_t length);

}  // namespace zahlbrett::eval
