// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/TextAround.h"

#include <algorithm>

#include "engine/Evaluation.h"
#include "engine/Tokenizer.h"

namespace zahlbrett {

namespace {

// Works out from the raw text where a note about a token should point, by scanning back from byte
// offsets until a character class or operator stops the scan. For a reused operand,
// ReusedOperandGap finds where the gap before it starts, and DescribeReusedOperand takes that
// offset to choose the hint and the span. EarliestReusedNote takes the same offset and bounds how
// far left that span can reach. Every `operand` or `at` passed in must be a view into the same
// buffer as `text`, because offsets come from subtracting their data pointers.
bool IsNumberCharacter(char c) { return ClassOf(c) == kNumberClass; }

// The word that ends at `end`.
std::string_view WordBefore(std::string_view text, std::size_t end) {
    std::size_t start = end;
    while (start != 0 && ClassOf(text[start - 1]) == kWordClass)
        --start;
    return text.substr(start, end - start);
}

// Where the number that ends at `end` starts.
std::size_t NumberStart(std::string_view text, std::size_t end) {
    while (end != 0 && IsNumberCharacter(text[end - 1]))
        --end;
    return end;
}

// Whether a word is passed over between an operator and its operand: it names
// no value, and in the pocket mode no function, which works there at once.
bool PassedOver(std::string_view word, bool pocket) {
    const char kind = ClassifyWord(word).kind;
    return kind == kWordClass || (!pocket && kind == kFunctionClass);
}

// Signs new users take for operators: "×", "÷", "·", ":", and those the field
// cannot hold (a Unicode minus), which NoteText tells apart from a thin space.
bool LooksLikeOperator(char c) {
    // The cast matters where char is signed: a byte such as 0xD7 would be negative there and match
    // none of these labels.
    switch (static_cast<unsigned char>(c)) {
    case 0xD7:
    case 0xF7:
    case 0xB7:
    case ':':
    case static_cast<unsigned char>(kUnrepresentable): return true;
    default: return false;
    }
}

// What people put between groups of three digits.
bool SeparatesDigitGroups(char c) {
    return c == ' ' || c == '\xA0' || c == '\'' || c == kUnrepresentable;
}

// Whether `operand` holds a value: a digit or a value name ("(Porto)" holds none).
bool HoldsValue(std::string_view operand) {
    for (std::size_t i = 0; i < operand.size(); ++i) {
        const char kind = ClassOf(operand[i]);
        if (kind == kNumberClass)
            return true;
        if (kind == kWordClass) {
            std::size_t end = i;
            while (end < operand.size() && ClassOf(operand[end]) == kWordClass)
                ++end;
            if (ClassifyWord(operand.substr(i, end - i)).kind == kValueNameClass)
                return true;
            // The loop's own increment then lands on `end`, so the character after the word is
            // still looked at and the word's tail is not classified as a word of its own.
            i = end - 1;
        }
    }
    return false;
}

// Digits in a group of three after a blank: the number has three digits
// before its point, the one before it up to three and no point.
bool ContinuesDigitGroups(std::string_view previous, std::string_view gap,
                          std::string_view operand) {
    // The digits before the point, or the whole length without one. "12" and "345.6" give 3 and
    // pass; "12" and "34" give 2 and fail, as does "1234" before "567".
    const std::size_t whole = std::min(operand.find_first_of(".,"), operand.size());
    return whole == 3 && previous.size() <= 3 && previous.find_first_of(".,") == previous.npos &&
           !gap.empty() && std::ranges::all_of(gap, SeparatesDigitGroups);
}

}  // namespace

std::optional<std::size_t> ReusedOperandGap(std::string_view text, std::string_view operand,
                                            bool pocket) {
    // Walks left over what may stand between an operator and its operand, then looks at what
    // stopped it. In "2 3" the operand is at 2 and the walk stops at 1, behind the "2", so 1 is
    // returned. In "2 + 3" it stops behind the "+", which gives no gap. A result of 0 means that
    // nothing but passed-over text comes before.
    std::size_t end = static_cast<std::size_t>(operand.data() - text.data());
    while (end != 0) {
        const char c = text[end - 1];
        const char kind = ClassOf(c);
        if (kind == kWordClass) {
            const std::string_view word = WordBefore(text, end);
            if (!PassedOver(word, pocket))
                break;
            end -= word.size();
        } else if (kind == kOtherClass || kind == kStrayClass || c == '!' ||
                   (pocket && (c == '(' || c == ')' || c == ';'))) {
            --end;
        } else {
            break;
        }
    }
    if (end != 0 && IsBinaryOperator(text[end - 1]))
        return std::nullopt;
    return end;
}

std::size_t EarliestReusedNote(std::string_view text, std::size_t gap) {
    // Numbers and words are crossed as one run because a note may start at the number in front of
    // an "e": for "2e5" with the gap at 2, this gives 0.
    while (gap != 0 &&
           (ClassOf(text[gap - 1]) == kNumberClass || ClassOf(text[gap - 1]) == kWordClass))
        --gap;
    return gap;
}

ReusedOperand DescribeReusedOperand(std::string_view text, std::string_view operand,
                                    std::size_t end) {
    const auto start = static_cast<std::size_t>(operand.data() - text.data());
    const auto from = [&](std::size_t first) {
        return text.substr(first, start + operand.size() - first);
    };
    if (end == 0)
        return {operand};
    const std::string_view gap = text.substr(end, start - end);
    const char before = text[end - 1];
    // `operand` must not be empty: its first and last characters are read here and below.
    const bool isNumber = IsNumberCharacter(operand.front());
    if (before == kEndClass)
        return {operand, ReuseHint::Equals};
    const bool isGroup = operand.back() == ')';
    // Tested before the touching-number case, so "2()" is reported as an empty bracket and not as
    // a product.
    if (isGroup && !HoldsValue(operand))
        return {operand, ReuseHint::EmptyBracket};
    if (IsNumberCharacter(before)) {
        const std::size_t numberStart = NumberStart(text, end);
        if (gap.empty())
            return {from(numberStart), operand == "e" ? ReuseHint::PowerOfTen : ReuseHint::Product};
        // An "E" passed over as a word lies inside the gap: "2E5" has its gap at 1, and the note
        // spans all of it.
        if (gap == "E" && isNumber)
            return {from(numberStart), ReuseHint::PowerOfTen};
        // Has to come before the search for lookalike signs, since kUnrepresentable counts as
        // both: between digit groups it is taken for a separator.
        if (isNumber &&
            ContinuesDigitGroups(text.substr(numberStart, end - numberStart), gap, operand))
            return {from(numberStart), ReuseHint::DigitGroups};
    }
    // Here the "e" ended the gap instead of lying in it. In "2e5" the gap is at 2, the "e" at 1
    // and the number before it at 0, so the note covers "2e5".
    if (gap.empty() && !isGroup && WordBefore(text, end) == "e") {
        const std::size_t wordStart = end - 1;
        if (wordStart != 0 && IsNumberCharacter(text[wordStart - 1]))
            return {from(NumberStart(text, wordStart)), ReuseHint::PowerOfTen};
    }
    // The note starts at the first such sign, not at the number before it.
    if (const auto lookalike = std::ranges::find_if(gap, LooksLikeOperator); lookalike != gap.end())
        return {from(end + static_cast<std::size_t>(lookalike - gap.begin())),
                ReuseHint::SignLookalike};
    const bool newLine = gap.find_first_of("\r\n") != gap.npos;
    return {operand, newLine ? ReuseHint::NewLine : ReuseHint::None};
}

std::string_view RunningValueBefore(std::string_view text, std::string_view at) {
    const auto atStart = static_cast<std::size_t>(at.data() - text.data());
    const auto from = [&](const char* op) {
        return std::string_view(op, static_cast<std::size_t>(at.data() + at.size() - op));
    };
    const std::size_t end = BlanksBefore(text, atStart);
    if (end == 0)
        return {};
    if (IsBinaryOperator(text[end - 1]))
        return from(text.data() + end - 1);
    // Only a plain number or a value name counts as the operand here; after a bracket or a
    // function name the result is empty.
    std::size_t operandStart;
    if (IsNumberCharacter(text[end - 1])) {
        operandStart = NumberStart(text, end);
    } else {
        const std::string_view word = WordBefore(text, end);
        if (word.empty() || ClassifyWord(word).kind != kValueNameClass)
            return {};
        operandStart = end - word.size();
    }
    const char* op = OperatorRightBefore(text, text.data() + operandStart);
    // A sign before the first number is part of what it means.
    if (!op || BlanksBefore(text, static_cast<std::size_t>(op - text.data())) == 0)
        return {};
    return from(op);
}

std::string_view PowerOfPowerBefore(std::string_view text, std::string_view at) {
    const auto second = static_cast<std::size_t>(at.data() - text.data());
    // In "2^3^4" with `at` at 3, the exponent starts at 2, the "^" before it is at 1 and the base
    // starts at 0, giving "2^3^". TermStart stops at a "^" itself because it compares ranks with
    // <=.
    const std::size_t exponent = TermStart(text, second, Rank('^'));
    const std::size_t op = BlanksBefore(text, exponent);
    if (exponent == second || op == 0 || text[op - 1] != '^')
        return {};
    const std::size_t base = TermStart(text, op - 1, Rank('^'));
    return text.substr(base, second + 1 - base);
}

std::size_t TermStart(std::string_view text, std::size_t end, int rank) {
    int depth = 0;
    std::size_t start = end;
    // Read backwards, a ")" opens a nested stretch and its "(" closes it, so operators inside are
    // ignored: in "4*(1+2)" the "+" never ends the term. A "(" met at depth 0 encloses the term
    // and stops the scan.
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
    // The bound `end` keeps a stretch of nothing but blanks from running past it; the result is
    // then `end`, an empty term.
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
        // Other words are skipped whole and the search goes on to the left, through brackets and
        // operators alike.
        if (ClassifyWord(word).kind == kFunctionClass)
            return word;
        end = start;
    }
    return {};
}

}  // namespace zahlbrett
