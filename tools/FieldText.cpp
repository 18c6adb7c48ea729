// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/FieldText.h"

#include <cstdint>
#include <cstring>

#include "app/notes/NoteText.h"
#include "engine/Evaluation.h"

namespace zahlbrett::eval {

namespace {

// Converts UTF-8 into text with one byte for each character, and cuts ranges out of UTF-8 by
// character count. FieldText and Characters both step with NextCharacter, so a position in the
// converted text names the same character in the original; what counts as one character must be
// decided there alone. HasEightBitBytes tells a caller when the conversion can be skipped, since
// bytes below 128 are the same in both forms.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 character at `text[i]` and its code point; 1 and
// the byte itself where no well-formed character starts.
std::size_t NextCharacter(std::string_view text, std::size_t i, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[i]);
    code = lead;
    // 0xC0 and 0xC1 count as single bytes: they could only start overlong forms of ASCII.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
    if (lead < 0x80 || length == 1 || i + length > text.size())
        return 1;
    // The mask keeps the lead's payload bits: for C3 A9 it is 0x1F, leaving 3, and (3 << 6) | 0x29
    // gives 0xE9.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(byte))
            return 1;
        value = (value << 6) | (byte & 0x3F);
    }
    // Stored only once every continuation byte has passed, so the early returns leave the lead
    // byte in `code`.
    code = value;
    return length;
}

}  // namespace

bool HasEightBitBytes(std::string_view text) {
    // Eight bytes at a time: every line is asked.
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + sizeof high <= text.size(); i += sizeof high) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        high |= word;
    }
    for (; i < text.size(); ++i)
        high |= static_cast<unsigned char>(text[i]);
    return (high & 0x8080808080808080u) != 0;
}

std::string FieldText(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = 0;
        i += NextCharacter(utf8, i, code);
        text += code <= 0xFF ? static_cast<char>(code) : kUnrepresentable;
    }
    return text;
}

std::string Characters(std::string_view utf8, std::size_t first, std::size_t count) {
    char32_t code;
    std::size_t i = 0;
    for (std::size_t n = 0; n < first && i < utf8.size(); ++n)
        i += NextCharacter(utf8, i, code);
    std::string characters;
    for (std::size_t n = 0; n < count && i < utf8.size(); ++n) {
        const std::size_t length = NextCharacter(utf8, i, code);
        // A well-formed character from 0x80 up takes at least two bytes, so this is a stray byte.
        if (length == 1 && code >= 0x80)
            characters += Latin1ToUtf8(utf8.substr(i, 1));
        else
            characters += utf8.substr(i, length);
        i += length;
    }
    return characters;
}

}  // namespace zahlbrett::eval
