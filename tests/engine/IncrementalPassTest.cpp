// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The incremental pass against the full pass: after every edit both must end
// alike, bit for bit. Small checkpoint spacings put checkpoints at nearly
// every token boundary of short texts, so edits land right at them.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "engine/IncrementalPass.h"
#include "engine/OutcomeText.h"
#include "tests/engine/PassRunner.h"
#include "testsupport/SameOutcome.h"

namespace zahlbrett::test {
namespace {

struct Edit {
    std::size_t position;
    std::size_t removed;
    std::string_view inserted;
};

std::string Applied(std::string text, const Edit& edit) {
    return text.replace(edit.position, edit.removed, edit.inserted);
}

// What `edit` left as it was, in a text of `sizeAfter` bytes after it.
TextChange KeptBy(const Edit& edit, std::size_t sizeAfter) {
    return {edit.position, sizeAfter - edit.position - edit.inserted.size()};
}

// Records up to `count` of the chains that the passes leave out, as the
// window does between keystrokes.
void RecordChains(IncrementalPass& pass, std::string_view text,
                  std::size_t count = std::numeric_limits<std::size_t>::max()) {
    for (std::size_t i = 0; i < count && pass.RecordChain(text); ++i) {
    }
}

// Runs the incremental pass on `text` and checks it against a full pass.
void ExpectAsFullPass(IncrementalPass& pass, std::string_view text, TextChange change, Mode mode,
                      const PassInputs& context, const std::string& what) {
    const PassOutcome full = EvaluatePass(text, mode, context);
    const PassOutcome incremental = pass.Evaluate(text, change, mode, context);
    ASSERT_TRUE(SameOutcome(incremental, full))
        << what << ": '" << text.substr(0, 200) << "' in "
        << (mode == Mode::Math ? "math" : "pocket") << " mode shows "
        << OutcomeText(incremental, '.') << ", the full pass " << OutcomeText(full, '.');
}

// An edit right at the end of a token or checkpoint, in a short text.
struct TokenEdgeCase {
    const char* label;
    Mode mode;
    const char* before;
    Edit edit;
};

void PrintTo(const TokenEdgeCase& c, std::ostream* os) { *os << c.label; }

class EditAtTokenEdge : public testing::TestWithParam<TokenEdgeCase> {};

TEST_P(EditAtTokenEdge, EndsAsTheFullPass) {
    const TokenEdgeCase& c = GetParam();
    const std::string after = Applied(c.before, c.edit);
    PassInputs context;
    context.variables.a = 1e4000L;
    for (const std::size_t spacing : {1, 2, 3, 4}) {
        IncrementalPass pass(spacing);
        const std::string what = std::string(c.label) + ", spacing " + std::to_string(spacing);
        ExpectAsFullPass(pass, c.before, {}, c.mode, context, what + ", before");
        RecordChains(pass, c.before);
        ExpectAsFullPass(pass, after, KeptBy(c.edit, after.size()), c.mode, context,
                         what + ", after");
        RecordChains(pass, after);
        // And back again, as an undo would.
        const std::string removed(
            std::string_view(c.before).substr(c.edit.position, c.edit.removed));
        const Edit undo{c.edit.position, c.edit.inserted.size(), removed};
        ExpectAsFullPass(pass, c.before, KeptBy(undo, std::strlen(c.before)), c.mode, context,
                         what + ", undone");
    }
}

const TokenEdgeCase kTokenEdges[] = {
    {"a number grows at its end", Mode::Math, "12+3", {4, 0, "4"}},
    {"a digit joins two numbers", Mode::Math, "12 34", {2, 1, "5"}},
    {"a point joins two numbers", Mode::Pocket, "12 34", {2, 1, "."}},
    {"a second point cuts a number", Mode::Math, "1.2 3+1", {3, 1, "."}},
    {"a digit before a number", Mode::Math, "2+34*5", {2, 0, "1"}},
    {"a word becomes a function name", Mode::Math, "2*si(30)", {4, 0, "n"}},
    {"a function name loses its last letter", Mode::Math, "2*sin(30)", {4, 1, ""}},
    {"a word grows into a value name", Mode::Pocket, "2+p", {3, 0, "i"}},
    {"a value name grows into a word", Mode::Math, "3*pi+1", {4, 0, "x"}},
    {"a name joins a word", Mode::Math, "2*e x", {3, 1, ""}},
    {"a blank before * ends the deferral", Mode::Math, "2+3*4", {3, 0, " "}},
    {"the blank before * goes", Mode::Math, "2+3 *4", {3, 1, ""}},
    {"a group's operator that a later group reads", Mode::Math, "(1)+(2 3)", {2, 0, "*3"}},
    {"a group's operator that no later group reads", Mode::Math, "(1)+2 3", {2, 0, "*3"}},
    // A lookahead passes over blanks and line breaks: an edit at the end of
    // or inside such a run decides again whether the "+" waits.
    {"the * after line breaks goes", Mode::Math, "2+3\r\n\r\n\r\n*4", {9, 1, ""}},
    {"a * typed after blanks", Mode::Math, "2+3   4", {6, 0, "*"}},
    {"a word inside the blanks", Mode::Math, "2+3 \t *4", {4, 1, "x"}},
    {"a ! typed after blanks", Mode::Math, "2^3  +1", {5, 0, "!"}},
    {"a * after a ) and blanks", Mode::Math, "2+(3)  \r\n4", {9, 0, "*"}},
    // A word after an operand is read past to the token behind it, for the
    // notes: an edit there or in the word decides again.
    {"a * after a word", Mode::Math, "2+3abc 4", {7, 0, "*"}},
    {"a name becomes a word before a *", Mode::Math, "2+3sin*4", {6, 0, "x"}},
    {"a character between the word and *", Mode::Math, "2+3abc*4", {6, 0, "%"}},
    {"a ! after an operand", Mode::Math, "2+3^2", {5, 0, "!"}},
    {"CR LF split by a digit", Mode::Math, "2+\r\n3", {3, 0, "4"}},
    {"the LF of a CR LF removed", Mode::Pocket, "2+\r\n3*4", {3, 1, ""}},
    {"a ) with no (", Mode::Math, "(2+3)*4", {5, 0, ")"}},
    {"the ( of a function call", Mode::Math, "max 2;3)", {3, 1, "("}},
    {"a ; between arguments", Mode::Math, "max(2 3)+1", {5, 1, ";"}},
    {"an overflow appears", Mode::Math, "2*3+a", {1, 1, "*a*a*"}},
    {"an overflow goes", Mode::Math, "2*a*a+1", {1, 4, ""}},
    {"a fault of a function", Mode::Pocket, "4 sqr", {0, 0, "-"}},
    {"an error flag appears", Mode::Pocket, "1/2+3", {2, 1, "0"}},
    {"an error flag goes", Mode::Math, "1/0+3", {2, 1, "2"}},
    {"a fault after an error", Mode::Math, "1/0+3*4", {6, 1, "a*a"}},
    // Behind an edit at the start the walk meets a checkpoint's state again
    // with another value in level 0, whose steps then act otherwise.
    {"level 0's value changes, deferrals and functions stay",
     Mode::Math,
     "1+2*3-4/5+6^2*max(1;2)-sin(30)+(7-8)*9+10",
     {0, 1, "9"}},
    {"level 0's factorial falls below one", Mode::Math, "30+1+1+1+1+1-20 !+1+1+1", {0, 2, "3"}},
    {"level 0 overflows", Mode::Math, "1+1+1+1+1+1 *a+1+1+1", {0, 1, "a"}},
    {"level 0 divides by zero after an error", Mode::Math, "1/0+1+1+1+1+1 /0+1+1", {0, 1, "2"}},
    {"an error before the tail", Mode::Math, "1+1+1+1+1+1+1+1+1+1", {0, 1, "1/0"}},
    {"an open parenthesis before the tail", Mode::Math, "1+2+3+4+5+6+7+8+9", {1, 0, "*(2"}},
    {"a note in the tail", Mode::Math, "1+1+1+1+1+1 x+1+1", {0, 1, "5"}},
    // A note made behind the edit that reaches back into it.
    {"an operator replaced across the edit", Mode::Math, "1+ +5+1+1+1+1+1", {2, 0, "+"}},
    {"an operator replaced across the edit, pocket", Mode::Pocket, "1+  +5+1+1+1+1", {3, 0, "*"}},
    {"an open group's note from before the edit", Mode::Math, "(1+2+3+4+5+6+7", {2, 1, "9"}},
    // A look back from the tail passes over blanks and "!" into the edit: no
    // checkpoint before the first other byte behind it is taken over
    // (LookBackStop).
    {"an operator typed before factorials", Mode::Pocket, "+2!!", {2, 0, "+"}},
    {"an operand gone before blanks and factorials", Mode::Pocket, "*2!!", {1, 1, " "}},
    {"a group open at the end, its term reaching into the edit",
     Mode::Math,
     "1+2*3*4*5*6*(7",
     {2, 0, "8*"}},
    {"two causes behind the edit, the last found first",
     Mode::Math,
     "1+1+1+1+1+ln(0))+1",
     {0, 0, "2"}},
};
INSTANTIATE_TEST_SUITE_P(ShortTexts, EditAtTokenEdge, testing::ValuesIn(kTokenEdges));

// The depth limit reached and left by an edit deep inside the text.
TEST(IncrementalPass, DepthLimitComesAndGoes) {
    const std::string before = Repeat("(", 99) + "1" + Repeat(")", 99) + "+2";
    IncrementalPass pass(2);
    ExpectAsFullPass(pass, before, {}, Mode::Math, {}, "99 levels");
    RecordChains(pass, before);
    const Edit deepen{50, 0, "("};
    const std::string deeper = Applied(before, deepen);
    ExpectAsFullPass(pass, deeper, KeptBy(deepen, deeper.size()), Mode::Math, {}, "100 levels");
    ExpectAsFullPass(pass, before, KeptBy({50, 1, ""}, before.size()), Mode::Math, {},
                     "99 levels again");
    const Edit defer{99, 1, "2+3*4"};
    const std::string deferred = Applied(before, defer);
    ExpectAsFullPass(pass, deferred, KeptBy(defer, deferred.size()), Mode::Math, {},
                     "a deferral at level 99");
}

// A change of setting must be seen even when the text has not changed.
struct SettingCase {
    const char* label;
    Mode mode;
    const char* firstTerm;
    void (*change)(Mode& mode, PassInputs& context);
};

void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.label; }

class SettingChange : public testing::TestWithParam<SettingCase> {};

TEST_P(SettingChange, StartsFromTheBeginning) {
    const SettingCase& c = GetParam();
    // The setting changes the value of the first term.
    const std::string text = c.firstTerm + Repeat("*1", 100);
    Mode mode = c.mode;
    PassInputs context;
    context.variables = {30, 2, 3, 0};
    IncrementalPass pass(4);
    ExpectAsFullPass(pass, text, {}, mode, context, c.label);
    c.change(mode, context);
    ExpectAsFullPass(pass, text, {text.size(), text.size()}, mode, context, c.label);
}

const SettingCase kSettings[] = {
    {"mode", Mode::Math, "1+b*c", [](Mode& mode, PassInputs&) { mode = Mode::Pocket; }},
    {"angle unit", Mode::Math, "sin(a)", [](Mode&, PassInputs& c) { c.unit = AngleUnit::Radians; }},
    {"variable a", Mode::Pocket, "a sin", [](Mode&, PassInputs& c) { c.variables.a = 90; }},
    {"variable b", Mode::Math, "b", [](Mode&, PassInputs& c) { c.variables.b = 5; }},
    {"variable c to a fault", Mode::Math, "c*c",
     [](Mode&, PassInputs& c) { c.variables.c = 1e4000L; }},
    {"variable d to -0", Mode::Math, "d", [](Mode&, PassInputs& c) { c.variables.d = -0.0L; }},
};
INSTANTIATE_TEST_SUITE_P(Settings, SettingChange, testing::ValuesIn(kSettings));

// Random texts full of faults, errors, unbalanced parentheses and deep
// nesting, edited at random places and at the end, with the setting
// changing now and then.
class RandomEdits {
public:
    explicit RandomEdits(unsigned seed) : random_(seed) {}

