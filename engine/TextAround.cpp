// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/TextAround.h"

#include "engine/Tokenizer.h"

namespace zahlbrett {

std::size_t TermStart(std::string_view text, std::size_t end, int rank) {
    int depth = 0;
    std::size_t start = end;
    for (; start != 0; --start) {
        const char c = text[start - 1];
        if (c == ')') {
            ++depth;
        } else if (c == '(') {
            if (depth == 0)
                break;
            --depth;
        } else if (depth == 0 &&
                   (c == ';' || c == '=' || (IsBinaryOperator(c) && Rank(c) <= rank))) {
            break;
        }
    }
    while (start < end && ClassOf(text[start]) == kOtherClass)
        ++start;
    return start;
}

std::string_view LastFunctionName(std::string_view text, std::size_t end) {
    while (end != 0) {
        if (ClassOf(text[end - 1]) != kWordClass) {
            --end;
            continue;
        }
        std::size_t start = end;
        while (start != 0 && ClassOf(text[start - 1]) == kWordClass)
            --start;
        const std::string_view word = text.substr(start, end - start);
        if (ClassifyWord(word).kind == kFunctionClass)
            return word;
        end = start;
    }
    return {};
}

}  // namespace zahlbrett
