// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/ByteRun.h"
#include "engine/CharClass.h"
#include "engine/Names.h"
#include "engine/NumberToken.h"

namespace zahlbrett {

// One token: its class code and its characters (a view into the text).
struct Token {
    char kind = kEndClass;
    std::string_view text = {};
    std::uint8_t name = 0;     // the FunctionId of an "F", the ValueName of a "V"
    NumberDigits digits = {};  // of an "N"

    FunctionId Function() const { return static_cast<FunctionId>(name); }
    ValueName Value() const { return static_cast<ValueName>(name); }
};

// Classifies a complete word as "F", "V" or "A".
Token ClassifyWord(std::string_view word);

// Cuts the text into tokens one at a time, as they are asked for; the end of
// the text reads as one more "=". Nothing is stored but the position, so a
// pass over megabytes of text needs no memory of its own.
//
// Blanks, tabs and line breaks change no value in either mode, so the
// tokenizer passes over them, also as lookahead. The other characters of
// class "x" come as tokens of their own (kStrayClass), for the notes.
//
// kLooksAhead: whether LookaheadClass is there; a loop without lookahead
// (the pocket mode's) keeps nothing of it. kCountsScans: whether it counts
// its work on blanks (BlankScans, SingleSteps), which only tests ask for.
template <bool kLooksAhead, bool kCountsScans = false>
class BasicTokenizer {
public:
    explicit BasicTokenizer(std::string_view text)
        : next_(text.data()), end_(text.data() + text.size()) {}

    // Resumes at `start`, a Cursor() that an earlier scan of a text that
    // agrees with this one up to there had reached.
    BasicTokenizer(std::string_view text, std::size_t start)
        : next_(text.data() + start), end_(text.data() + text.size()) {}

    // The next token. Words are not looked up, which is a call: every word
    // comes as an "A", for the caller to classify with ClassifyWord.
    Token NextUnclassified() {
        previousEnd_ = next_;
        // After an operand the lookahead has taken the blanks already.
        if (!BlanksTaken())
            SkipOthers();
        if (next_ == end_) {
            finished_ = true;
            // The appended "=", just behind the text.
            return {kEndClass, {end_, 0}};
        }
        const char* start = next_;
        const char kind = ClassOf(*next_++);
        if (kind == kNumberClass) {
            NumberDigits digits;
            next_ = ScanNumber(start, end_, digits);
            return {kind, Span(start), 0, digits};
        }
        if (kind == kWordClass)
            SkipRun(kWordClass);
        return {kind, Span(start)};
    }

    // The class of the token after the one returned last, past the blanks
    // and line breaks before it. A word counts as "A" whatever it names:
    // callers only ask whether it is an operator.
    //
    // The blanks are taken here, not left for NextUnclassified: so the
    // Cursor() after a lookahead is the byte it looked at, and a state saved
    // there depends on no byte beyond it (Checkpoint).
    char LookaheadClass() requires kLooksAhead {
        // Unconditionally: whether a blank follows is as hard to guess as
        // the length of the run.
        SkipOthers();
        lookahead_.blanksTakenTo = next_;
        return next_ == end_ ? kEndClass : ClassOf(*next_);
    }

    // Where the scan for the next token starts.
    const char* Cursor() const { return next_; }

    // Where the token before the one returned last ends, blanks and line
    // breaks between them left out; the start of the text or of the scan
    // when there is none.
    const char* PreviousEnd() const { return previousEnd_; }

    // Goes on at `cursor`, a place at or after Cursor() up to which the
    // caller has read the tokens itself.
    void SkipTo(const char* cursor) { next_ = cursor; }

    // Whether NextUnclassified has returned the "=" that ends the text.
    bool Finished() const { return finished_; }

    // How often it looked for a run of blanks: once per token, whether a
    // lookahead took the run or NextUnclassified did.
    std::size_t BlankScans() const requires kCountsScans { return counts_.blankScans; }
    // How many bytes of words and blanks it stepped over one at a time.
    std::size_t SingleSteps() const requires kCountsScans { return counts_.singleSteps; }

private:
    // Blanks come in runs of any length, so a loop over them would guess
    // its exit wrong half the time; the usual run is skipped in one step.
    void SkipOthers() {
        if constexpr (kCountsScans)
            ++counts_.blankScans;
        // A run longer than the eight goes on eight at a time.
        while (end_ - next_ >= byte_run::kWidth) {
            const int blanks = byte_run::LeadingBlanks(byte_run::Load(next_));
            next_ += blanks;
            if (blanks < byte_run::kWidth)
                break;
        }
        SkipRun(kOtherClass);
    }
    void SkipRun(char kind) {
        while (next_ != end_ && ClassOf(*next_) == kind) {
            ++next_;
            if constexpr (kCountsScans)
                ++counts_.singleSteps;
        }
    }
    bool BlanksTaken() const {
        if constexpr (kLooksAhead)
            return next_ == lookahead_.blanksTakenTo;
        else
            return false;
    }
    std::string_view Span(const char* start) const {
        return {start, static_cast<std::size_t>(next_ - start)};
    }

    const char* next_;
    const char* end_;
    const char* previousEnd_ = next_;
    // Where the last lookahead's run of blanks ended: no blank follows.
    struct Lookahead {
        const char* blanksTakenTo = nullptr;
    };
    struct NoLookahead {};
    [[no_unique_address]] std::conditional_t<kLooksAhead, Lookahead, NoLookahead> lookahead_{};
    struct Counts {
        std::size_t blankScans = 0;
        std::size_t singleSteps = 0;
    };
    struct NoCounts {};
    [[no_unique_address]] std::conditional_t<kCountsScans, Counts, NoCounts> counts_{};
    bool finished_ = false;
};

using Tokenizer = BasicTokenizer<true>;
using TokenizerWithoutLookahead = BasicTokenizer<false>;

}  // namespace zahlbrett