    std::string Piece() {
        static constexpr std::string_view kPieces[] = {
            "1",
            "2.5",
            "0",
            "1755",
            "4932",
            "a",
            "b",
            "c",
            "d",
            "e",
            "pi",
            "+",
            "-",
            "*",
            "/",
            "^",
            "!",
            "(",
            ")",
            ";",
            " ",
            "sin",
            "sqr",
            "ln",
            "max",
            "min",
            "cosh",
            "tan",
            "(-",
            "10",
            "1,5",
            "1.2",
            ".",
            "\r\n",
            "x",
            "abc",
            "atanh",
            "acosh",
            "cos",
            "90",
            "1e5",
            "9e9",
            "2+3*4",
            "=",
            "\xFF",
            "((((((((((((((((((((",
            "1;1;1;1;1;1;1;1;1;1;",
        };
        return std::string(kPieces[random_() % std::size(kPieces)]);
    }

    std::string Text(int pieces) {
        std::string text;
        for (int i = 0; i < pieces; ++i)
            text += Piece();
        return text;
    }

    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }
    bool OneIn(unsigned n) { return random_() % n == 0; }

    // Returns what the edit left as it was.
    TextChange EditText(std::string& text) {
        const bool atEnd = OneIn(2);
        const std::size_t removed = std::min<std::size_t>(OneIn(3) ? 0 : Below(4), text.size());
        const std::size_t position = atEnd ? text.size() - removed : Below(text.size() + 1);
        const std::string inserted = OneIn(3) ? "" : Text(1 + static_cast<int>(Below(2)));
        text.replace(position, removed, inserted);
        return KeptBy({position, removed, inserted}, text.size());
    }

