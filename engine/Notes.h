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
// Which of them can arise depends on the mode; the order here is no order of
// importance (WeightOf).
enum class NoteKind : std::uint8_t {
    // The first cause of "Error".
    DivisionByZero,           // at the divisor, or at the token that completed a deferred "/"
    FactorialBelowOne,        // at the "!"
    FactorialWithoutOperand,  // at the "!"
    FunctionFailed,           // at the function's name; `function` and `argument`
    TooDeep,                  // mathematical: the token that needed a level above 99
    // "Fehler".
    UnmatchedParenthesis,  // mathematical: a ")" with no "(" open
    // Read otherwise than written, or not as a textbook reads it.
    SecondDecimalPoint,      // the number token: read up to its second point, as a whole number
    PointBeforeThreeDigits,  // the number token, such as "3.500" while the mark is ","
    PrecedenceEnded,         // mathematical: the words and characters after an operand that kept
                             // a tighter operator from deferring `operators[0]`, `operators[1]`
    OperatorReplaced,        // from the operator replaced (`operators[0]`) to the one replacing it
    OperatorWithoutOperand,  // the operator: what follows it ends its term
    FunctionNotApplied,      // mathematical: the name; no ")" applies it
    FunctionBeforeValue,     // pocket: the name, read before any value: it works on 0
    OneArgument,             // max or min at its name: compared with `argument`
    OperandReused,  // the operand, with no operator before it, that the waiting `operators[0]`
                    // takes; `operators[1]` the ReuseHint (from the number before where that
                    // is part of what was meant)
    FunctionReach,  // mathematical: from a function's name to the ")" of a later bracket it took
    RunningValue,   // pocket: from the operator before a function or "!" to it: it works on the
                    // running value, not on the number typed just before it
    HyperbolicInAngleUnit,  // the name of a hyperbolic function in degrees or gradians
    PowerFromLeft,          // mathematical: from the base to the second "^" of a power of a power
    FallingFactorial,       // the "!" of a number that is not whole
    AngleResidue,           // sin, cos or tan of a right angle's multiple outside radians, at
                            // the name: a rounding residue in place of 0 or "undefined"
    OutsideDomain,          // acosh below 1, atanh at 1 and beyond: a value, not an error
    // Left out (WeightOf tells which of them change the value).
    UnknownWord,
    OtherCharacter,       // neither a blank, a tab nor a line break
    Percent,              // a "%"
    UnusedOperand,        // no operator waits for it: the operand token, or the ")" of a group
    UnusedArguments,      // mathematical: the first ";" whose argument counts for nothing;
                          // `function` if one applies
    OpenAtEnd,            // mathematical: from where the part left out begins to the outermost
                          // "(" or ";" still open at the end
    IgnoredInPocketMode,  // pocket: "(", ")" and ";"
    EqualsInPocketMode,   // pocket: a typed "="
};

// What kind of text made an operand take the operator still waiting, and so
// what was likely meant: digits grouped by a blank ("1 299,50"), a power of
// ten written with "e" ("1e3"), a typed "=" taken as the end of a sum, an
// empty bracket (worth 0), a product written without "*" ("2pi", "2(3+4)"),
// a sign that is no operator ("×", ":"), or a new line of figures.
enum class ReuseHint : char {
    None = 0,
    DigitGroups = 'g',
    PowerOfTen = 'e',
    Equals = '=',
    EmptyBracket = '0',
    Product = 'x',
    SignLookalike = 'o',
    NewLine = 'n',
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
    case NoteKind::UnmatchedParenthesis: return NoteWeight::Cause;
    case NoteKind::SecondDecimalPoint:
    case NoteKind::PointBeforeThreeDigits:
    case NoteKind::PrecedenceEnded:
    case NoteKind::OperatorReplaced:
    case NoteKind::OperatorWithoutOperand:
    case NoteKind::FunctionNotApplied:
    case NoteKind::FunctionBeforeValue:
    case NoteKind::OneArgument:
    case NoteKind::OperandReused:
    case NoteKind::FunctionReach:
    case NoteKind::RunningValue:
    case NoteKind::HyperbolicInAngleUnit:
    case NoteKind::PowerFromLeft:
    case NoteKind::FallingFactorial:
    case NoteKind::AngleResidue:
    case NoteKind::OutsideDomain:
    case NoteKind::IgnoredInPocketMode:
    case NoteKind::Percent:
    case NoteKind::UnusedOperand:
    case NoteKind::UnusedArguments:
    case NoteKind::OpenAtEnd: return NoteWeight::ChangesValue;
    case NoteKind::UnknownWord:
    case NoteKind::OtherCharacter:
    case NoteKind::EqualsInPocketMode: return NoteWeight::Skip;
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

// The notes of a pass in the order a reader needs them, and how many more
// there were: the causes of "Error" and "Fehler" first (a ")" that ends the
// pass before the error it follows), then the notes that changed the value,
// then the harmless skips, each group in text order. Kept without
// allocation: the pass carries it, and each checkpoint and chain keeps a
// copy.
class PassNotes {
public:
    // More than a reader goes through: a text with more notes is pasted
    // data, whose kept notes show what is wrong with it and whose rest is
    // counted. Each kept note costs sizeof(Note), 64 bytes, in the outcome
    // and in every checkpoint and chain, one of each per 64 KiB of text:
    // 2 KiB there, 3 % of the spacing.
    static constexpr std::size_t kKept = 32;

