// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "numeric/Extended.h"
#include "numeric/Functions.h"

namespace zahlbrett {

class LineIndex;

// What a pass says beside its outcome: why it shows "Error" or "Fehler", and
// where it read the text otherwise than written or left a part of it out.
// Which of them can arise depends on the mode.
enum class NoteKind : std::uint8_t {
    // The first cause of "Error".
    DivisionByZero,           // at the divisor, or at the token that completed a deferred "/"
    FactorialBelowOne,        // at the "!"
    FactorialWithoutOperand,  // at the "!"
    FunctionFailed,           // at the function's name; `function` and `argument`
    TooDeep,                  // mathematical: the token that needed a level above 99
    // "Fehler".
    UnmatchedParenthesis,  // mathematical: a ")" with no "(" open
    // Read otherwise than written.
    SecondDecimalPoint,      // the number token: read up to its second point, as a whole number
    PointBeforeThreeDigits,  // the number token, such as "3.500" while the mark is ","
    PrecedenceEnded,         // mathematical: the words and characters after an operand that kept
                             // a tighter operator from deferring `operators[0]`, `operators[1]`
    OperatorReplaced,        // from the operator replaced (`operators[0]`) to the one replacing it
    OperatorWithoutOperand,  // the operator: what follows it ends its term
    FunctionNotApplied,      // mathematical: the name; no ")" applies it
    FunctionBeforeValue,     // pocket: the name, read before any value: it works on 0
    OneArgument,             // max or min at its name: compared with `argument`
    // No effect.
    UnknownWord,
    OtherCharacter,       // neither a blank, a tab nor a line break
    Percent,              // a "%"
    UnusedOperand,        // no operator waits for it: the operand token, or the ")" of a group
    UnusedArguments,      // mathematical: the first ";" whose argument counts for nothing;
                          // `function` if one applies
    OpenAtEnd,            // mathematical: from where the part left out begins to the outermost
                          // "(" or ";" still open at the end
    IgnoredInPocketMode,  // pocket: "(", ")", ";" and a typed "="
};

// What a note tells its reader: why the outcome is "Error" or "Fehler", that
// the value is not the one the text seems to say, or only that something
// harmless was skipped. The window shows the last two as two levels of its mark.
enum class NoteWeight : std::uint8_t { Cause, ChangesValue, Skip };

constexpr NoteWeight WeightOf(NoteKind kind) {
    switch (kind) {
    case NoteKind::DivisionByZero:
    case NoteKind::FactorialBelowOne:
    case NoteKind::FactorialWithoutOperand:
    case NoteKind::FunctionFailed:
    case NoteKind::TooDeep:
    case NoteKind::UnmatchedParenthesis:
        return NoteWeight::Cause;
    case NoteKind::SecondDecimalPoint:
    case NoteKind::PointBeforeThreeDigits:
    case NoteKind::PrecedenceEnded:
    case NoteKind::OperatorReplaced:
    case NoteKind::OperatorWithoutOperand:
    case NoteKind::FunctionNotApplied:
    case NoteKind::FunctionBeforeValue:
    case NoteKind::OneArgument:
    case NoteKind::Percent:
    case NoteKind::UnusedOperand:
    case NoteKind::UnusedArguments:
    case NoteKind::OpenAtEnd:
        return NoteWeight::ChangesValue;
    case NoteKind::UnknownWord:
    case NoteKind::OtherCharacter:
    case NoteKind::IgnoredInPocketMode:
        return NoteWeight::Skip;
    }
    return NoteWeight::Skip;
}

// Whether a note says why the outcome is "Error" or "Fehler".
constexpr bool IsCause(NoteKind kind) { return WeightOf(kind) == NoteWeight::Cause; }

// One note: its kind and the characters it is about, by their place in the
// pass text (bytes) and in the field (1-based line and column).
struct Note {
    NoteKind kind;
    bool hasFunction;
    FunctionId function;
    std::uint32_t length;
    std::size_t offset;
    std::size_t line;
    std::size_t column;
    Extended argument;  // of a failed function, the second operand of max or min
    std::array<char, 2> operators = {};
};

// The first few notes and how many more there were: the causes of "Error"
// and "Fehler" first (a ")" that ends the pass before the error it follows),
// then the others in text order. Kept without allocation: the pass carries
// it, and a checkpoint keeps it.
class PassNotes {
public:
    static constexpr std::size_t kKept = 4;

    // Only the count is set: the notes are written as they come. A copy
    // takes the kept notes only, so copying an outcome with none costs
    // next to nothing.
    PassNotes() {}
    // Noexcept, so that a vector of checkpoints moves them on growing
    // rather than copying their chains.
    PassNotes(const PassNotes& other) noexcept { *this = other; }
    PassNotes& operator=(const PassNotes& other) noexcept {
        keptCount_ = other.keptCount_;
        causeCount_ = other.causeCount_;
        more_ = other.more_;
        std::copy_n(other.kept_.begin(), keptCount_, kept_.begin());
        return *this;
    }

    std::span<const Note> Kept() const { return {kept_.data(), keptCount_}; }
    std::size_t Total() const { return keptCount_ + more_; }
    bool Empty() const { return Total() == 0; }

    // Keeps `note` if it is a cause or among the first others in text order.
    void Add(const Note& note);

    // Counts a note at `offset` that is no cause if it would not be kept,
    // without making it: most notes of a long text come after the kept ones.
    // (A pass has two causes at most, so the last kept is no cause.)
    bool CountIfBeyondKept(std::size_t offset) {
        if (keptCount_ < kKept || offset < kept_.back().offset)
            return false;
        ++more_;
        return true;
    }

    // Adds the notes of a later stretch of the text, as if they were made
    // here: each lies after every note here, but for one placed before the
    // token that found it, and its causes were found after these, in the
    // reverse of their order in `later`.
    void AddLater(const PassNotes& later) {
        for (std::size_t i = later.causeCount_; i > 0; --i)
            Add(later.kept_[i - 1]);
        for (const Note& note : later.Kept().subspan(later.causeCount_))
            Add(note);
        more_ += later.more_;
    }

    // Moves the kept notes' places: `move(offset)` gives the new offset.
    template <class Move>
    void MovePlaces(Move move) {
        for (Note& note : std::span<Note>(kept_.data(), keptCount_))
            note.offset = move(note.offset);
    }

    // Sets line and column of the kept notes in `text`, the pass text,
    // counting the lines from the start or, where given, by `lines`.
    void Place(std::string_view text, LineIndex* lines = nullptr);

    friend bool operator==(const PassNotes& x, const PassNotes& y);

private:
    std::array<Note, kKept> kept_;
    std::uint8_t keptCount_ = 0;
    // The causes lead kept_, the last found first.
    std::uint8_t causeCount_ = 0;
    std::size_t more_ = 0;
};

}  // namespace zahlbrett