    void ChangeSetting(Mode& mode, PassInputs& context) {
        static const Extended kValues[] = {
            0,        -0.0L,    1,
            -3,       30,       1e4000L,
            -1e4000L, 1e-4000L, std::numeric_limits<Extended>::infinity(),
        };
        switch (Below(3)) {
        case 0: mode = OneIn(2) ? Mode::Math : Mode::Pocket; break;
        case 1: context.unit = static_cast<AngleUnit>(Below(3)); break;
        default: {
            Variables& v = context.variables;
            Extended* variables[] = {&v.a, &v.b, &v.c, &v.d};
            *variables[Below(4)] = kValues[Below(std::size(kValues))];
        }
        }
    }

private:
    std::mt19937 random_;
};

TEST(IncrementalPass, EndsAsTheFullPassAfterEveryRandomEdit) {
    RandomEdits random(20261216);
    for (int sequence = 0; sequence < 2000; ++sequence) {
        static constexpr std::size_t kSpacings[] = {1, 2, 3, 5, 8, 13, 64};
        IncrementalPass pass(kSpacings[random.Below(std::size(kSpacings))]);
        Mode mode = Mode::Math;
        PassInputs context;
        context.variables = {1e4000L, -3, 1e-4000L, 30};
        for (int i = 0; i < 3; ++i)
            random.ChangeSetting(mode, context);
        std::string text = random.Text(1 + static_cast<int>(random.Below(30)));
        ExpectAsFullPass(pass, text, {}, mode, context, "the first pass");
        for (int step = 0; step < 40; ++step) {
            TextChange change{text.size(), text.size()};
            if (random.OneIn(8))
                random.ChangeSetting(mode, context);
            else
                change = random.EditText(text);
            ExpectAsFullPass(
                pass, text, change, mode, context,
                "sequence " + std::to_string(sequence) + ", edit " + std::to_string(step));
            // Some, all or none of the chains, as much as the time between
            // two keystrokes allows.
            RecordChains(pass, text, random.Below(4) == 0 ? 0 : random.Below(20));
        }
    }
}

