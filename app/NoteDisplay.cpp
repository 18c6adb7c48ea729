// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/NoteDisplay.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QVariant>

#include "app/LiveToolTip.h"
#include "app/notes/NoteText.h"
#include "app/notes/NoteWalk.h"

namespace zahlbrett {

namespace {

// Where a control keeps its description while notes take its place.
constexpr char kUsualDescription[] = "zahlbrettUsualDescription";

}  // namespace

ShownPassNotes PassNotesText(const PassNotes& notes, const QPlainTextEdit& field,
                             char decimalMark) {
    QStringList lines;
    // One column for each character of the line, as the 8-bit text has.
    const auto written = [&](const Note& note) {
        return field.document()
            ->findBlockByNumber(static_cast<int>(note.line) - 1)
            .text()
            .mid(static_cast<qsizetype>(note.column) - 1, static_cast<qsizetype>(note.length))
            .toStdString();
    };
    const std::size_t more = WalkNotes(notes, decimalMark, written, [&](const ShownNote& shown) {
        lines << QString::fromStdString(PlaceText(shown.note.line, shown.note.column) + shown.text);
    });
    const auto shown = static_cast<std::size_t>(lines.size());
    if (more > 0)
        lines << QString::fromStdString(MoreNotesText(more));
    return {lines.join(u'\n'), shown + more};
}

QString VariableNoteText(std::string_view text, const QString& shown, char decimalMark) {
    const auto note = VariableTextNote(text, shown.toStdString(), decimalMark);
    return note ? QString::fromStdString(ColumnText(note->column) + note->text) : QString();
}

void ShowNotes(QWidget& control, const QString& notes) {
    if (!control.property(kUsualDescription).isValid())
        control.setProperty(kUsualDescription, control.accessibleDescription());
    SetLiveToolTip(control, notes);
    control.setAccessibleDescription(
        notes.isEmpty() ? control.property(kUsualDescription).toString() : notes);
}

}  // namespace zahlbrett
