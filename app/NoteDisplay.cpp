// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/NoteDisplay.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVariant>

#include <algorithm>

#include "app/LiveToolTip.h"
#include "app/notes/NoteText.h"
#include "app/notes/NoteWalk.h"

namespace zahlbrett {

namespace {

// Where a control keeps its description while notes take its place.
constexpr char kUsualDescription[] = "zahlbrettUsualDescription";

// The place texts end in ": ", which the window puts itself.
QString WithoutColon(const std::string& place) {
    QString text = QString::fromStdString(place);
    if (text.endsWith(QStringLiteral(": ")))
        text.chop(2);
    return text;
}

}  // namespace

SaidNotes SayNotes(const PassNotes& notes, const QPlainTextEdit& field, char decimalMark) {
    SaidNotes said{{}, 0};
    // One column for each character of the line, as the 8-bit text has.
    const auto written = [&](const Note& note) {
        return field.document()
            ->findBlockByNumber(static_cast<int>(note.line) - 1)
            .text()
            .mid(static_cast<qsizetype>(note.column) - 1, static_cast<qsizetype>(note.length))
            .toStdString();
    };
    said.more = WalkNotes(notes, decimalMark, written, [&](const ShownNote& shown) {
        said.notes.push_back({shown.note, shown.weight, QString::fromStdString(shown.text)});
    });
    return said;
}

QString NotePlace(const Note& note) { return WithoutColon(PlaceText(note.line, note.column)); }

DocumentRange NoteRange(const Note& note, const QPlainTextEdit& field, std::string_view text) {
    const int first =
        field.document()->findBlockByNumber(static_cast<int>(note.line) - 1).position() +
        static_cast<int>(note.column) - 1;
    // A line break is two bytes of the pass text and one character of the document.
    const std::size_t from = std::min(note.offset, text.size());
    const std::string_view bytes =
        text.substr(from, std::min<std::size_t>(note.length, text.size() - from));
    const auto lineBreaks = std::ranges::count(bytes, '\r');
    const int last = field.document()->characterCount() - 1;
    return {std::min(first, last),
            std::min(first + static_cast<int>(bytes.size()) - static_cast<int>(lineBreaks), last)};
}

std::optional<FieldReading> ReadingOf(std::string_view text, const QString& shown,
                                      char decimalMark) {
    const auto note = VariableTextNote(text, shown.toStdString(), decimalMark);
    if (!note)
        return std::nullopt;
    return FieldReading{WithoutColon(ColumnText(note->column)), QString::fromStdString(note->text)};
}

QString FieldToolTip(const std::optional<FieldReading>& reading) {
    return reading ? reading->column + QStringLiteral(": ") + reading->sentence : QString();
}

void ShowNotes(QWidget& control, const QString& notes) {
    if (!control.property(kUsualDescription).isValid())
        control.setProperty(kUsualDescription, control.accessibleDescription());
    SetLiveToolTip(control, notes);
    control.setAccessibleDescription(
        notes.isEmpty() ? control.property(kUsualDescription).toString() : notes);
}

}  // namespace zahlbrett