// That the replay happens: behind an edit the walk stops at the first
// checkpoint whose state it finds again, and the rest is replayed, whatever
// the tail holds. Counted by the pass itself; the outcome is held to the full
// pass's as everywhere.
struct ReplayCase {
    const char* label;
    Mode mode;
    const char* head;
    const char* piece;  // repeated to about 40 spacings
    const char* end;
    Edit edit;
};

void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.label; }

class ReplayAfterEdit : public testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayAfterEdit, WalksAboutOneSpacing) {
    const ReplayCase& c = GetParam();
    constexpr std::size_t kTestSpacing = 256;
    const std::string before =
        c.head + Repeat(c.piece, 40 * kTestSpacing / std::strlen(c.piece)) + c.end;
    const std::string after = Applied(before, c.edit);
    IncrementalPass pass(kTestSpacing);
    ExpectAsFullPass(pass, before, {}, c.mode, {}, c.label);
    RecordChains(pass, before);
    ExpectAsFullPass(pass, after, KeptBy(c.edit, after.size()), c.mode, {}, c.label);
    const PassWork& work = pass.LastWork();
    EXPECT_EQ(work.replaysStarted, 1U) << c.label;
    EXPECT_LE(work.bytesWalked, 2 * kTestSpacing) << c.label;
    EXPECT_GT(work.stepsReplayed, before.size() / std::strlen(c.piece) / 2) << c.label;
    EXPECT_EQ(work.ReplaysStopped(), 0U) << c.label;
    // The notes' lines are counted from the stretch before the edit on.
    EXPECT_LE(work.bytesCountedForLines, 3 * kTestSpacing) << c.label;
}

