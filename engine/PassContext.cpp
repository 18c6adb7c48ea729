// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/PassContext.h"

#include "engine/TextAround.h"

namespace zahlbrett {

void PassContext::KeepNote(NoteKind kind, std::string_view at) {
    notes.Add({kind, false, FunctionId{}, static_cast<std::uint32_t>(at.size()),
               static_cast<std::size_t>(at.data() - text.data()), 0, 0, 0});
}

void PassContext::AddNote(NoteKind kind, std::string_view at, FunctionId function,
                          Extended argument) {
    if (!IsCause(kind) && notes.CountIfBeyondKept(kind, Offset(at)))
        return;
    notes.Add({kind, true, function, static_cast<std::uint32_t>(at.size()),
               static_cast<std::size_t>(at.data() - text.data()), 0, 0, argument});
}

void PassContext::AddNote(NoteKind kind, std::string_view at, char first, char second) {
    if (!IsCause(kind) && notes.CountIfBeyondKept(kind, Offset(at)))
        return;
    notes.Add({kind,
               false,
               FunctionId{},
               static_cast<std::uint32_t>(at.size()),
               static_cast<std::size_t>(at.data() - text.data()),
               0,
               0,
               0,
               {first, second}});
}

void PassContext::NoteOperatorReplaced(const char* replaced, std::string_view by) {
    // "2+-3" is 2-3, as meant.
    if (*replaced == '+' && by.front() == '-')
        return;
    AddNote(NoteKind::OperatorReplaced,
            {replaced, static_cast<std::size_t>(by.data() + by.size() - replaced)}, *replaced,
            by.front());
}

void PassContext::NoteOperatorWithoutOperand(const char* op) {
    AddNote(NoteKind::OperatorWithoutOperand, {op, 1});
}

void PassContext::FindOperandReused(std::string_view operand, char waiting, bool pocket) {
    const auto gap = ReusedOperandGap(text, operand, pocket);
    if (!gap || notes.CountIfBeyondKept(NoteKind::OperandReused, EarliestReusedNote(text, *gap)))
        return;
    const ReusedOperand reused = DescribeReusedOperand(text, operand, *gap);
    AddNote(NoteKind::OperandReused, reused.at, waiting, static_cast<char>(reused.hint));
}

std::string_view DivisorBefore(std::string_view text, std::string_view end) {
    std::size_t divisorEnd = BlanksBefore(text, static_cast<std::size_t>(end.data() - text.data()));
    // Operators left without a right operand may lie between the divisor and
    // the end of the text that completed it ('1/(-0^)^(3)!1!+').
    while (divisorEnd != 0 && IsBinaryOperator(text[divisorEnd - 1]))
        divisorEnd = BlanksBefore(text, divisorEnd - 1);
    const std::size_t start = TermStart(text, divisorEnd, Rank('/'));
    // A note always covers a character of the text: where no divisor can be
    // told apart, the token that completed the division stands for it, or the
    // text's last character where that token is its end.
    if (start != divisorEnd)
        return text.substr(start, divisorEnd - start);
    return end.empty() ? text.substr(text.size() - 1) : end;
}

}  // namespace zahlbrett
