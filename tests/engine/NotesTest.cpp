// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pass says beside its outcome, and where: each kind of note in the
// mode where it can arise, and none where the text is taken as written.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Evaluation.h"
#include "tests/engine/PassRunner.h"

namespace zahlbrett::test {
namespace {

struct Place {
    NoteKind kind;
    std::size_t line;
    std::size_t column;

    friend bool operator==(const Place&, const Place&) = default;
};

std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << "kind " << static_cast<int>(place.kind) << " at " << place.line << ":"
               << place.column;
}

std::vector<Place> PlacesOf(const PassNotes& notes) {
    std::vector<Place> places;
    for (const Note& note : notes.Kept())
        places.push_back({note.kind, note.line, note.column});
    return places;
}

struct NotesCase {
    const char* text;
    Mode mode;
    std::vector<Place> notes;
};

// A case of a text in a mode, named by both.
template <class Case>
requires requires(const Case& c) { c.text, c.mode; }
void PrintTo(const Case& c, std::ostream* os) {
    *os << "'" << c.text << "' in " << (c.mode == Mode::Math ? "math" : "pocket") << " mode";
}

using enum NoteKind;
constexpr Mode kMath = Mode::Math;
constexpr Mode kPocket = Mode::Pocket;

const NotesCase kCases[] = {
    // What a new user types, in both modes.
    {"3\xB2", kMath, {{OtherCharacter, 1, 2}}},
    {"3\xB2", kPocket, {{OtherCharacter, 1, 2}}},
    {"PI*2", kMath, {{UnknownWord, 1, 1}}},
    {"PI*2", kPocket, {{UnknownWord, 1, 1}}},
    {"Sin(30)", kMath, {{UnknownWord, 1, 1}}},
    {"Sin(30)",
     kPocket,
     {{IgnoredInPocketMode, 1, 4}, {IgnoredInPocketMode, 1, 7}, {UnknownWord, 1, 1}}},
    {"(2+3", kMath, {{OpenAtEnd, 1, 1}}},
    {"(2+3", kPocket, {{IgnoredInPocketMode, 1, 1}}},
    {"2 3", kMath, {{UnusedOperand, 1, 3}}},
    {"2 3", kPocket, {{UnusedOperand, 1, 3}}},
    {"1e3", kMath, {{UnusedOperand, 1, 2}, {UnusedOperand, 1, 3}}},
    {"1e3", kPocket, {{UnusedOperand, 1, 2}, {UnusedOperand, 1, 3}}},
    {"1.000,5", kMath, {{SecondDecimalPoint, 1, 1}}},
    {"1.000,5", kPocket, {{SecondDecimalPoint, 1, 1}}},
    {"5/0", kMath, {{DivisionByZero, 1, 3}}},
    {"5/0", kPocket, {{DivisionByZero, 1, 3}}},
    {"0!", kMath, {{FactorialBelowOne, 1, 2}}},
    {"0!", kPocket, {{FactorialBelowOne, 1, 2}}},
    {"sqr(-1)", kMath, {{FunctionFailed, 1, 1}}},
    {"sqr(-1)",
     kPocket,
     {{FunctionBeforeValue, 1, 1}, {IgnoredInPocketMode, 1, 4}, {IgnoredInPocketMode, 1, 7}}},
    {"2)", kMath, {{UnmatchedParenthesis, 1, 2}}},
    {"2)", kPocket, {{IgnoredInPocketMode, 1, 2}}},
    // A word ends at a letter beyond ASCII: its pieces are noted one right
    // beside the other, which the shown notes join into the one word.
    {"3 St\xFC"
     "ck",
     kMath,
     {{UnknownWord, 1, 3}, {OtherCharacter, 1, 5}, {UnknownWord, 1, 6}}},
    {"3 St\xFC"
     "ck",
     kPocket,
     {{UnknownWord, 1, 3}, {OtherCharacter, 1, 5}, {UnknownWord, 1, 6}}},
    {"Ma\xDF", kMath, {{UnknownWord, 1, 1}, {OtherCharacter, 1, 3}}},
    {"Ma\xDF", kPocket, {{UnknownWord, 1, 1}, {OtherCharacter, 1, 3}}},
    // Taken as written: nothing to say.
    {"2 +\t3\r\n*4", kMath, {}},
    {"2 +\t3\r\n*4", kPocket, {}},
    {"max(2;3)+sin(30)", kMath, {}},
    {"-1 sqr", kPocket, {{FunctionFailed, 1, 4}}},
    // Only the first cause of an error.
    {"1/0+2/0+0!", kMath, {{DivisionByZero, 1, 3}}},
    {"!+1/0", kPocket, {{FactorialWithoutOperand, 1, 1}}},
    {"(!)", kMath, {{FactorialWithoutOperand, 1, 2}}},
    // A division by zero at its divisor, also where it completes later, and
    // a group as a divisor where it starts.
    {"1+2/0^2;", kMath, {{DivisionByZero, 1, 5}, {OpenAtEnd, 1, 8}}},
    {"1/0^2", kMath, {{DivisionByZero, 1, 3}}},
    // Found at the end of the text, behind an operator without its operand.
    {"1/(-0^)^(3)!1!+",
     kMath,
     {{DivisionByZero, 1, 3},
      {OperatorWithoutOperand, 1, 6},
      {OperandReused, 1, 13},
      {OperatorWithoutOperand, 1, 15}}},
    {"1/ 0^(1+1) *3", kMath, {{DivisionByZero, 1, 4}}},
    {"1/(1-1)", kMath, {{DivisionByZero, 1, 3}}},
    {"1/sin(0)", kMath, {{DivisionByZero, 1, 3}}},
    // Arguments that count for nothing, at their ";".
    {"max(1;2;3)", kMath, {{UnusedArguments, 1, 8}}},
    {"sin(30;60)", kMath, {{UnusedArguments, 1, 7}}},
    {"(2;3)", kMath, {{UnusedArguments, 1, 3}}},
    {"2;3)", kMath, {{UnusedArguments, 1, 2}}},
    {"2;3", kMath, {{OpenAtEnd, 1, 2}}},
    {"2;3", kPocket, {{IgnoredInPocketMode, 1, 2}, {UnusedOperand, 1, 3}}},
    {"2+3=4", kPocket, {{OperandReused, 1, 5}, {EqualsInPocketMode, 1, 4}}},
    {"2+3=4", kMath, {{OperandReused, 1, 5}}},
    // The outermost open bracket, though deeper levels opened after it.
    {"1+(2*(3", kMath, {{OpenAtEnd, 1, 3}}},
    {"(1+2)(3+4)", kMath, {{UnusedOperand, 1, 6}}},
    {"2 sin(30)", kMath, {{UnusedOperand, 1, 3}}},
    // Lines and columns of the field.
    {"7\r\n\r\n 2%", kMath, {{UnusedOperand, 3, 2}, {Percent, 3, 3}}},
    {"\r\n\r\n  x", kPocket, {{UnknownWord, 3, 3}}},
    {"1\r2\n\r3", kMath, {{UnusedOperand, 2, 1}, {UnusedOperand, 4, 1}}},
    // A number too long to be read on the fast way.
    {"12345678901234567890.5.5", kMath, {{SecondDecimalPoint, 1, 1}}},
    {"12345678901234567890.5", kMath, {}},
    // A word or character after an operand that kept a tighter operator
    // from deferring the waiting one; where there is none, it is skipped.
    {"2+3abc*4", kMath, {{PrecedenceEnded, 1, 4}}},
    {"2+3 % \xA0 *4", kMath, {{PrecedenceEnded, 1, 5}}},
    {"2^3abc!", kMath, {{PrecedenceEnded, 1, 4}}},
    {"2+3abc*4", kPocket, {{UnknownWord, 1, 4}}},
    {"2+3abc+4", kMath, {{UnknownWord, 1, 4}}},
    {"2*3abc*4", kMath, {{UnknownWord, 1, 4}}},
    {"3abc*4", kMath, {{UnknownWord, 1, 2}}},
    {"2+3sin*4", kMath, {{FunctionNotApplied, 1, 4}}},
    // An operator replaced by the next.
    {"2*-3", kMath, {{OperatorReplaced, 1, 2}}},
    {"2*-3", kPocket, {{OperatorReplaced, 1, 2}}},
    {"2^ \r\n-2", kMath, {{OperatorReplaced, 1, 2}}},
    {"-5+(-3)", kMath, {}},
    {"-5+(-3)", kPocket, {{IgnoredInPocketMode, 1, 4}, {IgnoredInPocketMode, 1, 7}}},
    // An operator whose term ends before it had an operand.
    {"5-", kMath, {{OperatorWithoutOperand, 1, 2}}},
    {"5- ", kPocket, {{OperatorWithoutOperand, 1, 2}}},
    {"2+!", kMath, {{OperatorWithoutOperand, 1, 2}}},
    {"2+!", kPocket, {{RunningValue, 1, 2}, {OperatorWithoutOperand, 1, 2}}},
    {"(2+)*3", kMath, {{OperatorWithoutOperand, 1, 3}}},
    {"max(2+;3)", kMath, {{OperatorWithoutOperand, 1, 6}}},
    {"2+!3", kMath, {}},
    // A function that does nothing.
    {"sin(30)",
     kPocket,
     {{FunctionBeforeValue, 1, 1}, {IgnoredInPocketMode, 1, 4}, {IgnoredInPocketMode, 1, 7}}},
    {"30 sin", kPocket, {}},
    {"sin30", kMath, {{FunctionNotApplied, 1, 1}}},
    {"sin cos(0)", kMath, {{FunctionNotApplied, 1, 1}}},
    {"sin 2+3*(4)", kMath, {{FunctionNotApplied, 1, 1}}},
    {"sin 2*(30)", kMath, {{FunctionReach, 1, 1}}},
    // max and min with one argument.
    {"max(2)", kMath, {{OneArgument, 1, 1}}},
    {"1+min (2+3*4)", kMath, {{OneArgument, 1, 3}}},
    {"3 max", kPocket, {{OneArgument, 1, 3}}},
    // What an open bracket leaves out, from where it starts.
    {"2+3*(4", kMath, {{OpenAtEnd, 1, 3}}},
    {"2-3*4^(5", kMath, {{OpenAtEnd, 1, 3}}},
    {"2*(1+1)+3*(4", kMath, {{OpenAtEnd, 1, 9}}},
    {"19%", kMath, {{Percent, 1, 3}}},
    {"19%", kPocket, {{Percent, 1, 3}}},
};

class Notes : public testing::TestWithParam<NotesCase> {};

TEST_P(Notes, SayWhatThePassLeftOutAndWhere) {
    const NotesCase& c = GetParam();
    const PassOutcome outcome = EvaluatePass(c.text, c.mode, {});
    EXPECT_EQ(PlacesOf(outcome.notes), c.notes);
    EXPECT_EQ(outcome.notes.Total(), c.notes.size());
}

INSTANTIATE_TEST_SUITE_P(Texts, Notes, testing::ValuesIn(kCases));

TEST(Notes, FailedFunctionKeepsItsNameAndArgument) {
    const PassOutcome outcome = EvaluatePass("2+ln(0-3)", Mode::Math, {});
    ASSERT_EQ(outcome.notes.Total(), 1u);
    const Note& note = outcome.notes.Kept()[0];
    EXPECT_TRUE(note.hasFunction);
    EXPECT_EQ(note.function, FunctionId::Ln);
    EXPECT_EQ(note.argument, -3);
    EXPECT_EQ(note.length, 2u);
}

TEST(Notes, KeepTheFirstInTextOrderAndCountTheRest) {
    // The open "(" is found last but comes first, as it changed the value.
    const PassOutcome outcome =
        EvaluatePass(Repeat("(", 1).append(Repeat("&", 40)), Mode::Math, {});
    const std::vector<Place> places = PlacesOf(outcome.notes);
    ASSERT_EQ(places.size(), PassNotes::kKept);
    EXPECT_EQ(places.front(), (Place{OpenAtEnd, 1, 1}));
    EXPECT_EQ(places.back(), (Place{OtherCharacter, 1, PassNotes::kKept}));
    EXPECT_EQ(outcome.notes.Total(), 41u);
}

// A note that changed the value is kept before any number of harmless skips.
TEST(Notes, KeepWhatChangedTheValueBeforeTheSkips) {
    for (const Mode mode : {kMath, kPocket}) {
        const PassOutcome outcome = EvaluatePass(Repeat("EUR ", 100).append("2+3 4 EUR"), mode, {});
        ASSERT_FALSE(outcome.notes.Empty());
        EXPECT_EQ(PlacesOf(outcome.notes).front(), (Place{OperandReused, 1, 405}));
        EXPECT_EQ(outcome.notes.Total(), 102u);
    }
}

// The cause of "Error" and the ")" of "Fehler" come first, however many
// notes lie before them.
struct CauseCase {
    const char* text;
    Mode mode;
    std::vector<Place> kept;
    std::size_t total;
};

void PrintTo(const CauseCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }

class CauseFirst : public testing::TestWithParam<CauseCase> {};

TEST_P(CauseFirst, ThenTheOthersInTextOrder) {
    const CauseCase& c = GetParam();
    const PassOutcome outcome = EvaluatePass(c.text, c.mode, {});
    EXPECT_EQ(PlacesOf(outcome.notes), c.kept);
    EXPECT_EQ(outcome.notes.Total(), c.total);
}

const CauseCase kCauses[] = {
    {"A B C D 2)",
     kMath,
     {{UnmatchedParenthesis, 1, 10},
      {UnknownWord, 1, 1},
      {UnknownWord, 1, 3},
      {UnknownWord, 1, 5},
      {UnknownWord, 1, 7}},
     5},
    {"A B C D 1/0",
     kMath,
     {{DivisionByZero, 1, 11},
      {UnknownWord, 1, 1},
      {UnknownWord, 1, 3},
      {UnknownWord, 1, 5},
      {UnknownWord, 1, 7}},
     5},
    {"x 1/0 y)",
     kMath,
     {{UnmatchedParenthesis, 1, 8},
      {DivisionByZero, 1, 5},
      {UnknownWord, 1, 1},
      {UnknownWord, 1, 7}},
     4},
    {"sin(30)+cos(0)/0",
     kPocket,
     {{DivisionByZero, 1, 16},
      {FunctionBeforeValue, 1, 1},
      {IgnoredInPocketMode, 1, 4},
      {IgnoredInPocketMode, 1, 7},
      {RunningValue, 1, 8},
      {IgnoredInPocketMode, 1, 12},
      {OperandReused, 1, 13},
      {IgnoredInPocketMode, 1, 14}},
     8},
};
INSTANTIATE_TEST_SUITE_P(Texts, CauseFirst, testing::ValuesIn(kCauses));

// "3.500" reads as 3.5: said where the decimal mark is ",", and a "." there
// is likely meant to group thousands.
TEST(Notes, PointBeforeThreeDigitsWhereTheMarkIsAComma) {
    PassInputs comma;
    comma.decimalMark = ',';
    for (const char* text : {"3.500*12", "1+12.345"})
        EXPECT_EQ(EvaluatePass(text, Mode::Math, comma).notes.Kept().front().kind,
                  PointBeforeThreeDigits)
            << text;
    for (const char* text : {"3,500", ".500", "3.5000", "3.50"})
        EXPECT_TRUE(EvaluatePass(text, Mode::Pocket, comma).notes.Empty()) << text;
    EXPECT_TRUE(EvaluatePass("3.500", Mode::Math, {}).notes.Empty());
}

// An operand with no operator before it that the waiting operator takes: at
// what was likely meant, with that operator and the hint, in both modes.
struct ReuseCase {
    const char* text;
    Mode mode;
    std::size_t column;
    std::size_t length;
    char waiting;
    ReuseHint hint;
};

class ReusedOperand : public testing::TestWithParam<ReuseCase> {};

TEST_P(ReusedOperand, NamesTheWaitingOperatorAndWhatWasMeant) {
    const ReuseCase& c = GetParam();
    const PassOutcome outcome = EvaluatePass(c.text, c.mode, {});
    const auto notes = outcome.notes.Kept();
    const auto reused = std::ranges::find(notes, OperandReused, &Note::kind);
    ASSERT_NE(reused, notes.end());
    EXPECT_EQ(reused->column, c.column);
    EXPECT_EQ(reused->length, c.length);
    EXPECT_EQ(reused->operators[0], c.waiting);
    EXPECT_EQ(static_cast<ReuseHint>(reused->operators[1]), c.hint);
}

const ReuseCase kReuses[] = {
    {"2+3 4", kMath, 5, 1, '+', ReuseHint::None},
    {"2+3 4", kPocket, 5, 1, '+', ReuseHint::None},
    {"100 + 1 299,50", kMath, 7, 8, '+', ReuseHint::DigitGroups},
    {"100 + 1\xA0"
     "299,50",
     kPocket, 7, 8, '+', ReuseHint::DigitGroups},
    {"100 + 1'299.50", kMath, 7, 8, '+', ReuseHint::DigitGroups},
    {"47,08 * 2\r\n90,31", kMath, 1, 5, '*', ReuseHint::NewLine},
    {"47,08 * 2\n90,31", kPocket, 1, 5, '*', ReuseHint::NewLine},
    {"2+1e3", kMath, 3, 2, '+', ReuseHint::PowerOfTen},
    {"5*1e-3", kPocket, 3, 2, '*', ReuseHint::PowerOfTen},
    {"2+1E3", kMath, 3, 3, '+', ReuseHint::PowerOfTen},
    {"2+3=5", kMath, 5, 1, '+', ReuseHint::Equals},
    {"5 * 2 =\r\n10", kPocket, 1, 2, '*', ReuseHint::Equals},
    {"1+2(3+4)", kMath, 3, 6, '+', ReuseHint::Product},
    {"1+2pi", kMath, 3, 3, '+', ReuseHint::Product},
    {"1+3a", kPocket, 3, 2, '+', ReuseHint::Product},
    {"10 * 5 (Porto)", kMath, 8, 7, '*', ReuseHint::EmptyBracket},
    {"2+3\xD7"
     "4",
     kMath, 4, 2, '+', ReuseHint::SignLookalike},
    {"4+10:2", kPocket, 5, 2, '+', ReuseHint::SignLookalike},
    {"(1+2)+(4 5)", kMath, 10, 1, '+', ReuseHint::None},
    {"2+3!4", kPocket, 5, 1, '+', ReuseHint::None},
};
INSTANTIATE_TEST_SUITE_P(Texts, ReusedOperand, testing::ValuesIn(kReuses));

// What is taken as written needs no note about a reused operand. (In the
// pocket mode a function between works at once: "2 * sin 30" reuses "*".)
TEST(Notes, NoReuseRightAfterAnOperator) {
    // The outcome is held by name: a loop over a temporary's notes would read
    // them after the outcome is gone.
    const auto expectNoReuse = [](const char* text, Mode mode) {
        const PassOutcome outcome = EvaluatePass(text, mode, {});
        for (const Note& note : outcome.notes.Kept())
            EXPECT_NE(note.kind, OperandReused) << text;
    };
    for (const Mode mode : {kMath, kPocket})
        for (const char* text : {"2 + 3", "2+!3", "2+ abc 3", "2+\r\n3", "2*(3)", "2+ \xA4 3"})
            expectNoReuse(text, mode);
    expectNoReuse("2 * sin(30)", kMath);
}

// The notes that say where the textbook reads otherwise, and what was left
// unsaid before: the function's reach, the running value, powers from the
// left, hyperbolic functions outside radians; and no noise where the value is
// what was meant.
struct SurpriseCase {
    const char* text;
    Mode mode;
    AngleUnit unit;
    std::vector<Place> notes;
};

class Surprises : public testing::TestWithParam<SurpriseCase> {};

TEST_P(Surprises, AreNamed) {
    const SurpriseCase& c = GetParam();
    PassInputs inputs;
    inputs.unit = c.unit;
    EXPECT_EQ(PlacesOf(EvaluatePass(c.text, c.mode, inputs).notes), c.notes);
}

constexpr AngleUnit kDeg = AngleUnit::Degrees;
constexpr AngleUnit kRad = AngleUnit::Radians;

const SurpriseCase kSurprises[] = {
    {"sqr 16*(2+2)", kMath, kDeg, {{FunctionReach, 1, 1}}},
    {"sin 30*(1+1)", kMath, kDeg, {{FunctionReach, 1, 1}}},
    {"sqr(16)*(2+2)", kMath, kDeg, {}},
    {"2+16 sqr", kPocket, kDeg, {{RunningValue, 1, 2}}},
    {"2*3!", kPocket, kDeg, {{RunningValue, 1, 2}}},
    {"18-sqr 144", kPocket, kDeg, {{RunningValue, 1, 3}, {OperandReused, 1, 8}}},
    {"16 sqr", kPocket, kDeg, {}},
    {"-4 abs", kPocket, kDeg, {}},
    {"2*3!", kMath, kDeg, {}},
    {"2^3^2", kMath, kDeg, {{PowerFromLeft, 1, 1}}},
    {"1+2^(3)^2", kMath, kDeg, {{PowerFromLeft, 1, 3}}},
    {"2^3!^2", kMath, kDeg, {{PowerFromLeft, 1, 1}}},
    {"(2^3)^2", kMath, kDeg, {}},
    {"2^3*2^2", kMath, kDeg, {}},
    {"sinh(1)", kMath, kDeg, {{HyperbolicInAngleUnit, 1, 1}}},
    {"sinh(1)", kMath, kRad, {}},
    {"1 atanh",
     kPocket,
     AngleUnit::Gradians,
     {{FunctionFailed, 1, 3}, {HyperbolicInAngleUnit, 1, 3}}},
    {"2,5!", kMath, kDeg, {{FallingFactorial, 1, 4}}},
    {"2,5!", kPocket, kDeg, {{FallingFactorial, 1, 4}}},
    {"cos(90)", kMath, kDeg, {{AngleResidue, 1, 1}}},
    {"180 sin", kPocket, AngleUnit::Gradians, {}},
    {"90 cos", kPocket, kDeg, {{AngleResidue, 1, 4}}},
    {"tan(90)", kMath, kDeg, {{AngleResidue, 1, 1}}},
    {"cos(90)", kMath, kRad, {}},
    {"acosh(0,5)", kMath, kRad, {{OutsideDomain, 1, 1}}},
    {"2 atanh", kPocket, kRad, {{OutsideDomain, 1, 3}}},
    {"0.125*8", kMath, kDeg, {}},
    {"2+-3", kMath, kDeg, {}},
    {"+-3", kPocket, kDeg, {}},
    {"2-+3", kMath, kDeg, {{OperatorReplaced, 1, 2}}},
    {"2+3=", kPocket, kDeg, {{EqualsInPocketMode, 1, 4}}},
};
INSTANTIATE_TEST_SUITE_P(Texts, Surprises, testing::ValuesIn(kSurprises));

// A "." before three digits reads as thousands only where there are any.
TEST(Notes, NoThousandsWhereTheWholePartIsZero) {
    PassInputs comma;
    comma.decimalMark = ',';
    for (const char* text : {"0.125", "0.500", "00.250"})
        EXPECT_TRUE(EvaluatePass(text, Mode::Math, comma).notes.Empty()) << text;
    EXPECT_FALSE(EvaluatePass("10.500", Mode::Math, comma).notes.Empty());
}

TEST(Notes, TooDeepIsTheCauseOfTheError) {
    const PassOutcome outcome = EvaluatePass(Repeat("(", 100), Mode::Math, {});
    ASSERT_EQ(outcome.kind, PassOutcome::Kind::Error);
    EXPECT_EQ(PlacesOf(outcome.notes), (std::vector<Place>{{TooDeep, 1, 100}}));
}

TEST(Notes, NoneAfterAFault) {
    EXPECT_TRUE(EvaluatePass("%10^5000", Mode::Math, {}).notes.Empty());
}

}  // namespace
}  // namespace zahlbrett::test
