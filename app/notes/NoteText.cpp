// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/notes/NoteText.h"

#include <array>
#include <utility>

#include "engine/Names.h"
#include "numeric/NumberText.h"

namespace zahlbrett {

namespace {

// Every text a note can have; some kinds have one for each case they cover.
enum class Phrase {
    DivisionByZero,
    FactorialBelowOne,
    FactorialWithoutOperand,
    FunctionFailed,
    TooDeep,
    UnmatchedParenthesis,
    SecondDecimalPoint,
    UnknownWord,
    OtherCharacter,
    UnusedOperand,
    UnusedGroup,
    UnusedArgument,
    UnusedThirdArgument,
    UnusedSeparator,
    OpenParenthesis,
    OpenSeparator,
    IgnoredInPocketMode,
    VariableText,
};

// The texts, in the help file's words. {written}: the characters the note is
// about; {value}: what they were read as; {function}: a function's name;
// {argument}: the argument it failed on.
constexpr auto kPhrases = std::to_array<std::pair<Phrase, std::string_view>>({
    {Phrase::DivisionByZero, "Division durch 0"},
    {Phrase::FactorialBelowOne, "Fakultät eines Werts unter 1"},
    {Phrase::FactorialWithoutOperand, "„!“ ohne Wert davor"},
    {Phrase::FunctionFailed, "Funktion außerhalb ihres Bereichs: {function}({argument})"},
    {Phrase::TooDeep, "Mehr als 99 Ebenen aus Klammern, Argumenten und Rechenzeichen"},
    {Phrase::UnmatchedParenthesis, "„)“ ohne öffnende Klammer"},
    {Phrase::SecondDecimalPoint,
     "„{written}“ gelesen als {value}: ein zweiter Dezimalpunkt beendet die Zahl"},
    {Phrase::UnknownWord, "„{written}“ ist kein bekannter Name und hat keine Wirkung"},
    {Phrase::OtherCharacter, "„{written}“ hat keine Wirkung"},
    {Phrase::UnusedOperand, "„{written}“ wird nicht verwendet: kein Rechenzeichen davor"},
    {Phrase::UnusedGroup, "Der Wert der Klammer wird nicht verwendet: kein Rechenzeichen davor"},
    {Phrase::UnusedArgument,
     "„{function}“ nimmt nur ein Argument: die weiteren haben keine Wirkung"},
    {Phrase::UnusedThirdArgument,
     "„{function}“ nimmt nur zwei Argumente: die weiteren haben keine Wirkung"},
    {Phrase::UnusedSeparator, "Argumente ohne Funktion haben keine Wirkung"},
    {Phrase::OpenParenthesis,
     "Die Klammer wird nie geschlossen: ihr Inhalt zählt nicht zum Ergebnis"},
    {Phrase::OpenSeparator, "„;“ außerhalb einer Klammer: was folgt, zählt nicht zum Ergebnis"},
    {Phrase::IgnoredInPocketMode, "„{written}“ hat in der Taschenrechner-Rechenart keine Wirkung"},
    {Phrase::VariableText, "„{written}“ gelesen als {value}"},
});

std::string_view PhraseText(Phrase phrase) {
    for (const auto& [key, text] : kPhrases)
        if (key == phrase)
            return text;
    return {};
}

Phrase PhraseOf(const Note& note, std::string_view written) {
    switch (note.kind) {
    case NoteKind::DivisionByZero: return Phrase::DivisionByZero;
    case NoteKind::FactorialBelowOne: return Phrase::FactorialBelowOne;
    case NoteKind::FactorialWithoutOperand: return Phrase::FactorialWithoutOperand;
    case NoteKind::FunctionFailed: return Phrase::FunctionFailed;
    case NoteKind::TooDeep: return Phrase::TooDeep;
    case NoteKind::UnmatchedParenthesis: return Phrase::UnmatchedParenthesis;
    case NoteKind::SecondDecimalPoint: return Phrase::SecondDecimalPoint;
    case NoteKind::UnknownWord: return Phrase::UnknownWord;
    case NoteKind::OtherCharacter: return Phrase::OtherCharacter;
    case NoteKind::UnusedOperand:
        return written == ")" ? Phrase::UnusedGroup : Phrase::UnusedOperand;
    case NoteKind::UnusedArguments:
        if (!note.hasFunction)
            return Phrase::UnusedSeparator;
        return kFunctions[static_cast<std::size_t>(note.function)].takesFurtherArguments
                   ? Phrase::UnusedThirdArgument
                   : Phrase::UnusedArgument;
    case NoteKind::OpenAtEnd:
        return written == ";" ? Phrase::OpenSeparator : Phrase::OpenParenthesis;
    case NoteKind::IgnoredInPocketMode: return Phrase::IgnoredInPocketMode;
    }
    return Phrase::OtherCharacter;
}

struct Fillings {
    std::string_view written;
    std::string value;
    std::string_view function;
    std::string argument;
};

std::string Filled(std::string_view phrase, const Fillings& fillings) {
    const std::pair<std::string_view, std::string_view> fields[] = {
        {"{written}", fillings.written},
        {"{value}", fillings.value},
        {"{function}", fillings.function},
        {"{argument}", fillings.argument},
    };
    std::string text;
    for (std::size_t i = 0; i < phrase.size();) {
        bool filled = false;
        for (const auto& [field, filling] : fields)
            if (phrase.substr(i).starts_with(field)) {
                text += filling;
                i += field.size();
                filled = true;
                break;
            }
        if (!filled)
            text += phrase[i++];
    }
    return text;
}

}  // namespace

std::string NoteText(const Note& note, std::string_view written, char decimalMark) {
    Fillings fillings{written, {}, {}, {}};
    if (note.kind == NoteKind::SecondDecimalPoint)
        fillings.value = FormatNumber(ReadNumber(written), decimalMark);
    if (note.hasFunction)
        fillings.function = FunctionName(note.function);
    if (note.kind == NoteKind::FunctionFailed)
        fillings.argument = FormatNumber(note.argument, decimalMark);
    return Filled(PhraseText(PhraseOf(note, written)), fillings);
}

std::string PlaceText(std::size_t line, std::size_t column) {
    return "Zeile " + std::to_string(line) + ", Spalte " + std::to_string(column) + ": ";
}

std::string MoreNotesText(std::size_t more) {
    return more == 1 ? "… und 1 weiterer Hinweis"
                     : "… und " + std::to_string(more) + " weitere Hinweise";
}

std::optional<VariableNote> VariableTextNote(std::string_view text, std::string_view written,
                                             char decimalMark) {
    const NumberReading reading = ReadNumberText(text);
    if (!reading.malformedAt || text.find_first_not_of(' ') == std::string_view::npos)
        return std::nullopt;
    return VariableNote{*reading.malformedAt + 1,
                        Filled(PhraseText(Phrase::VariableText),
                               {written, FormatNumber(reading.value, decimalMark), {}, {}})};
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
