// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/EightBitText.h"

namespace zahlbrett {

// Converts between UTF-16 text and Latin-1 bytes; the way back keeps CR LF as two characters and
// restores no paragraph separator.
void AppendEightBit(QStringView text, std::string& out) {
    out.reserve(out.size() + text.size());
    for (const QChar ch : text) {
        // Tested before the range check: the separator is U+2029, above 0xFF, and would otherwise
        // come out as kUnrepresentable.
        if (ch == QChar::ParagraphSeparator)
            out += "\r\n";
        else if (ch.unicode() <= 0xFF)
            out += static_cast<char>(ch.unicode());
        else
            out += kUnrepresentable;
    }
}

std::string ToEightBit(QStringView text) {
    std::string out;
    AppendEightBit(text, out);
    return out;
}

QString FromEightBit(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zahlbrett
