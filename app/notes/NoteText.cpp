// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/notes/NoteText.h"

#include <algorithm>
#include <cstdio>

#include "engine/ModeLimits.h"
#include "engine/Names.h"
#include "numeric/NumberText.h"

namespace zahlbrett {

namespace {

// Quotes longer than this many characters show their start and end only.
constexpr std::size_t kLongestQuote = 24;
constexpr std::size_t kQuotedEnds = 10;

// Where the UTF-8 character that starts at `text[i]` ends.
std::size_t CharacterEnd(std::string_view text, std::size_t i) {
    for (++i; i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++i) {
    }
    return i;
}

// The code point of a UTF-8 character of at most two bytes; other
// characters are all visible, and count as a letter here.
char32_t CodePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead;
    if (character.size() == 2)
        return ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(character[1]) & 0x3Fu);
    return U'a';
}

// A character nobody sees as typed: a control character or a no-break
// space, named instead.
std::optional<std::string> InvisibleName(std::string_view character) {
    const char32_t c = CodePoint(character);
    if (c == 0xA0)
        return "geschütztes Leerzeichen (U+00A0)";
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
        char name[32];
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
        quoted.reserve(written.size() + 6);
        quoted += "„";
        quoted += written;
        quoted += "“";
        return quoted;
    }
    const auto count = static_cast<std::size_t>(std::ranges::count_if(
        written, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    std::string quoted;
    quoted.reserve(written.size() + 8);
    quoted += "„";
    std::size_t n = 0;
    for (std::size_t i = 0; i < written.size(); ++n) {
        const std::size_t end = CharacterEnd(written, i);
        if (count > kLongestQuote && n == kQuotedEnds) {
            quoted += "…";
            // On to the last characters.
            for (; n + kQuotedEnds < count; ++n)
                i = CharacterEnd(written, i);
            continue;
        }
        const std::string_view character = written.substr(i, end - i);
        if (const auto invisible = InvisibleName(character))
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
        if (!found && name.size() == word.size() &&
            std::equal(name.begin(), name.end(), word.begin(),
                       [&](char x, char y) { return lower(x) == lower(y); }))
            found = name;
    });
    return found;
}

// The second decimal separator in a number text.
char SecondSeparator(std::string_view written) {
    const std::size_t first = written.find_first_of(".,");
    const std::size_t second = written.find_first_of(".,", first + 1);
    return second == std::string_view::npos ? '.' : written[second];
}

std::string UnknownWordText(std::string_view written, const std::string& quoted) {
    std::string text;
    text.reserve(quoted.size() + 96);
    text += quoted;
    text += " ist kein bekannter Name und wird übergangen";
    if (const auto name = NameInOtherCase(written))
        text += "; gemeint ist wohl „" + std::string(*name) + "“ (in Kleinbuchstaben)";
    return text;
}

std::string OtherCharacterText(std::string_view written) {
    const std::size_t end = written.empty() ? 0 : CharacterEnd(written, 0);
    if (end == written.size() && !written.empty())
        if (const auto name = InvisibleName(written))
            return "Ein " + *name + " wird übergangen";
    return Quoted(written) + " wird übergangen";
}

std::string OpenAtEndText(std::string_view written) {
    if (written == ";")
        return "„;“ außerhalb einer Klammer: was folgt, zählt nicht zum Ergebnis";
    if (written.size() <= 1)
        return "Diese Klammer ist nicht geschlossen: ihr Inhalt zählt nicht zum Ergebnis";
    // The deferred part before the bracket is lost with it.
    std::string_view before = written.substr(0, written.size() - 1);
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

}  // namespace

