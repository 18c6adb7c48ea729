// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WholeNumber.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>

namespace zahlbrett {

// Runs one pattern over the text and takes the first match that encloses the given stretch. Both
// selection functions turn their control's selection into offsets within one line of text, ask for
// the span around it and select that, leaving the selection as it was when there is none.
std::optional<TextSpan> WholeNumberAround(QStringView text, qsizetype start, qsizetype end) {
    // A sign belongs to the number at the start, after a blank or a bracket,
    // or after ";": after an operand it is an operator.
    static const QRegularExpression number(
        QStringLiteral("(?:(?<=^|[\\s(;])[-+\\x{2212}])?[0-9.,]*[0-9][0-9.,]*(?:E[-+]?[0-9]+)?"));
    for (auto match = number.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // In "2-30" the minus follows an operand, so 2 and 30 match apart, and the stretch from 2
        // to 4 gives start 2, length 2.
        if (found.capturedStart() <= start && end <= found.capturedEnd())
            return TextSpan{found.capturedStart(), found.capturedLength()};
    }
    return std::nullopt;
}

void SelectWholeNumber(QLineEdit& field) {
    const qsizetype start = field.selectionStart();
    // QLineEdit gives -1 where nothing is selected.
    if (start < 0)
        return;
    if (const auto span =
            WholeNumberAround(field.text(), start, start + field.selectedText().size()))
        field.setSelection(static_cast<int>(span->start), static_cast<int>(span->length));
}

void SelectWholeNumber(QPlainTextEdit& field) {
    QTextCursor cursor = field.textCursor();
    const QTextBlock block = cursor.block();
    // The cursor counts from the start of the document, the pattern from the start of the block.
    const int start = cursor.selectionStart() - block.position();
    const int end = cursor.selectionEnd() - block.position();
    const auto span = WholeNumberAround(block.text(), start, end);
    if (!span)
        return;
    // The first call sets the anchor too, the second moves only the caret, which ends up behind
    // the number.
    cursor.setPosition(block.position() + static_cast<int>(span->start));
    cursor.setPosition(block.position() + static_cast<int>(span->start + span->length),
                       QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
}

}  // namespace zahlbrett