const ReplayCase kReplays[] = {
    {"math, at the start of 1+1+", Mode::Math, "", "1+", "1", {0, 0, "2"}},
    {"pocket, at the start of 1+1+", Mode::Pocket, "", "1+", "1", {0, 0, "2"}},
    {"math, inside a function's group", Mode::Math, "sin(30)*2+", "1234.56+\n", "1", {5, 0, "1"}},
    {"pocket, inside a function's group",
     Mode::Pocket,
     "sin(30)*2+",
     "1234.56+\n",
     "1",
     {5, 0, "1"}},
    {"math, inside a group", Mode::Math, "(1)*2+", "1234.56+\n", "1", {1, 0, "2"}},
    {"math, an operator inside a group", Mode::Math, "(1)*2+", "1234.56+\n", "1", {2, 0, "*3"}},
    {"math, an operator inside a function's group",
     Mode::Math,
     "sin(30)*2+",
     "1234.56+\n",
     "1",
     {6, 0, "*2"}},
    {"math, a term before a function", Mode::Math, "sin(30)*2+", "1234.56+\n", "1", {0, 0, "1+"}},
    {"pocket, a term before a function",
     Mode::Pocket,
     "sin(30)*2+",
     "1234.56+\n",
     "1",
     {0, 0, "1+"}},
    {"math, before a note at the end", Mode::Math, "", "1234.56+\n", "1%", {0, 0, "9"}},
    {"pocket, before a note at the end", Mode::Pocket, "", "1234.56+\n", "1%", {0, 0, "9"}},
    {"math, before notes all along", Mode::Math, "", "1+x+", "1", {0, 0, "9"}},
    {"math, before an error in the tail", Mode::Math, "", "1+2+", "1/0+1", {0, 0, "9"}},
    {"pocket, before an error in the tail", Mode::Pocket, "", "1+2+", "1/0+1", {0, 0, "9"}},
    {"math, before a tail that ends in Fehler", Mode::Math, "", "1+2+", "1)+1", {0, 0, "9"}},
    {"math, before a group open at the end", Mode::Math, "", "1+2+", "(1", {0, 0, "9"}},
    {"pocket, before functions of the running value",
     Mode::Pocket,
     "",
     "1+2 sqr+",
     "1",
     {0, 0, "9"}},
};
INSTANTIATE_TEST_SUITE_P(LongTexts, ReplayAfterEdit, testing::ValuesIn(kReplays));

