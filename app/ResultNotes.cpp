// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ResultNotes.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>

#include "app/LiveToolTip.h"
#include "app/NoteDisplay.h"
#include "app/NoteLine.h"
#include "app/NoteMark.h"

namespace zahlbrett {

namespace {

// The mark in the gap right of Result, as far as Enter above reaches; the
// line right of "Ergebnis:", between Enter and Result. Neither covers a
// control, and both lie within Enter's right edge, so within the window.
constexpr int kMarkGap = 2;
constexpr int kMarkWidth = 14;
constexpr QRect kLinePlace(422, 194, 195, 29);
constexpr int kLineFontPixels = 12;

// "Alt+H", as the descriptions name it.
QString ShowAllShortcut() {
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(ResultNotes::kShowAllKey)))
        .toString(QKeySequence::PortableText);
}

// "a", "a und b", "a, b und c".
QString Enumeration(const QStringList& names) {
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
           names.last();
}

QString FaultFromBeforeText(FaultKind fault) {
    const std::string_view message = FaultMessage(fault);
    return QStringLiteral("Wert von vorher: die Eingabe ergibt „%1“")
        .arg(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

QString VariablesFromBeforeText(const QStringList& names) {
    return names.size() == 1
               ? QStringLiteral("Wert von vorher: gerechnet mit dem alten Wert von %1")
                     .arg(names.first())
               : QStringLiteral("Wert von vorher: gerechnet mit den alten Werten von %1")
                     .arg(Enumeration(names));
}

// A note without its place ("Zeile 1, Spalte 2: "): the line has room for
// little more than what it says, and the tooltip and the box give the place.
QString WithoutPlace(const QString& note) {
    const qsizetype placeEnd = note.indexOf(QStringLiteral(": "));
    return placeEnd < 0 ? note : note.mid(placeEnd + 2);
}

}  // namespace

ResultNotes::ResultNotes(QLineEdit& result, QWidget& window)
    : QObject(&window), window_(window), result_(result), mark_(new NoteMark(&window)),
      line_(new NoteLine(&window)) {
    const QRect resultPlace = result.geometry();
    mark_->setObjectName(QStringLiteral("ResultNotesMark"));
    mark_->setGeometry(resultPlace.right() + 1 + kMarkGap, resultPlace.top(), kMarkWidth,
                       resultPlace.height());
    mark_->setAccessibleName(QStringLiteral("Hinweise"));
    mark_->setAccessibleDescription(
        QStringLiteral("Zeigt alle Hinweise zum Ergebnis (%1)").arg(ShowAllShortcut()));
    connect(mark_, &NoteMark::clicked, this, &ResultNotes::ShowAll);

    line_->setObjectName(QStringLiteral("ResultNotesLine"));
    line_->setGeometry(kLinePlace);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kLineFontPixels);
    line_->setFont(font);
    line_->setAccessibleDescription(
        QStringLiteral("Der erste Hinweis zum Ergebnis; %1 zeigt alle").arg(ShowAllShortcut()));
    connect(line_, &NoteLine::clicked, this, &ResultNotes::ShowAll);
}

void ResultNotes::ShowPass(const QString& notes, std::size_t total) {
    passNotes_ = notes;
    total_ = total;
    fromBefore_.clear();
    fault_ = false;
    Update();
}

void ResultNotes::ShowFault(FaultKind fault) {
    // The notes were on a text that is gone; the fault leaves none.
    passNotes_.clear();
    total_ = 0;
    fromBefore_ = FaultFromBeforeText(fault);
    fault_ = true;
    Update();
}

void ResultNotes::ShowChangedVariables(const QStringList& names) {
    if (fault_)
        return;
    fromBefore_ = names.isEmpty() ? QString() : VariablesFromBeforeText(names);
    Update();
}

QString ResultNotes::All() const {
    if (fromBefore_.isEmpty())
        return passNotes_;
    return passNotes_.isEmpty() ? fromBefore_ : fromBefore_ + u'\n' + passNotes_;
}

QString ResultNotes::FirstNote() const {
    if (passNotes_.isEmpty())
        return QString();
    const QString first = WithoutPlace(passNotes_.section(u'\n', 0, 0));
    return total_ > 1 ? QStringLiteral("%1 (+%2 weitere)").arg(first).arg(total_ - 1) : first;
}

void ResultNotes::Update() {
    mark_->Show(!fromBefore_.isEmpty() ? NoteMark::Sign::FromBefore
                : passNotes_.isEmpty() ? NoteMark::Sign::None
                                       : NoteMark::Sign::Notes);
    line_->Show(fromBefore_.isEmpty() ? FirstNote() : fromBefore_);
    const QString all = All();
    ShowNotes(result_, all);
    SetLiveToolTip(*mark_, all);
    SetLiveToolTip(*line_, all);
}

void ResultNotes::ShowAll() {
    const QString all = All();
    auto* box =
        new QMessageBox(QMessageBox::Information, QStringLiteral("Hinweise"),
                        all.isEmpty() ? QStringLiteral("Keine Hinweise zum Ergebnis.") : all,
                        QMessageBox::Ok, &window_);
    box->setObjectName(QStringLiteral("ResultNotesBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to the window, so that no pass runs while it shows; open() comes
    // back at once, in the middle of the key press that asked for it.
    box->open();
}

}  // namespace zahlbrett