    // Only the count is set: the notes are written as they come. A copy
    // takes the kept notes only, so copying an outcome with none costs
    // next to nothing.
    PassNotes() {}
    // Noexcept, so that a vector of checkpoints moves them on growing
    // rather than copying their chains.
    PassNotes(const PassNotes& other) noexcept { *this = other; }
    PassNotes& operator=(const PassNotes& other) noexcept {
        countFrom_ = other.countFrom_;
        keptCount_ = other.keptCount_;
        causeCount_ = other.causeCount_;
        more_ = other.more_;
        std::copy_n(other.kept_.begin(), keptCount_, kept_.begin());
        return *this;
    }

    std::span<const Note> Kept() const { return {kept_.data(), keptCount_}; }
    std::size_t Total() const { return keptCount_ + more_; }
    bool Empty() const { return Total() == 0; }

    // Keeps `note` if it is a cause or among the first kKept in the order
    // above, dropping the last kept one if need be.
    void Add(const Note& note);

    // Counts a note of `kind` at `offset` that is no cause if it would not be
    // kept, without making it: most notes of a long text come after the kept
    // ones. (A pass has two causes at most, so the last kept is no cause.)
    bool CountIfBeyondKept(NoteKind kind, std::size_t offset) {
        if (Key(WeightOf(kind), offset) < countFrom_)
            return false;
        ++more_;
        return true;
    }

    // Adds the notes of a later stretch of the text, as if they were made
    // here: the kept ones are those first in the order above whichever way
    // they came, and the causes of `later` were found after these, in the
    // reverse of their order there.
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
        UpdateCountFrom();
    }

    // Sets line and column of the kept notes in `text`, the pass text,
    // counting the lines from the start or, where given, by `lines`.
    void Place(std::string_view text, LineIndex* lines = nullptr);

    friend bool operator==(const PassNotes& x, const PassNotes& y);

private:
    // The place of a note that is no cause in the order of the kept ones,
    // as one number: its weight, then its offset (below 2^56 in any text).
    static std::uint64_t Key(NoteWeight weight, std::size_t offset) {
        return (static_cast<std::uint64_t>(weight) << 56) | offset;
    }
    // Whether a note of `weight` at `offset` that is no cause comes before `kept`.
    static bool Before(NoteWeight weight, std::size_t offset, const Note& kept) {
        return Key(weight, offset) < Key(WeightOf(kept.kind), kept.offset);
    }

    // The key from which a note is only counted: the last kept note's once
    // all are kept, above every key before. One comparison for the many
    // notes of a long text.
    std::uint64_t countFrom_ = UINT64_MAX;
    void UpdateCountFrom() {
        if (keptCount_ == kKept)
            countFrom_ = Key(WeightOf(kept_.back().kind), kept_.back().offset);
    }

    std::array<Note, kKept> kept_;
    std::uint8_t keptCount_ = 0;
    // The causes lead kept_, the last found first.
    std::uint8_t causeCount_ = 0;
    std::size_t more_ = 0;
};

}  // namespace zahlbrett