// Why the walk passes the checkpoints of the unchanged tail where an edit
// changed what a later token reads: each reason counted by the pass.
struct MismatchCase {
    const char* label;
    Mode mode;
    const char* head;
    const char* piece;  // repeated to about 8 spacings
    Edit edit;
    Mismatch why;
};

void PrintTo(const MismatchCase& c, std::ostream* os) { *os << c.label; }

class CheckpointNotTakenOver : public testing::TestWithParam<MismatchCase> {};

TEST_P(CheckpointNotTakenOver, CountsWhy) {
    const MismatchCase& c = GetParam();
    constexpr std::size_t kTestSpacing = 64;
    const std::string before =
        c.head + Repeat(c.piece, 8 * kTestSpacing / std::strlen(c.piece)) + "1";
    const std::string after = Applied(before, c.edit);
    IncrementalPass pass(kTestSpacing);
    ExpectAsFullPass(pass, before, {}, c.mode, {}, c.label);
    RecordChains(pass, before);
    ExpectAsFullPass(pass, after, KeptBy(c.edit, after.size()), c.mode, {}, c.label);
    const PassWork& work = pass.LastWork();
    EXPECT_EQ(work.replaysStarted, 0U) << c.label;
    EXPECT_GE(work.Unmatched(c.why), 4U) << c.label;
    EXPECT_EQ(work.Unmatched(Mismatch::None), 0U) << c.label;
}

// A typed "=" in each piece stops every look back of a note (LookBackStop),
// so that the checkpoints of the tail stay ahead of the walk to be compared.
const MismatchCase kMismatches[] = {
    {"a group opened before the tail", Mode::Math, "", "1+", {0, 0, "("}, Mismatch::Depth},
    {"math, an error before the tail", Mode::Math, "", "1+", {0, 0, "1/0+"}, Mismatch::ErrorFlag},
    {"pocket, an error before the tail",
     Mode::Pocket,
     "",
     "1+",
     {0, 0, "0!+"},
     Mismatch::ErrorFlag},
    {"math, an operand before words", Mode::Math, "", "x =", {0, 0, "2 "}, Mismatch::NoOperandYet},
    {"pocket, an operand before words",
     Mode::Pocket,
     "",
     "x =",
     {0, 0, "2 "},
     Mismatch::NoOperandYet},
    {"math, the waiting operator", Mode::Math, "1+", "x =", {1, 1, "-"}, Mismatch::WaitingOperator},
    {"pocket, the waiting operator",
     Mode::Pocket,
     "1+",
     "x =",
     {1, 1, "-"},
     Mismatch::WaitingOperator},
    {"math, the operator a group reopened waits with",
     Mode::Math,
     "(1)*2",
     "+(1)",
     {2, 0, "*3"},
     Mismatch::WaitingOperator},
    {"math, the function a group reopened had",
     Mode::Math,
     "sin(30)*2",
     "+(1)",
     {0, 3, "cos"},
     Mismatch::Function},
};
INSTANTIATE_TEST_SUITE_P(LongTexts, CheckpointNotTakenOver, testing::ValuesIn(kMismatches));

