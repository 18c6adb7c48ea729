// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/notes/NoteText.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/ModeLimits.h"
#include "engine/Names.h"
#include "numeric/NumberChars.h"
#include "numeric/NumberText.h"

namespace zahlbrett {

namespace {

// Quotes longer than this many characters show their start and end only.
constexpr std::size_t kLongestQuote = 24;
// A text of 30 characters shows its first 10, "…" and its last 10. kLongestQuote has to stay at
// least twice this number, or the mark could appear with nothing left out.
constexpr std::size_t kQuotedEnds = 10;

// Where the UTF-8 character that starts at `text[i]` ends.
std::size_t CharacterEnd(std::string_view text, std::size_t i) {
    // Continuation bytes have the bit pattern 10xxxxxx. The index moves on by at least one byte
    // even in malformed text, so loops built on this function come to an end.
    for (++i; i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++i) {
    }
    return i;
}

// The code point of a UTF-8 character of at most three bytes; longer ones
// are all visible, and count as a letter here.
char32_t CodePoint(std::string_view character) {
    // The character must not be empty, as its first byte is read unchecked.
    const auto lead = static_cast<unsigned char>(character[0]);
    const auto next = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(character[i]) & 0x3Fu);
    };
    if (character.size() == 1)
        return lead;
    // U+00A0 is stored as C2 A0: 0x02 shifted left by 6 is 0x80, and the low six bits of A0 add
    // 0x20, giving 0xA0.
    if (character.size() == 2)
        return ((lead & 0x1Fu) << 6) | next(1);
    // U+2009 is stored as E2 80 89: 0x2 shifted left by 12 is 0x2000, the middle byte adds 0 and
    // the last one 9.
    if (character.size() == 3)
        return ((lead & 0x0Fu) << 12) | (next(1) << 6) | next(2);
    return U'a';
}

// A character nobody sees as typed: a control character or a space of
// another width, named instead; a line break shown as the mark of one.
std::optional<std::string> InvisibleName(std::string_view character) {
    const char32_t c = CodePoint(character);
    if (c == 0xA0)
        return "geschütztes Leerzeichen (U+00A0)";
    if (c == 0x2009)
        return "schmales Leerzeichen (U+2009)";
    if (c == 0x202F)
        return "schmales geschütztes Leerzeichen (U+202F)";
    // Covers tabs, DEL and the control range above it. Line breaks would match too, but Quoted()
    // handles them before it asks for a name.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
        char name[32];
        // At most 20 characters and the terminating null are written, since a code below 0xA0 fits
        // the four hex digits.
        std::snprintf(name, sizeof name, "Steuerzeichen U+%04X", static_cast<unsigned>(c));
        return std::string(name);
    }
    return std::nullopt;
}

