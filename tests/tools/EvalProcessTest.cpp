// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zahlbrett-eval as a user runs it: options, arguments, input lines, outputs,
// exit statuses.

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Evaluation.h"
#include "engine/Notes.h"
#include "numeric/Fpu.h"
#include "tests/tools/EvalRun.h"
#include "tools/OutcomeLine.h"

namespace zahlbrett::eval::testing {
namespace {

// Runs the real evaluator program and compares what comes back over its streams and exit status
// with written expectations. Most checks are table rows: a case struct holds arguments, input and
// expected text, a table lists the cases, and one parameterized test passes each row to RunEval.
// Three tables cover result lines, the notes on standard error, and options with their exit
// status. Further tests cover what a row can't show: a very long line, both streams in one file, a
// German locale, answers arriving while the input is still open, and forty thousand lines checked
// against the engine called in this process.
struct LinesCase {
    // Becomes the last part of the googletest name, so it must be unique within its table and
    // consist of letters, digits and underscores.
    const char* name;
    std::vector<std::string> arguments;
    // What the program finds on standard input. A row with expression arguments and no "-" can
    // still carry text here to show that it stays unread: ExpressionsInsteadOfInput sends 7, and
    // no 7 may appear in the output.
    std::string input;
    std::string expectedOutput;
};

// googletest uses this operator to print the parameter of a failing test. Without it the report
// would show the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const LinesCase& c) { return out << c.name; }

// The same text in both modes shows the difference: 2+3*4 gives 14 by precedence, but 20 in pocket
// mode, which works left to right as (2+3)*4. An empty line still gets its answer, 0, while empty
// input gives no line at all. A doubled backslash in a literal is a single one in the input, so
// "2+\\r\\n3\n" is one input line whose escapes decode to a line break inside the expression, and
// the result is 5.
const LinesCase kLinesCases[] = {
    {"MathModeByDefault", {}, "2+3*4\n", "14\n"},
    {"PocketMode", {"--mode", "pocket"}, "2+3*4\n", "20\n"},
    {"Degrees", {"--unit", "deg"}, "atan(1)\n", "45\n"},
    {"Radians", {"--unit", "rad"}, "atan(1)\n", "0.785398163397448\n"},
    {"Gradians", {"--unit", "grad"}, "atan(1)\n", "50\n"},
    {"CommaMark", {"--mark", ","}, "1/4\n", "0,25\n"},
    {"Variables", {"--a", "1,5", "--b", "2", "--c", "-3", "--d", "1e3"}, "a+b+c+d\n", "1000.5\n"},
    {"MalformedVariableText", {"--a", "-1.5x"}, "a\n", "15\n"},
    {"BlanksAroundAVariable", {"--a", " -1.5 "}, "a\n", "-1.5\n"},
    {"LineByLine", {}, "1\n\n2\n", "1\n0\n2\n"},
    {"LastLineWithoutLineFeed", {}, "1\n7", "1\n7\n"},
    {"NoInput", {}, "", ""},
    {"CrLfLines", {}, "1+1\r\n2\r\n", "2\n2\n"},
    {"EscapedLineBreakJoinsLines", {}, "2+\\r\\n3\n", "5\n"},
    {"EscapedTabSeparatesNumbers", {"--mode", "pocket"}, "2+3\\t4\n", "9\n"},
    {"OtherBackslashStaysItself", {"--mode", "pocket"}, "1\\,5\n", "1\n"},
    {"EscapedBackslash", {}, "\\\\5\\\n", "5\n"},
    {"BytesAbove127AreIgnored",
     {},
     "\xe4\xb0"
     "2+\xff"
     "3\n",
     "5\n"},
    {"ErrorFlag", {}, "1/0\n", "Error\n"},
    {"UnopenedParenthesis", {}, "2)\n", "Fehler\n"},
    {"FaultReport", {}, "10^5000\n2\n", "! Gleitkommaüberlauf.\n2\n"},
    {"ValuesAfterEquals", {"--mode=pocket", "--unit=rad", "--a=2,5"}, "a+1*2\n", "7\n"},
    {"EmptyValueAfterEquals", {"--a="}, "a+1\n", "1\n"},
    {"ExpressionsInsteadOfInput", {"2+3*4", "sin(30)", "1/0"}, "7\n", "14\n0.5\nError\n"},
    {"ExpressionIsOneFieldText", {"2+\n3", "5\\t1"}, "", "5\n5\n"},
    {"DashReadsInputInItsPlace", {"1", "-", "3"}, "2\n2.5\n", "1\n2\n2.5\n3\n"},
    {"DashAlone", {"-"}, "4\n", "4\n"},
    {"NegativeNumberIsAnExpression", {"-5*2", "-(1)"}, "", "-10\n-1\n"},
    {"AfterDoubleDashEveryArgumentIsAnExpression",
     {"--", "-pi", "--help"},
     "",
     "-3.14159265358979\n0\n"},
};

class EvalLines : public ::testing::TestWithParam<LinesCase> {};

// Errors in an expression are ordinary answers: rows that yield "Error", "Fehler" or a fault
// report must also leave standard error empty and exit with 0.
TEST_P(EvalLines, WritesOneLinePerInputLine) {
    const LinesCase& c = GetParam();
    const EvalRun run = RunEval(c.arguments, c.input);
    EXPECT_EQ(run.output, c.expectedOutput);
    // Without --notes the program stays silent here even for input it has something to say about,
    // such as the unopened parenthesis in "2)".
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitStatus, 0);
}

// The lambda turns the row's name into the test's name, so a single row can be picked with a
// filter. Without it the tests would be numbered by their place in the table and would shift when
// a row is inserted.
INSTANTIATE_TEST_SUITE_P(Eval, EvalLines, ::testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line far beyond the reader's first buffer, then a short one after it.
TEST(EvalLongLine, GrowsTheBufferAndKeepsTheNextLine) {
    // Gives a first line of 3,000,001 characters: the leading 1 and 1,500,000 times "+1". Its sum
    // is 1,500,001, so a piece lost or read twice while the buffer grows shows up in the result.
    constexpr int kOnes = 1'500'000;
    std::string input = "1";
    for (int i = 0; i < kOnes; ++i)
        input += "+1";
    // The short line follows directly, so its bytes may already have been read along with the end
    // of the long one. They must survive for the next answer.
    input += "\n2\n";
    const EvalRun run = RunEval({}, input);
    EXPECT_EQ(run.output, std::to_string(kOnes + 1) + "\n2\n");
    EXPECT_EQ(run.exitStatus, 0);
}

// --notes: the notes of each text on standard error, after its line; the
// output and the exit status as without the option.
struct NotesCase {
    const char* name;
    // Given without --notes, because the test adds that option itself and also needs a run without
    // it.
    std::vector<std::string> arguments;
    std::string input;
    // The complete text of standard error, compared exactly, so the order of the notes counts too.
    // An empty string demands silence.
    std::string expectedErrors;
};

std::ostream& operator<<(std::ostream& out, const NotesCase& c) { return out << c.name; }

// Every kept note of "1&&…&", then the count of the rest.
std::string KeptAndTheRest() {
    std::string lines;
    // The "1" takes column 1, so the signs start at column 2. If kKept were 3, the input would
    // have five signs in columns 2 to 6: the loop writes the notes for 2, 3 and 4, and the last
    // line counts the two in 5 and 6. The input in kNotesCases must keep its kKept + 2 signs to
    // fit.
    for (std::size_t column = 2; column < PassNotes::kKept + 2; ++column)
        lines += "1:1:" + std::to_string(column) + ": hinweis: „&“ wird übergangen\n";
    return lines + "1: … und 2 weitere Hinweise\n";
}

// Words with letters beyond ASCII, quoted whole in either mode.
const std::string kWordsInput =
    "St\xC3\xBC"
    "ck\n3 St\xC3\xBC"
    "ck\nGr\xC3\xB6\xC3\x9F"
    "e: 5\nMa\xDF\n";
// The last input line holds ß as one Latin-1 byte and the lines before it are UTF-8, yet all are
// quoted here in UTF-8. Columns count characters, not bytes: in "Größe: 5" the colon is at 6 and
// the 5 at 8, although ö and ß take two bytes each. The warning about the 5 precedes the hints
// that stand further left.
const std::string kWordsNotes =
    "1:1:1: hinweis: „Stück“ ist kein bekanntes Wort und wird übergangen\n"
    "2:1:3: hinweis: „Stück“ ist kein bekanntes Wort und wird übergangen\n"
    "3:1:8: warnung: „5“ wird nicht verwendet: kein Rechenzeichen davor\n"
    "3:1:1: hinweis: „Größ“ ist kein bekanntes Wort und wird übergangen\n"
    "3:1:6: hinweis: „:“ wird übergangen\n"
    "4:1:1: hinweis: „Maß“ ist kein bekanntes Wort und wird übergangen\n";

// A place reads text:line:column, each counted from 1. Texts are counted across arguments and
// input lines: with the arguments 2 and "-", the input line "2 3" is text 3. The line number rises
// only through line breaks inside one text, as in PlaceInALaterLine. A variable's note has the
// variable's name in place of text and line, as in "b:4". A cause comes before warnings, and
// warnings before hints, wherever they stand in the text.
const NotesCase kNotesCases[] = {
    {"NothingToSay", {}, "2+3*4\n", ""},
    {"OtherCharacterInLatin1", {}, "3\xB2\n", "1:1:2: hinweis: „²“ wird übergangen\n"},
    {"UnknownWords",
     {"--mode", "pocket"},
     "PI*2\n",
     "1:1:1: hinweis: „PI“ ist kein bekanntes Wort und wird übergangen; gemeint ist wohl „pi“ (in "
     "Kleinbuchstaben)\n"},
    {"OpenParenthesis",
     {},
     "(2+3\n",
     "1:1:1: warnung: Diese Klammer ist nicht geschlossen: ihr Inhalt zählt nicht zum Ergebnis\n"},
    {"CountsTextsFromOne",
     {"2", "-"},
     "4\n2 3\n",
     "3:1:3: warnung: „3“ wird nicht verwendet: kein Rechenzeichen davor\n"},
    {"SecondPointWithCommaMark",
     {"--mark", ","},
     "1.000,5\n",
     "1:1:1: warnung: „1.000,5“ gelesen als 1000: ein zweites Dezimalzeichen beendet die Zahl\n"},
    {"FailedFunctionWithItsArgument",
     {"--mark", ","},
     "sqr(-1,5)\n",
     "1:1:1: ursache: „sqr(-1,5)“ ist nicht definiert\n"},
    {"UnmatchedParenthesis", {}, "2)\n", "1:1:2: ursache: „)“ ohne öffnende Klammer\n"},
    {"PlaceInALaterLine", {}, "1+\\r\\n2/0\n", "1:2:3: ursache: Division durch 0\n"},
    {"VariableBeforeTheFirstLine",
     {"--b", "1.5x", "--c", " "},
     "b\n",
     "b:4: warnung: „1.5x“ gelesen als 15\n"},
    {"VariableTextThatEndsTooEarly", {"--a", "1e"}, "a\n", "a:2: warnung: „1e“ gelesen als 1\n"},
    {"TheRestCounted", {}, "1" + std::string(PassNotes::kKept + 2, '&') + "\n", KeptAndTheRest()},
    {"NoneAfterAFault", {}, "%10^5000\n", ""},
    // One column for each character as typed in UTF-8, and quoted as typed.
    {"Utf8Character", {}, "3\xC2\xB2\n", "1:1:2: hinweis: „²“ wird übergangen\n"},
    {"Utf8BeforeTheDivisor",
     {},
     "\xE2\x82\xAC"
     "1/0\n",
     "1:1:4: ursache: Division durch 0\n1:1:1: hinweis: „€“ wird übergangen\n"},
    {"BeyondTheBasicPlane", {}, "\xF0\x9F\x98\x80+1\n", "1:1:1: hinweis: „😀“ wird übergangen\n"},
    {"InvisibleCharactersNamed",
     {},
     "1\x07+2\xC2\xA0\n",
     "1:1:2: hinweis: Ein Steuerzeichen U+0007 wird übergangen\n"
     "1:1:5: hinweis: Ein geschütztes Leerzeichen (U+00A0) wird übergangen\n"},
    {"LongWordShortened",
     {},
     "2+abcdefghijklmnopqrstuvwxyz\n",
     "1:1:3: hinweis: „abcdefghij…qrstuvwxyz“ ist kein bekanntes Wort und wird übergangen\n"},
    // Cause first, however many notes lie before it.
    {"CauseFirst",
     {},
     "A B C D 2)\n",
     "1:1:10: ursache: „)“ ohne öffnende Klammer\n"
     "1:1:1: hinweis: „A“ ist kein bekanntes Wort und wird übergangen; gemeint ist wohl „a“ (in "
     "Kleinbuchstaben)\n"
     "1:1:3: hinweis: „B“ ist kein bekanntes Wort und wird übergangen; gemeint ist wohl „b“ (in "
     "Kleinbuchstaben)\n"
     "1:1:5: hinweis: „C“ ist kein bekanntes Wort und wird übergangen; gemeint ist wohl „c“ (in "
     "Kleinbuchstaben)\n"
     "1:1:7: hinweis: „D“ ist kein bekanntes Wort und wird übergangen; gemeint ist wohl „d“ (in "
     "Kleinbuchstaben)\n"},
    // The misreadings that used to go unsaid, in both modes.
    {"PrecedenceEnded",
     {},
     "2+3abc*4\n",
     "1:1:4: warnung: „abc“ hebt Punkt vor Strich auf: „+“ davor wird vor „*“ danach gerechnet\n"},
    {"OperatorReplaced",
     {"--mode", "pocket"},
     "2*-3\n",
     "1:1:2: warnung: „*-“: „-“ ersetzt „*“; eine negative Zahl steht in Klammern, etwa 2*(-3)\n"},
    {"OperatorWithoutOperand",
     {},
     "5-\n",
     "1:1:2: warnung: „-“ hat keinen Wert dahinter und wird übergangen\n"},
    {"FunctionNotApplied",
     {},
     "sin30\n",
     "1:1:1: warnung: „sin“ wird übergangen: der Wert steht in Klammern direkt dahinter, etwa "
     "sin(30)\n"},
    {"FunctionBeforeValue",
     {"--mode", "pocket"},
     "sqr 4\n",
     "1:1:1: warnung: „sqr“ vor dem ersten Wert rechnet mit 0: in der Rechenart „Taschenrechner“ "
     "steht "
     "eine Funktion hinter ihrem Wert, etwa „4 sqr“\n"},
    {"OneArgument",
     {},
     "max(2+3*4)\n",
     "1:1:1: warnung: „max“ vergleicht zwei Werte, etwa „max(2;3)“ in der Rechenart „Mathematisch“ "
     "(Werte trennt „;“, „,“ ist ein Dezimalzeichen); hier wird mit 12 verglichen\n"},
    {"OpenBracketWithThePartBeforeIt",
     {},
     "2+3*(4\n",
     "1:1:3: warnung: Die Klammer ist nicht geschlossen: sie und „3*“ davor zählen nicht zum "
     "Ergebnis\n"},
    {"Percent",
     {"--mode", "pocket"},
     "19%\n",
     "1:1:3: warnung: „%“ wird übergangen: Zahlbrett rechnet nicht mit Prozent; 19 % von 200 "
     "ist 200*19/100, 200 und 19 % dazu ist 200*1.19\n"},
    // What changed the value, before what was harmlessly skipped.
    {"ReusedOperandFirst",
     {"--mode", "pocket"},
     "100 \xE2\x82\xAC + 1 299,50\n",
     "1:1:9: warnung: „1 299,50“ sind zwei Zahlen: die zweite wird mit dem wartenden „+“ "
     "verrechnet; Tausender werden ohne Trennzeichen geschrieben, etwa 1299,50\n"
     "1:1:5: hinweis: „€“ wird übergangen\n"},
    {"PowerOfTenWithE",
     {},
     "2+1E3\n",
     "1:1:3: warnung: „1E3“: „E“ ist kein Rechenzeichen; die Zahl danach wird mit dem "
     "wartenden „+“ verrechnet; eine Zehnerpotenz wird 1*10^3 geschrieben\n"
     "1:1:4: hinweis: „E“ ist kein bekanntes Wort und wird übergangen; eine Zehnerpotenz wird "
     "mit „*10^“ geschrieben, etwa 1*10^3\n"},
    {"ReachOfAFunction",
     {},
     "sqr 16*(2+2)\n",
     "1:1:1: warnung: „sqr“ wirkt auf die Klammer „(2+2)“, nicht auf das, was direkt dahinter "
     "steht; geschrieben wird sqr(2+2) direkt hinter dem Namen\n"},
    {"RunningValueInPocketMode",
     {"--mode", "pocket"},
     "2+16 sqr\n",
     "1:1:2: warnung: „+16 sqr“: „sqr“ rechnet mit dem ganzen Wert bis hier, nicht nur mit "
     "„16“; in der Rechenart „Taschenrechner“ lässt sich das nicht anders schreiben, die "
     "Rechenart „Mathematisch“ rechnet „+sqr(16)“ wie gemeint\n"},
    {"WholeWordsInMathMode", {}, kWordsInput, kWordsNotes},
    {"WholeWordsInPocketMode", {"--mode", "pocket"}, kWordsInput, kWordsNotes},
    {"LetterAloneAndSignsAfterAWord",
     {},
     "3 \xC3\xBC St\xC3\xBC"
     "ck\xC3\x97 Ma\xC3\x9F\xE2\x82\xAC\n",
     "1:1:3: hinweis: „ü“ wird übergangen\n"
     "1:1:5: hinweis: „Stück“ ist kein bekanntes Wort und wird übergangen\n"
     "1:1:10: hinweis: „×“ wird übergangen\n"
     "1:1:12: hinweis: „Maß“ ist kein bekanntes Wort und wird übergangen\n"
     "1:1:15: hinweis: „€“ wird übergangen\n"},
    // The examples take the number written after the function, where there is one.
    {"FunctionNotAppliedWithTheNumberAfter",
     {},
     "18-sqr 144\nsqr\n2*ln 2.5\n",
     "1:1:4: warnung: „sqr“ wird übergangen: der Wert steht in Klammern direkt dahinter, etwa "
     "sqr(144)\n"
     "2:1:1: warnung: „sqr“ wird übergangen: der Wert steht in Klammern direkt dahinter, etwa "
     "sqr(30)\n"
     "3:1:3: warnung: „ln“ wird übergangen: der Wert steht in Klammern direkt dahinter, etwa "
     "ln(2.5)\n"},
    {"RunningValueWithTheNumberAfter",
     {"--mode", "pocket"},
     "18-sqr 144\n1+ln\n",
     "1:1:3: warnung: „-sqr“: „sqr“ rechnet mit dem ganzen Wert bis hier, nicht mit der Zahl "
     "danach; in der Rechenart „Taschenrechner“ lässt sich das nicht anders schreiben, die "
     "Rechenart „Mathematisch“ rechnet „-sqr(144)“ wie gemeint\n"
     "1:1:8: warnung: „144“ wird mit dem wartenden „-“ verrechnet: davor steht kein "
     "Rechenzeichen\n"
     "2:1:2: warnung: „+ln“: „ln“ rechnet mit dem ganzen Wert bis hier, nicht mit der Zahl "
     "danach; in der Rechenart „Taschenrechner“ lässt sich das nicht anders schreiben, die "
     "Rechenart „Mathematisch“ rechnet „+ln(…)“ wie gemeint\n"},
    {"FunctionBeforeValueWithTheNumberAfter",
     {"--mode", "pocket"},
     "sin(30)\nsqr\n",
     "1:1:1: warnung: „sin“ vor dem ersten Wert rechnet mit 0: in der Rechenart „Taschenrechner“ "
     "steht eine Funktion hinter ihrem Wert, etwa „30 sin“\n"
     "1:1:4: warnung: „(“ wird in der Rechenart „Taschenrechner“ übergangen\n"
     "1:1:7: warnung: „)“ wird in der Rechenart „Taschenrechner“ übergangen\n"
     "2:1:1: warnung: „sqr“ vor dem ersten Wert rechnet mit 0: in der Rechenart „Taschenrechner“ "
     "steht eine Funktion hinter ihrem Wert, etwa „30 sqr“\n"},
    {"EqualsAtTheEndOfAPocketSum",
     {"--mode", "pocket"},
     "2+3=\n",
     "1:1:4: hinweis: „=“ wird übergangen: das Ergebnis steht ohne „=“ schon da\n"},
    {"InvisibleSeparatorsNamed",
     {},
     "1\xE2\x80\x89"
     "000\n",
     "1:1:3: warnung: „000“ wird nicht verwendet: kein Rechenzeichen davor\n"
     "1:1:2: hinweis: Ein schmales Leerzeichen (U+2009) wird übergangen\n"},
    {"PointBeforeThreeDigits",
     {"--mark", ","},
     "3.500*12\n",
     "1:1:1: warnung: „3.500“ gelesen als 3,5, nicht als 3500: der Punkt ist ein Dezimalzeichen\n"},
    {"OverflowOfAFunction",
     {"--a", "1e4000"},
     "sinh(a)\n",
     "1:1:1: ursache: „sinh(1E4000)“: Ergebnis zu groß\n"
     "1:1:1: warnung: „sinh“ folgt dem eingestellten Winkelmaß wie „sin“: die Werte aus dem "
     "Lehrbuch gibt es nur im Bogenmaß („Rad“)\n"},
    {"TooDeep",
     {},
     std::string(100, '(') + "\n",
     "1:1:100: ursache: Zu tief verschachtelt: mehr als 99 Klammern, Argumente und wartende "
     "Rechenzeichen ineinander\n"},
};

// Needs no members: it ties the tests to NotesCase as their parameter type, and each run is
// started in the test body.
class EvalNotes : public ::testing::TestWithParam<NotesCase> {};

// Where both streams go to one file, each text's notes follow its line.
TEST(EvalNotesInOneFile, FollowTheLineTheyAreAbout) {
    // With one file for both streams, run.output holds the notes as well. The middle line has
    // nothing to note, so its answer 4 must stand between the two noted ones. Result lines held
    // back in a buffer while notes go out at once would break this order.
    const EvalRun run = RunEval({"--notes"}, "2 3\n4\n5)\n", Streams::OneFile);
    EXPECT_EQ(run.output,
              "2\n1:1:3: warnung: „3“ wird nicht verwendet: kein Rechenzeichen davor\n4\nFehler\n"
              "3:1:2: ursache: „)“ ohne öffnende Klammer\n");
}

// The run without the option supplies the expected output and exit status, which is why the table
// holds only the notes. A row therefore can't show that a result is right, only that --notes
// leaves it as it was.
TEST_P(EvalNotes, GoToStandardErrorAndChangeNothingElse) {
    const NotesCase& c = GetParam();
    std::vector<std::string> withNotes = c.arguments;
    // Goes to the front, where it is read as an option whatever the row contains. Appended after a
    // "--" it would be taken for an expression.
    withNotes.insert(withNotes.begin(), "--notes");
    const EvalRun plain = RunEval(c.arguments, c.input);
    const EvalRun noted = RunEval(withNotes, c.input);
    EXPECT_EQ(noted.errors, c.expectedErrors);
    EXPECT_EQ(noted.output, plain.output);
    EXPECT_EQ(noted.exitStatus, plain.exitStatus);
}

INSTANTIATE_TEST_SUITE_P(Eval, EvalNotes, ::testing::ValuesIn(kNotesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The locale's decimal mark for the notes, as the window takes it; the
// output's mark stays ".".
class GermanNumbers : public ::testing::Test {
protected:
    // The program under test takes its locale from the environment, so the setting has to be made
    // there and not just in this process. Tests built on this fixture must start the program after
    // this point.
    void SetUp() override {
        // Tries the locale in this process first: setlocale returns null and changes nothing if
        // the system lacks it, and the test is then skipped, not failed.
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            GTEST_SKIP() << "no de_DE.UTF-8 locale";
        // A successful try has switched the whole test process to the decimal comma. Switching
        // back keeps number formatting and parsing in this process as they were written for.
        std::setlocale(LC_NUMERIC, "C");
        const char* before = std::getenv("LC_ALL");
        // Copies the text, since the pointer from getenv may no longer be valid after the setenv
        // below. The optional tells an absent variable from one set to an empty string.
        before_ = before ? std::optional<std::string>(before) : std::nullopt;
        // LC_ALL takes precedence over LC_NUMERIC and LANG, so the result doesn't depend on what
        // the machine running the tests has set.
        setenv("LC_ALL", "de_DE.UTF-8", 1);
    }
    void TearDown() override {
        if (before_)
            setenv("LC_ALL", before_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> before_;
};

// The point is a decimal mark here, so 12.000 - 500 is 12 - 500 = -488, and a is 1, which makes
// a*2 equal 2. The notes warn because a German reader may mean thousands, and they name both
// readings. The variable's note comes once, before those of the first line.
TEST_F(GermanNumbers, ThousandsNoteInTheToolAsInTheWindow) {
    const EvalRun run = RunEval({"--notes", "--a", "1.000"}, "12.000 - 500\na*2\n");
    EXPECT_EQ(run.output, "-488\n2\n");
    EXPECT_EQ(run.errors,
              "a:1: warnung: „1.000“ gelesen als 1, nicht als 1000: der Punkt ist ein "
              "Dezimalzeichen\n"
              "1:1:1: warnung: „12.000“ gelesen als 12, nicht als 12000: der Punkt ist ein "
              "Dezimalzeichen\n");
}

// Column 6 is the blank after "12,50", where the text stops being a plain number. The value is
// then 1250, without its comma, just as "-1.5x" gives -15's digits without the point in
// kLinesCases. The quote must show the text as typed, with comma, blank and euro sign.
TEST_F(GermanNumbers, VariableTextQuotedAsTyped) {
    const EvalRun run = RunEval({"--notes", "--a", "12,50 \xE2\x82\xAC"}, "a\n");
    EXPECT_EQ(run.errors, "a:6: warnung: „12,50 €“ gelesen als 1250\n");
}

struct StatusCase {
    const char* name;
    std::vector<std::string> arguments;
    int expectedStatus;
    // Only the beginning, so that the help text can grow without a change here. An empty string is
    // stricter and stands for no output at all.
    std::string expectedOutputStart;
    std::string expectedErrorsStart;
};

std::ostream& operator<<(std::ostream& out, const StatusCase& c) { return out << c.name; }

// Status 0 is for help and version, 2 for a variable whose value overflows, and 64 for wrong
// usage. The value 1.2e4932 lies just above the largest x87 extended number, about 1.19e4932, so
// it overflows while being read. HelpBeforeExpressions and BadOptionAfterExpressions put an
// expression first, to show that all options are looked at before anything is evaluated.
const StatusCase kStatusCases[] = {
    {"Help", {"--help"}, 0, "usage: zahlbrett-eval", ""},
    {"HelpBeforeExpressions", {"2", "--help"}, 0, "usage: zahlbrett-eval", ""},
    {"Version", {"--version"}, 0, "zahlbrett-eval " ZAHLBRETT_VERSION "\n", ""},
    {"VariableOverflows", {"--a", "1", "--c", "1.2e4932"}, 2, "", "Gleitkommaüberlauf.\n"},
    {"UnknownOption", {"--e", "1"}, 64, "", "zahlbrett-eval: unknown option '--e'\n"},
    {"UnknownShortOption", {"-h"}, 64, "", "zahlbrett-eval: unknown option '-h'\n"},
    {"UnknownOptionWithValue", {"--e=1"}, 64, "", "zahlbrett-eval: unknown option '--e'\n"},
    {"BadMode", {"--mode", "Math"}, 64, "", "zahlbrett-eval: bad value 'Math' for option"},
    {"BadModeAfterEquals", {"--mode=Math"}, 64, "", "zahlbrett-eval: bad value 'Math' for option"},
    {"BadUnit", {"--unit", "degrees"}, 64, "", "zahlbrett-eval: bad value 'degrees'"},
    {"BadMark", {"--mark", ";"}, 64, "", "zahlbrett-eval: bad value ';'"},
    {"MissingValue", {"--mode", "pocket", "--b"}, 64, "", "zahlbrett-eval: option '--b' needs"},
    {"ValueForAFlag", {"--version=2"}, 64, "", "zahlbrett-eval: option '--version' takes no"},
    {"ValueForNotes", {"--notes=yes"}, 64, "", "zahlbrett-eval: option '--notes' takes no"},
    {"BadOptionAfterExpressions", {"1", "--unit=gon"}, 64, "", "zahlbrett-eval: bad value 'gon'"},
};

// Compared with everything that follows the reason, so the wording and the final line feed must
// match exactly and nothing may come after it.
constexpr std::string_view kUsageHint = "Try 'zahlbrett-eval --help' for more information.\n";

class EvalStatus : public ::testing::TestWithParam<StatusCase> {};

// The input holds a valid line on purpose. If the program went on to read it, its answer "1" would
// appear in the output and fail the rows that expect none.
TEST_P(EvalStatus, ExitsWithItsStatusBeforeReadingInput) {
    const StatusCase& c = GetParam();
    const EvalRun run = RunEval(c.arguments, "1\n");
    EXPECT_EQ(run.exitStatus, c.expectedStatus);
    EXPECT_TRUE(run.output.starts_with(c.expectedOutputStart)) << run.output;
    EXPECT_TRUE(run.errors.starts_with(c.expectedErrorsStart)) << run.errors;
    // Every text starts with the empty string, so the check above passes for any output in these
    // rows. This one makes sure that there is none.
    if (c.expectedOutputStart.empty()) {
        EXPECT_EQ(run.output, "");
    }
    // A usage error gives its reason in one line and points to --help.
    if (c.expectedStatus == 64) {
        // Points just past the first line feed. If there is none, npos + 1 wraps to 0, so the
        // whole text is compared with the hint and the test fails instead of substr throwing an
        // exception.
        const std::size_t reasonEnd = run.errors.find('\n') + 1;
        EXPECT_EQ(run.errors.substr(reasonEnd), kUsageHint) << run.errors;
    }
}

INSTANTIATE_TEST_SUITE_P(Eval, EvalStatus, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Long enough for a loaded machine; an answer held back in a buffer never comes.
constexpr std::chrono::milliseconds kAnswerBound{20'000};

// A program that drives the evaluator sends its next line only after the
// answer to the last one, so each answer must come while the input is open.
TEST(EvalPipe, AnswersEachLineBeforeTheNextIsSent) {
    // Covers each kind of answer: a value, "Error", a fault report and "Fehler". Each may be
    // written on a path of its own, and one that waited in a buffer would hold up the driving
    // program. The last pair adds a CR LF ending and a decimal comma.
    const std::pair<std::string, std::string> kExchanges[] = {
        {"2+3*4\n", "14\n"},  {"1/0\n", "Error\n"},   {"10^5000\n", "! Gleitkommaüberlauf.\n"},
        {"2)\n", "Fehler\n"}, {"1,5+1\r\n", "2.5\n"},
    };
    EvalSession session({"--unit", "rad"});
    for (const auto& [line, answer] : kExchanges) {
        session.Send(line);
        EXPECT_EQ(session.ReceiveLine(kAnswerBound), answer) << "after " << line;
    }
    // Checked after the last answer: the failed expressions before it must not change the exit
    // status.
    EXPECT_EQ(session.Finish(), 0);
}

// The answers to the arguments before "-" come before the first input line.
TEST(EvalPipe, AnswersArgumentsBeforeWaitingForInput) {
    // Nothing is sent before the first answer is awaited. A program that read its input before
    // writing the 7 would wait for a line that doesn't come, and ReceiveLine would run into its
    // bound.
    EvalSession session({"7", "-"});
    EXPECT_EQ(session.ReceiveLine(kAnswerBound), "7\n");
    session.Send("8\n");
    EXPECT_EQ(session.ReceiveLine(kAnswerBound), "8\n");
    EXPECT_EQ(session.Finish(), 0);
}

// Many lines from a file, more output than one write: the output is the
// pass's outcome line for each input line, in order, with nothing lost or
// repeated at the buffer's seams.
TEST(EvalFile, ManyLinesGiveTheOutcomeOfEachLine) {
    // The eight shapes take turns, so neighbouring answers differ in kind and length. The third
    // divides by zero each time, since both places get the same number. The sixth appends the
    // digits to the exponent: i = 13 gives 10^513, a value, but i = 101 gives 10^5101, which
    // overflows.
    const std::string kShapes[] = {"{}+456.78", "sin({})", "1/({}-{})", "({}",
                                   "{})",       "10^5{}",  "{}\\t1",    "ln({})*2^-{}"};
    std::string input;
    std::string expected;
    // EvaluatePass runs in this process below, so the floating-point unit must be in the
    // calculator's state here as well, or the expected lines could differ from the program's.
    fpu::ResetEnvironment();
    for (int i = 0; i < 40'000; ++i) {
        std::string line = kShapes[i % std::size(kShapes)];
        // Fills every place in the shape: for i = 10, "1/({}-{})" becomes "1/(10-10)". The loop
        // ends because the inserted digits bring in no new braces.
        for (std::size_t at; (at = line.find("{}")) != std::string::npos;)
            line.replace(at, 2, std::to_string(i));
        input += line + "\n";
        // The program receives the two characters of the escape and decodes them itself, whereas
        // EvaluatePass is given the decoded text. The tab is therefore put in by hand here, and
        // only in this copy. One replacement is enough, as no shape has more than one escape.
        std::string field = line;
        if (const std::size_t tab = field.find("\\t"); tab != std::string::npos)
            field.replace(tab, 2, 1, '\t');
        // Math mode, degrees and the point as decimal mark are what the program uses without
        // options, and it is started without any below. If a default changes, this call has to
        // change with it.
        expected +=
            OutcomeLine(EvaluatePass(field, Mode::Math, PassInputs{AngleUnit::Degrees, {}}), '.') +
            "\n";
    }
    const EvalRun run = RunEval({}, input);
    EXPECT_EQ(run.exitStatus, 0);
    // Stops the test when the lengths differ, which already shows lost or repeated output.
    ASSERT_EQ(run.output.size(), expected.size());
    // Compares inside EXPECT_TRUE, so a failure reports only false. EXPECT_EQ would print both
    // texts, forty thousand lines each.
    EXPECT_TRUE(run.output == expected);
}

}  // namespace
}  // namespace zahlbrett::eval::testing