// A replay leaves a closed level unmatched where the rest of the text never
// opens it again: here level 1's waiting operator, "*" after the first edit
// and none before. The checkpoints the replay passes must take the walk's
// operator over, for a later edit near the end that opens level 1 again
// reads it: "(2 3)" is 2*3 after "(1*3)", and 2 with a note after "(1)".
// A note that depends on the carried value ("!" of a number that is not
// whole, a cosine's rounding residue in the pocket mode) arises or goes with
// an edit far before it: the replay stops there, and the walk makes it.
TEST(IncrementalPass, ReplayStopsWhereTheCarriedValueMakesANote) {
    constexpr std::size_t kTestSpacing = 256;
    struct Case {
        Mode mode;
        const char* start;
        const char* end;
        const char* startAfter;
    };
    for (const Case& c :
         {Case{Mode::Math, "0", "+1=!", "0.5"}, Case{Mode::Pocket, "0", "+1!", "0.5"},
          Case{Mode::Pocket, "0.5", "+1!", "0"}, Case{Mode::Pocket, "0", "+0 cos", "90"}}) {
        const std::string before = c.start + Repeat("+0", 40 * kTestSpacing / 2) + c.end;
        const Edit edit{0, std::strlen(c.start), c.startAfter};
        const std::string after = Applied(before, edit);
        IncrementalPass pass(kTestSpacing);
        ExpectAsFullPass(pass, before, {}, c.mode, {}, c.end);
        RecordChains(pass, before);
        ExpectAsFullPass(pass, after, KeptBy(edit, after.size()), c.mode, {}, c.end);
        EXPECT_NE(EvaluatePass(before, c.mode, {}).notes.Total(),
                  EvaluatePass(after, c.mode, {}).notes.Total())
            << c.end;
    }
}

TEST(IncrementalPass, KeepsWhatTheReplayLeftUnmatchedForALaterEdit) {
    constexpr std::size_t kTestSpacing = 256;
    const std::string piece = "1234.56+\n";
    const std::string before = "(1)*2+" + Repeat(piece, 40 * kTestSpacing / piece.size()) + "1";
    for (const Mode mode : {Mode::Math, Mode::Pocket}) {
        std::string text = before;
        IncrementalPass pass(kTestSpacing);
        ExpectAsFullPass(pass, text, {}, mode, {}, "before");
        RecordChains(pass, text);
        for (const Edit& edit : {Edit{2, 0, "*3"}, Edit{text.size() + 1, 1, "(2 3)"}}) {
            text = Applied(text, edit);
            ExpectAsFullPass(pass, text, KeptBy(edit, text.size()), mode, {},
                             "after inserting " + std::string(edit.inserted));
            RecordChains(pass, text);
        }
    }
}

// The spacing the window uses, on a text of a megabyte: typing at the end,
// at the start and in the middle, and a fault that comes and goes.
TEST(IncrementalPass, FollowsEditsOfAMegabyte) {
    const std::string piece = "12,5+3*4-sin(30)/2+(7-2)^2*max(2;3)-4!+a/ln(10)\r\n";
    std::string text = Repeat(piece, (1 << 20) / piece.size());
    const std::size_t middle = text.size() / 2;
    const Edit edits[] = {
        {text.size(), 0, "1"}, {text.size(), 1, ""}, {text.size(), 0, "*"}, {text.size(), 1, ""},
        {0, 0, "9"},           {0, 1, ""},           {middle, 0, "("},      {middle, 1, ""},
        {middle, 0, "*a*a*a"}, {middle, 6, ""},      {middle + 3, 0, ")"},  {middle + 3, 1, ""},
    };
    PassInputs context;
    context.variables.a = 1e2000L;
    for (const Mode mode : {Mode::Math, Mode::Pocket}) {
        IncrementalPass pass;
        ExpectAsFullPass(pass, text, {}, mode, context, "the whole text");
        RecordChains(pass, text);
        for (const Edit& edit : edits) {
            text = Applied(text, edit);
            std::string what = "'";
            what.append(edit.inserted).append("' at ").append(std::to_string(edit.position));
            ExpectAsFullPass(pass, text, KeptBy(edit, text.size()), mode, context, what);
            RecordChains(pass, text);
        }
    }
}

}  // namespace
}  // namespace zahlbrett::test