// `written` in German quotes, invisible characters named, a long text
// shortened to its ends.
std::string Quoted(std::string_view written) {
    // The usual case, a short text of visible ASCII characters, as it is.
    if (written.size() <= kLongestQuote &&
        std::ranges::all_of(written, [](char c) { return c >= ' ' && c < 0x7F; })) {
        std::string quoted;
        // The two quotation marks take three bytes each in UTF-8, hence 6.
        quoted.reserve(written.size() + 6);
        quoted += "„";
        quoted += written;
        quoted += "“";
        return quoted;
    }
    // Counts characters rather than bytes by leaving out continuation bytes, so umlauts and
    // typographic signs do not make a text count as longer than it looks.
    const auto count = static_cast<std::size_t>(std::ranges::count_if(
        written, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    std::string quoted;
    quoted.reserve(written.size() + 8);
    quoted += "„";
    // The number of characters passed so far, while i is a byte offset; the two differ as soon as
    // a multi-byte character occurs.
    std::size_t n = 0;
    for (std::size_t i = 0; i < written.size(); ++n) {
        const std::size_t end = CharacterEnd(written, i);
        // With 30 characters, the inner loop moves n from 10 to 20 and i to the 21st character, so
        // ten are left to show. The loop header then raises n once more, which does no harm: n is
        // past kQuotedEnds and the mark cannot be added twice.
        if (count > kLongestQuote && n == kQuotedEnds) {
            quoted += "…";
            // On to the last characters.
            for (; n + kQuotedEnds < count; ++n)
                i = CharacterEnd(written, i);
            continue;
        }
        const std::string_view character = written.substr(i, end - i);
        // In CR LF the CR yields the mark and the LF finds the CR before it and adds nothing. The
        // test for i == 0 keeps the look back inside the text.
        if (character == "\r" || character == "\n") {
            // One mark for a line break, CR LF included.
            if (character == "\r" || i == 0 || written[i - 1] != '\r')
                quoted += "↵";
        } else if (const auto invisible = InvisibleName(character))
            quoted += "‹" + *invisible + "›";
        else
            quoted += character;
        i = end;
    }
    quoted += "“";
    return quoted;
}

std::string Op(char op) { return std::string("„") + op + "“"; }

// A name of the table that differs from `word` only in case, such as "pi"
// for "PI".
std::optional<std::string_view> NameInOtherCase(std::string_view word) {
    if (word.size() > kLongestName)
        return std::nullopt;
    // Names and words are of ASCII letters only.
    const auto lower = [](char c) { return static_cast<char>(c | 0x20); };
    std::optional<std::string_view> found;
    names_detail::ForEachName([&](std::string_view name) {
        // Equal length is tested first because std::equal reads as many characters of the word as
        // the name has. Testing found keeps the first match.
        if (!found && name.size() == word.size() &&
            std::equal(name.begin(), name.end(), word.begin(),
                       [&](char x, char y) { return lower(x) == lower(y); }))
            found = name;
    });
    return found;
}

// The second decimal separator in a number text.
char SecondSeparator(std::string_view written) {
    // "1.2,3" gives ','. Without a separator, first + 1 wraps round to 0, the second search finds
    // nothing either, and the result is '.'.
    const std::size_t first = written.find_first_of(".,");
    const std::size_t second = written.find_first_of(".,", first + 1);
    return second == std::string_view::npos ? '.' : written[second];
}

// The caller passes the finished quote along with the raw text: the quote goes into the message,
// while the comparisons need the text as typed.
std::string UnknownWordText(std::string_view written, const std::string& quoted) {
    std::string text;
    text.reserve(quoted.size() + 96);
    text += quoted;
    text += " ist kein bekanntes Wort und wird übergangen";
    // "1E3": not the number e.
    if (written == "E")
        text += "; eine Zehnerpotenz wird mit „*10^“ geschrieben, etwa 1*10^3";
    else if (const auto name = NameInOtherCase(written))
        text += "; gemeint ist wohl „" + std::string(*name) + "“ (in Kleinbuchstaben)";
    return text;
}

std::string OtherCharacterText(std::string_view written) {
    const std::size_t end = written.empty() ? 0 : CharacterEnd(written, 0);
    // A single invisible character is named in the sentence itself; visible or longer texts go
    // through Quoted(). An empty text also satisfies the length comparison, so it is excluded
    // separately before InvisibleName() reads a first byte.
    if (end == written.size() && !written.empty())
        if (const auto name = InvisibleName(written))
            return "Ein " + *name + " wird übergangen";
    return Quoted(written) + " wird übergangen";
}

std::string OpenAtEndText(std::string_view written) {
    // The text is either this separator or ends with the open bracket, preceded by whatever was
    // waiting in front of it. The message depends on whether there was anything in front.
    if (written == ";")
        return "„;“ außerhalb einer Klammer: was folgt, zählt nicht zum Ergebnis";
    if (written.size() <= 1)
        return "Diese Klammer ist nicht geschlossen: ihr Inhalt zählt nicht zum Ergebnis";
    // The deferred part before the bracket is lost with it.
    std::string_view before = written.substr(0, written.size() - 1);
    // Blanks and line breaks between the waiting part and the bracket are dropped from the quote:
    // "5 * (" is reported with "5 *".
    while (!before.empty() && (before.back() == ' ' || before.back() == '\t' ||
                               before.back() == '\r' || before.back() == '\n'))
        before.remove_suffix(1);
    return "Die Klammer ist nicht geschlossen: sie und " + Quoted(before) +
           " davor zählen nicht zum Ergebnis";
}

std::string FunctionFailedText(const Note& note, char decimalMark) {
    const std::string call = "„" + std::string(FunctionName(note.function)) + "(" +
                             FormatNumber(note.argument, decimalMark) + ")“";
    // Only the hyperbolic functions grow beyond every number; the others
    // fail where they are not defined.
    if (note.function == FunctionId::Sinh || note.function == FunctionId::Cosh)
        return call + ": Ergebnis zu groß";
    return call + " ist nicht definiert";
}

// What a sign that is no operator was likely meant as.
std::optional<char> MeantOperator(std::string_view written) {
    // The sign may stand anywhere in the text, so "3×4" gives '*'. Where several signs occur, the
    // order of this list decides, not their order in the text.
    for (const auto& [sign, op] : {std::pair<std::string_view, char>{"×", '*'},
                                   {"·", '*'},
                                   {"⋅", '*'},
                                   {"∙", '*'},
                                   {"÷", '/'},
                                   {":", '/'},
                                   {"−", '-'},
                                   {"–", '-'}})
        if (written.find(sign) != written.npos)
            return op;
    return std::nullopt;
}

// `written` without blanks and the signs between digit groups.
std::string DigitsOnly(std::string_view written) {
    std::string digits;
    for (std::size_t i = 0; i < written.size();) {
        const std::size_t end = CharacterEnd(written, i);
        // Only one-byte characters can be digits or decimal signs; a wider one, such as a narrow
        // space between digit groups, is skipped as a whole. "1 000" becomes "1000".
        if (end == i + 1 && (IsDigit(written[i]) || IsDecimalPoint(written[i])))
            digits += written[i];
        i = end;
    }
    return digits;
}

// "1e3" as a power of ten is written: "1*10^3"; the user's own digits where
// the note holds both.
std::string PowerOfTenExample(std::string_view written) {
    const std::size_t e = written.find_first_of("eE");
    // Both sides of the letter must hold something: "2E5" becomes "2*10^5", while "e3" gets the
    // general example.
    if (e != written.npos && e > 0 && e + 1 < written.size())
        return std::string(written.substr(0, e)) + "*10^" + std::string(written.substr(e + 1));
    return "1*10^3";
}

std::string OperandReusedText(const Note& note, std::string_view written,
                              const std::string& quoted) {
    // For this kind of note, operators[0] is the operator still waiting for its operand and
    // operators[1] carries a ReuseHint instead of an operator, so it must not be passed to Op().
    const std::string waiting = Op(note.operators[0]);
    const std::string takes = " wird mit dem wartenden " + waiting + " verrechnet";
    switch (static_cast<ReuseHint>(note.operators[1])) {
    case ReuseHint::DigitGroups:
    case ReuseHint::SignLookalike:
        // Both hints first look for a sign with a likely meaning: "3×4" is answered with the
        // operator "*". Without one, a lookalike gets the plain statement and digit groups get the
        // advice to write "1 000" as "1000".
        if (const auto op = MeantOperator(written))
            return quoted + ": das Zeichen ist kein Rechenzeichen, die Zahl dahinter" + takes +
                   "; gerechnet wird mit " + Op(*op);
        if (static_cast<ReuseHint>(note.operators[1]) == ReuseHint::SignLookalike)
            return quoted + ": das Zeichen ist kein Rechenzeichen, die Zahl dahinter" + takes;
        return quoted + " sind zwei Zahlen: die zweite" + takes +
               "; Tausender werden ohne Trennzeichen geschrieben, etwa " + DigitsOnly(written);
    case ReuseHint::PowerOfTen:
        // A small "e" was read as the number e, a capital "E" as no operator, so the explanation
        // differs though the suggested spelling is the same.
        return quoted +
               (written.find('e') != written.npos
                    ? ": „e“ ist die Zahl e (2,718…), keine Zehnerpotenz; die Zahl danach"
                    : ": „E“ ist kein Rechenzeichen; die Zahl danach") +
               takes + "; eine Zehnerpotenz wird " + PowerOfTenExample(written) + " geschrieben";
    case ReuseHint::Equals:
        return quoted + takes +
               ": „=“ beendet die Rechnung nicht; für eine neue Rechnung das Feld leeren (Esc)";
    case ReuseHint::EmptyBracket: return quoted + " zählt als 0 und" + takes;
    case ReuseHint::Product: {
        // Where the number before ends: there "*" is missing.
        const auto split =
            std::ranges::find_if(written, [](char c) { return !IsDigit(c) && !IsDecimalPoint(c); });
        // In "2(3+4)" the first character that belongs to no number is at index 1, which gives
        // "2*(3+4)".
        const auto at = static_cast<std::size_t>(split - written.begin());
        return quoted + ": ohne Rechenzeichen dazwischen" + takes +
               ", nicht malgenommen; geschrieben wird " + std::string(written.substr(0, at)) + "*" +
               std::string(written.substr(at));
    }
    case ReuseHint::NewLine:
        return quoted + " am Zeilenanfang" + takes +
               " (eine neue Zeile ist kein Rechenzeichen); zum Addieren „+“ davor schreiben";
    // Leaves the switch for the general sentence below, which gives no advice on spelling.
    case ReuseHint::None: break;
    }
    return quoted + takes + ": davor steht kein Rechenzeichen";
}

// "sqr 16*(2+2)": the name, and the bracket at the end that it took.
std::string FunctionReachText(const Note& note, std::string_view written) {
    const std::string name(FunctionName(note.function));
    std::size_t open = written.size();
    // Walks back from the end until the brackets balance: in "sqr 16*(2+2)" the last ")" raises
    // the depth to 1 and the "(" at index 7 brings it back to 0, leaving "(2+2)". Inner pairs
    // raise and lower the depth on the way.
    for (int depth = 0; open > 0;) {
        const char c = written[--open];
        depth += c == ')' ? 1 : c == '(' ? -1 : 0;
        if (depth == 0)
            break;
    }
    // If the text lacks the matching "(", the walk reaches its start and takes everything; the
    // suggestion then adds the bracket, turning "2+2)" into "(2+2)". The text must not be empty,
    // as front() is read below.
    const std::string_view bracket = written.substr(open);
    return "„" + name + "“ wirkt auf die Klammer " + Quoted(bracket) +
           ", nicht auf das, was direkt dahinter steht; geschrieben wird " + name +
           std::string(bracket.front() == '(' ? "" : "(") + std::string(bracket) +
           " direkt hinter dem Namen";
}

// The number that `after` starts with, past blanks and a "(", as typed;
// `otherwise` where there is none.
std::string NumberOr(std::string_view after, std::string_view otherwise) {
    // A text of blanks alone makes the search return npos, which min() limits to the length that
    // remove_prefix() allows. From " (45+1)" the result is "45".
    after.remove_prefix(std::min(after.find_first_not_of(" \t("), after.size()));
    const auto end =
        std::ranges::find_if(after, [](char c) { return !IsDigit(c) && !IsDecimalPoint(c); });
    const std::string_view number = after.substr(0, static_cast<std::size_t>(end - after.begin()));
    return std::string(number.empty() ? otherwise : number);
}

std::string RunningValueText(const Note& note, std::string_view written, std::string_view after,
                             const std::string& quoted) {
    // The text has to start with a one-byte operator and end with exactly this name, because the
    // operand is cut out by their lengths. In "+16 sqr" that is 7 - 1 - 3 = 3 characters, "16 ",
    // trimmed to "16".
    const std::string name = note.hasFunction ? std::string(FunctionName(note.function)) : "!";
    // The operator, the operand between it and the name, if any.
    std::string_view operand = written.substr(1, written.size() - 1 - name.size());
    while (!operand.empty() && (operand.front() == ' ' || operand.front() == '\t'))
        operand.remove_prefix(1);
    while (!operand.empty() && (operand.back() == ' ' || operand.back() == '\t'))
        operand.remove_suffix(1);
    const std::string op(1, written.front());
    // Builds the spelling for the other mode: "+16 sqr" becomes "+sqr(16)" and "+5!" stays as it
    // is. If the name directly follows the operator, the argument is the number after it, or "…"
    // where none follows.
    const std::string meant =
        note.hasFunction ? op + name + "(" +
                               (operand.empty() ? NumberOr(after, "…") : std::string(operand)) + ")"
                         : op + std::string(operand) + "!";
    return quoted + ": „" + name + "“ rechnet mit dem ganzen Wert bis hier, nicht " +
           (operand.empty() ? "mit der Zahl danach" : "nur mit " + Quoted(operand)) +
           "; in der Rechenart „Taschenrechner“ lässt sich das nicht anders schreiben, "
           "die Rechenart „Mathematisch“ rechnet „" +
           meant + "“ wie gemeint";
}

std::string PowerFromLeftText(std::string_view written, const std::string& quoted) {
    // The text ends with the second "^", which is cut off here. "2^3^" leaves "2^3", so the
    // message shows (2^3)^… as the order used and 2^(3^…) as the way to write the other.
    const std::string_view power = written.substr(0, written.size() - 1);
    const std::size_t first = power.find('^');
    const std::string base(power.substr(0, first));
    const std::string exponent(first == power.npos ? "" : power.substr(first + 1));
    return quoted + ": „^“ wird von links gerechnet, als (" + std::string(power) +
           ")^…; für eine Potenz im Exponenten Klammern setzen, etwa " + base + "^(" + exponent +
           "^…)";
}

// A number like "1.000": digits, not all of them 0, a ".", and exactly three
// digits, which may have been meant as thousands where the mark is ",".
bool PointBeforeThreeDigits(std::string_view text) {
    const std::size_t point = text.find('.');
    // The point and three digits make 4 characters: "1.000" has length 5 and its point at index 1.
    // "1.000.000" fails, since 8 characters remain from its first point.
    if (point == text.npos || point == 0 || text.size() - point != 4)
        return false;
    const auto digits = [](std::string_view part) { return std::ranges::all_of(part, IsDigit); };
    const std::string_view whole = text.substr(0, point);
    // A whole part of zeros rules out thousands, so "0.125" gets no note.
    return digits(whole) && digits(text.substr(point + 1)) &&
           whole.find_first_not_of('0') != whole.npos;
}

}  // namespace

std::string NoteText(const Note& note, std::string_view written, char decimalMark,
                     std::string_view after) {
    // The quote and the function name are prepared once for the cases below. The name stays empty
    // without a function, because note.function has no meaning then.
    const std::string quoted = Quoted(written);
    const std::string function = note.hasFunction ? std::string(FunctionName(note.function)) : "";
    // Each case returns its finished message. Without a default label, compilers can warn when a
    // new kind of note has no text here.
    switch (note.kind) {
    case NoteKind::DivisionByZero: return "Division durch 0";
    case NoteKind::FactorialBelowOne: return "Fakultät eines Werts unter 1";
    case NoteKind::FactorialWithoutOperand: return "„!“ ohne Wert davor";
    case NoteKind::FunctionFailed: return FunctionFailedText(note, decimalMark);
    case NoteKind::TooDeep:
        return "Zu tief verschachtelt: mehr als " + std::to_string(kDeepestLevel) +
               " Klammern, Argumente und wartende Rechenzeichen ineinander";
    case NoteKind::UnmatchedParenthesis: return "„)“ ohne öffnende Klammer";
    case NoteKind::SecondDecimalPoint:
        // The value shown is read from the quoted text itself, so the user sees what the number
        // became. The second separator picks the wording: "1.2,3" speaks of a decimal sign,
        // "1.2.3" of a decimal point.
        return quoted + " gelesen als " + FormatNumber(ReadNumber(written), decimalMark) +
               (SecondSeparator(written) == ',' ? ": ein zweites Dezimalzeichen beendet die Zahl"
                                                : ": ein zweiter Dezimalpunkt beendet die Zahl");
    case NoteKind::PointBeforeThreeDigits: {
        // Removing the point gives the number that may have been meant, "1000" for "1.000".
        std::string whole(written);
        std::erase(whole, '.');
        return quoted + " gelesen als " + FormatNumber(ReadNumber(written), decimalMark) +
               ", nicht als " + whole + ": der Punkt ist ein Dezimalzeichen";
    }
    case NoteKind::PrecedenceEnded:
        // operators[0] stands before the quoted part and operators[1] after it. The school rule is
        // named for "*" and "/"; another operator, such as "^", is named itself.
        return quoted + " hebt " +
               (note.operators[1] == '*' || note.operators[1] == '/'
                    ? std::string("Punkt vor Strich")
                    : "den Vorrang von " + Op(note.operators[1])) +
               " auf: " + Op(note.operators[0]) + " davor wird vor " + Op(note.operators[1]) +
               " danach gerechnet";
    case NoteKind::OperatorReplaced:
        // operators[1] is the later operator, the one that counts. If it is a minus, a negative
        // number was probably intended, and for "*" followed by "-" the hint reads 2*(-3).
        return quoted + ": " + Op(note.operators[1]) + " ersetzt " + Op(note.operators[0]) +
               (note.operators[1] == '-' ? "; eine negative Zahl steht in Klammern, etwa 2" +
                                               std::string(1, note.operators[0]) + "(-3)"
                                         : "");
    case NoteKind::OperatorWithoutOperand:
        return quoted + " hat keinen Wert dahinter und wird übergangen";
    case NoteKind::FunctionNotApplied:
        // The example uses the number the user typed next: "sin" followed by " 45" suggests
        // "sin(45)", and 30 stands in where no number follows.
        return quoted + " wird übergangen: der Wert steht in Klammern direkt dahinter, etwa " +
               std::string(written) + "(" + NumberOr(after, "30") + ")";
    case NoteKind::FunctionBeforeValue:
        return quoted +
               " vor dem ersten Wert rechnet mit 0: in der Rechenart „Taschenrechner“ "
               "steht eine Funktion hinter ihrem Wert, etwa „" +
               NumberOr(after, "30") + " " + function + "“";
    case NoteKind::OneArgument:
        // The example separates its values with ";" because a comma would be read as part of a
        // number. note.argument is the value that the single argument was compared with.
        return "„" + function + "“ vergleicht zwei Werte, etwa „" + function +
               "(2;3)“ in der Rechenart „Mathematisch“ (Werte trennt „;“, „,“ ist ein "
               "Dezimalzeichen); hier wird mit " +
               FormatNumber(note.argument, decimalMark) + " verglichen";
    case NoteKind::UnknownWord: return UnknownWordText(written, quoted);
    case NoteKind::OtherCharacter: return OtherCharacterText(written);
    case NoteKind::Percent:
        // The example needs a decimal number, so the text is split around the user's own mark:
        // 200*1,19 or 200*1.19.
        return std::string(
                   "„%“ wird übergangen: Zahlbrett rechnet nicht mit Prozent; 19 % von "
                   "200 ist 200*19/100, 200 und 19 % dazu ist 200*1") +
               decimalMark + "19";
    case NoteKind::UnusedOperand: return quoted + " wird nicht verwendet: kein Rechenzeichen davor";
    case NoteKind::UnusedArguments:
        if (!note.hasFunction)
            return "Werte nach „;“ ohne Funktion werden übergangen";
        // FunctionId serves as the index, so the table must be in the order of that enumeration.
        // Notes without a function have returned above, before note.function is used.
        if (kFunctions[static_cast<std::size_t>(note.function)].takesFurtherArguments)
            return "„" + function + "“ vergleicht nur zwei Werte: die weiteren werden übergangen";
        return "„" + function + "“ nimmt nur einen Wert: die weiteren werden übergangen";
    case NoteKind::OpenAtEnd: return OpenAtEndText(written);
    case NoteKind::IgnoredInPocketMode:
        return quoted + " wird in der Rechenart „Taschenrechner“ übergangen";
    case NoteKind::EqualsInPocketMode:
        return "„=“ wird übergangen: das Ergebnis steht ohne „=“ schon da";
    case NoteKind::OperandReused: return OperandReusedText(note, written, quoted);
    case NoteKind::FunctionReach: return FunctionReachText(note, written);
    case NoteKind::RunningValue: return RunningValueText(note, written, after, quoted);
    case NoteKind::HyperbolicInAngleUnit:
        // Dropping the last letter yields the related circular function, "sin" for "sinh"; this
        // relies on the hyperbolic names ending in "h".
        return quoted + " folgt dem eingestellten Winkelmaß wie „" +
               function.substr(0, function.size() - 1) +
               "“: die Werte aus dem Lehrbuch gibt es nur im Bogenmaß („Rad“)";
    case NoteKind::PowerFromLeft: return PowerFromLeftText(written, quoted);
    case NoteKind::FallingFactorial: {
        std::string example = "2,5! = 2,5*1,5 = 3,75";
        // The commas in the example are all decimal signs, so replacing each of them is correct;
        // with '.' it reads 2.5! = 2.5*1.5 = 3.75.
        std::ranges::replace(example, ',', decimalMark);
        return "„!“ einer Zahl, die nicht ganz ist, rechnet das fallende Produkt (" + example +
               "), nicht die Gammafunktion";
    }
    case NoteKind::AngleResidue:
        // Rounding in the conversion to radians leaves a tiny or huge value where the exact one is
        // 0 or undefined, as with the sine of 180 or the tangent of 90 degrees. Tangent gets the
        // wording for an undefined value, other functions that for 0.
        return "„" + function + "(" + FormatNumber(note.argument, decimalMark) +
               ")“ ist ein Rest der Umrechnung in Bogenmaß" +
               (note.function == FunctionId::Tan ? ": genau gerechnet ist der Tangens hier nicht "
                                                   "definiert"
                                                 : ": genau gerechnet ist der Wert 0");
    case NoteKind::OutsideDomain:
        return "„" + function + "(" + FormatNumber(note.argument, decimalMark) +
               ")“ liegt außerhalb des Definitionsbereichs und ergibt trotzdem einen Wert";
    }
    // Reached only if the kind is none of those listed; the quoted text at least shows the place.
    return quoted;
}

std::string PlaceText(std::size_t line, std::size_t column) {
    // ColumnText() ends in a colon and a blank, so the result is a prefix for the note itself:
    // "Zeile 2, Spalte 5: ".
    return "Zeile " + std::to_string(line) + ", " + ColumnText(column);
}

std::string ColumnText(std::size_t column) { return "Spalte " + std::to_string(column) + ": "; }

std::string MoreNotesText(std::size_t more) {
    // German needs another ending for one note than for several, hence the separate text for 1.
    return more == 1 ? "… und 1 weiterer Hinweis"
                     : "… und " + std::to_string(more) + " weitere Hinweise";
}

std::optional<VariableNote> VariableTextNote(std::string_view text, std::string_view written,
                                             char decimalMark) {
    // The reading yields a value even for a malformed text, and malformedAt is then the index
    // where it went wrong. The column is counted in text, while the quote comes from written.
    const NumberReading reading = ReadNumberText(text);
    if (!reading.malformedAt) {
        // "1.000" reads as 1 as it does in an expression, and is noted alike.
        if (decimalMark != ',' || !PointBeforeThreeDigits(text))
            return std::nullopt;
        // Built just to reuse the wording of NoteText(), which for this kind takes the number from
        // the written text and needs no function, operator or argument.
        const Note note{NoteKind::PointBeforeThreeDigits,
                        false,
                        FunctionId{},
                        static_cast<std::uint32_t>(text.size()),
                        0,
                        1,
                        1,
                        0};
        return VariableNote{1, NoteText(note, written, decimalMark)};
    }
    // An empty text or one of spaces gets no note. This also guarantees at least one character
    // below, where text.size() - 1 would otherwise wrap round.
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return std::nullopt;
    // A text that ends too early: its last character.
    const std::size_t column = std::min(*reading.malformedAt, text.size() - 1) + 1;
    // Columns start at 1: for a text of 3 characters that breaks off at index 3, min(3, 2) + 1
    // gives column 3.
    return VariableNote{
        column, Quoted(written) + " gelesen als " + FormatNumber(reading.value, decimalMark)};
}

std::string Latin1ToUtf8(std::string_view text) {
    std::string utf8;
    // A lower bound, as characters from 0x80 up take two bytes each.
    utf8.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            // The top two bits go into the lead byte and the other six into the continuation byte:
            // "ä", 0xE4, becomes C3 A4. Two bytes suffice, as Latin-1 codes equal the code points
            // up to U+00FF.
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

}  // namespace zahlbrett
