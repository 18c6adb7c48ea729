// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/CharClass.h"
#include "engine/Notes.h"

// The text around a token, as the notes need it: the token before it, where
// a term starts, which function name came last. The modes keep no places of
// their own for these, so the notes cost nothing until they are made; all but
// the inline ones run only where a note is made.

namespace zahlbrett {

// `end` moved back over blanks, tabs and line breaks.
inline std::size_t BlanksBefore(std::string_view text, std::size_t end) {
    while (end != 0 && ClassOf(text[end - 1]) == kOtherClass)
        --end;
    return end;
}

// The binary operator ("+", "-", "*", "/", "^") that the token at `at` comes
// after, with nothing but blanks, line breaks and "!" between them; null if
// there is none.
inline const char* OperatorRightBefore(std::string_view text, const char* at) {
    const char* begin = text.data();
    for (;;) {
        while (at != begin && ClassOf(at[-1]) == kOtherClass)
            --at;
        if (at == begin)
            return nullptr;
        if (at[-1] == '!') {
            --at;
            continue;
        }
        return IsBinaryOperator(at[-1]) ? at - 1 : nullptr;
    }
}

// Where a run of blanks, words and other characters that ends at `end`
// starts. After an operand, the mathematical mode reads past such a run to
// the token behind it (NotePrecedenceEnded): what it decides there holds
// while the run and the byte after it stay as they are.
inline std::size_t WordsAndBlanksBefore(std::string_view text, std::size_t end) {
    while (end != 0) {
        const char c = ClassOf(text[end - 1]);
        if (c != kOtherClass && c != kWordClass && c != kStrayClass)
            break;
        --end;
    }
    return end;
}

// The first character from `at` on that is none of a run of blanks, words
// and other characters; "=" at the end of the text.
inline char AfterWordsAndBlanks(const char* at, const char* end) {
    for (; at != end; ++at) {
        const char c = ClassOf(*at);
        if (c != kOtherClass && c != kWordClass && c != kStrayClass)
            return *at;
    }
    return kEndClass;
}

// Whether the token after `previousEnd` (Tokenizer::PreviousEnd) may follow
// an operator that then has no operand: the character before is one, or a
// "!" that OperatorRightBefore looks past.
inline bool MayFollowOperator(std::string_view text, const char* previousEnd) {
    return previousEnd != text.data() &&
           (IsBinaryOperator(previousEnd[-1]) || previousEnd[-1] == '!');
}

// For an operand at `operand` that a waiting operator takes: where the text
// between it and the token before starts, past blanks, line breaks, "!",
// other characters and words that name no value; none if that token is an
// operator after all, so the operand is not reused. `pocket`: a function
// name there is an operation of its own, not passed over, and brackets and
// ";" are passed over, as the pocket mode passes over them.
std::optional<std::size_t> ReusedOperandGap(std::string_view text, std::string_view operand,
                                            bool pocket);

// The first byte that DescribeReusedOperand's note may start at, for a gap
// from `gap` on: the number or word before the gap.
std::size_t EarliestReusedNote(std::string_view text, std::size_t gap);

// The characters of the note on a reused operand, from where what was
// likely meant starts, and what that was.
struct ReusedOperand {
    std::string_view at;
    ReuseHint hint = ReuseHint::None;
};
ReusedOperand DescribeReusedOperand(std::string_view text, std::string_view operand,
                                    std::size_t gap);

// In the pocket mode, the function or "!" at `at` works on the running
// value: where that is not what the text seems to say, because an operator
// stands right before it or before the operand right before it, the
// characters from that operator to `at`; empty otherwise.
std::string_view RunningValueBefore(std::string_view text, std::string_view at);

// The second "^" at `at` follows a power whose exponent it takes to a power
// in turn: the characters from that power's base to `at`; empty otherwise.
std::string_view PowerOfPowerBefore(std::string_view text, std::string_view at);

// Where the term that ends at `end` starts: behind the nearest operator of a
// rank up to `rank` outside the brackets it holds, or behind a "(", ";" or
// "=" that opened it; blanks left out.
std::size_t TermStart(std::string_view text, std::size_t end, int rank);

// The last function name that ends at or before `end`; empty if none.
std::string_view LastFunctionName(std::string_view text, std::size_t end);

}  // namespace zahlbrett