std::string NoteText(const Note& note, std::string_view written, char decimalMark) {
    const std::string quoted = Quoted(written);
    const std::string function = note.hasFunction ? std::string(FunctionName(note.function)) : "";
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
        return quoted + " gelesen als " + FormatNumber(ReadNumber(written), decimalMark) +
               (SecondSeparator(written) == ',' ? ": ein zweites Dezimalzeichen beendet die Zahl"
                                                : ": ein zweiter Dezimalpunkt beendet die Zahl");
    case NoteKind::PointBeforeThreeDigits: {
        std::string whole(written);
        std::erase(whole, '.');
        return quoted + " gelesen als " + FormatNumber(ReadNumber(written), decimalMark) +
               ", nicht als " + whole + ": der Punkt ist ein Dezimalzeichen";
    }
    case NoteKind::PrecedenceEnded:
        return quoted + " beendet den Vorrang: " + Op(note.operators[0]) + " davor wird vor " +
               Op(note.operators[1]) + " danach gerechnet";
    case NoteKind::OperatorReplaced:
        return quoted + ": " + Op(note.operators[1]) + " ersetzt " + Op(note.operators[0]) +
               (note.operators[1] == '-' ? "; eine negative Zahl steht in Klammern, etwa 2" +
                                               std::string(1, note.operators[0]) + "(-3)"
                                         : "");
    case NoteKind::OperatorWithoutOperand:
        return quoted + " hat keinen Wert dahinter und wird übergangen";
    case NoteKind::FunctionNotApplied:
        return quoted + " wird übergangen: das Argument steht in Klammern direkt dahinter, etwa " +
               std::string(written) + "(30)";
    case NoteKind::FunctionBeforeValue:
        return quoted +
               " vor dem ersten Wert rechnet mit 0: in der Rechenart „Taschenrechner“ "
               "steht eine Funktion hinter ihrem Wert, etwa „30 " +
               function + "“";
    case NoteKind::OneArgument:
        return "„" + function + "“ vergleicht zwei Werte, etwa „" + function +
               "(2;3)“ in der Rechenart „Mathematisch“; hier wird mit " +
               FormatNumber(note.argument, decimalMark) + " verglichen";
    case NoteKind::UnknownWord: return UnknownWordText(written, quoted);
    case NoteKind::OtherCharacter: return OtherCharacterText(written);
    case NoteKind::Percent:
        return "„%“ wird übergangen: Zahlbrett rechnet nicht mit Prozent; 19 % von x ist x*19/100";
    case NoteKind::UnusedOperand: return quoted + " wird nicht verwendet: kein Rechenzeichen davor";
    case NoteKind::UnusedArguments:
        if (!note.hasFunction)
            return "Argumente ohne Funktion werden übergangen";
        if (kFunctions[static_cast<std::size_t>(note.function)].takesFurtherArguments)
            return "„" + function + "“ vergleicht nur zwei Werte: die weiteren werden übergangen";
        return "„" + function + "“ nimmt nur ein Argument: die weiteren werden übergangen";
    case NoteKind::OpenAtEnd: return OpenAtEndText(written);
    case NoteKind::IgnoredInPocketMode:
        return quoted + " wird in der Rechenart „Taschenrechner“ übergangen";
    }
    return quoted;
}

std::string PlaceText(std::size_t line, std::size_t column) {
    return "Zeile " + std::to_string(line) + ", " + ColumnText(column);
}

std::string ColumnText(std::size_t column) { return "Spalte " + std::to_string(column) + ": "; }

std::string MoreNotesText(std::size_t more) {
    return more == 1 ? "… und 1 weiterer Hinweis"
                     : "… und " + std::to_string(more) + " weitere Hinweise";
}

std::optional<VariableNote> VariableTextNote(std::string_view text, std::string_view written,
                                             char decimalMark) {
    const NumberReading reading = ReadNumberText(text);
    if (!reading.malformedAt || text.find_first_not_of(' ') == std::string_view::npos)
        return std::nullopt;
    // A text that ends too early: its last character.
    const std::size_t column = std::min(*reading.malformedAt, text.size() - 1) + 1;
    return VariableNote{
        column, Quoted(written) + " gelesen als " + FormatNumber(reading.value, decimalMark)};
}

std::string Latin1ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

}  // namespace zahlbrett
