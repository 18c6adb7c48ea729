// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ResultNotes.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>

#include <algorithm>

#include "app/LiveToolTip.h"
#include "app/MultiLineField.h"
#include "app/NoteDisplay.h"
#include "app/NoteLine.h"
#include "app/NoteMark.h"
#include "app/NotesBox.h"
#include "app/TypingPause.h"
#include "app/notes/NoteText.h"
#include "engine/UnfinishedEnd.h"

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

// How to see every note, as the mark's and the line's tooltips end.
QString ShowAllHint() {
    return QStringLiteral("Alle Hinweise: Klick oder %1").arg(ShowAllShortcut());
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

QString HandEditedText(const QString& computed) {
    return QStringLiteral("Von Hand geändert: die Eingabe ergibt %1").arg(computed);
}

bool ChangesValue(NoteWeight weight) { return weight != NoteWeight::Skip; }

}  // namespace

ResultNotes::ResultNotes(QLineEdit& result, const QLabel& caption, MultiLineField& enter,
                         QWidget& window)
    : QObject(&window), window_(window), result_(result), enter_(enter),
      mark_(new NoteMark(&window)), line_(new NoteLine(&window)) {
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
    // "Ergebnis:" stands at the top of its label.
    line_->SetBaseline(caption.geometry().top() + caption.contentsRect().top() +
                       QFontMetrics(caption.font()).ascent());
    line_->setAccessibleDescription(
        QStringLiteral("Der erste Hinweis zum Ergebnis; %1 zeigt alle").arg(ShowAllShortcut()));
    connect(line_, &NoteLine::clicked, this, &ResultNotes::ShowAll);

    pause_.setSingleShot(true);
    pause_.setInterval(kTypingPause);
    connect(&pause_, &QTimer::timeout, this, &ResultNotes::ShowHeld);
    connect(&enter_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (!held_.empty() && !enter_.textCursor().atEnd())
            ShowHeld();
    });
}

void ResultNotes::ShowPass(const PassNotes& notes, std::vector<FieldNote> fields,
                           char decimalMark) {
    SaidNotes said = SayNotes(notes, enter_, decimalMark);
    notes_ = std::move(said.notes);
    total_ = notes_.size() + said.more;
    fields_ = std::move(fields);
    held_.clear();
    // Only typing in Enter holds a note back: a pass that a variable field
    // ran shows them all.
    if (enter_.window()->focusWidget() == &enter_ && enter_.textCursor().atEnd()) {
        const std::string& text = enter_.EightBitText();
        for (std::size_t i = 0; i < notes_.size(); ++i)
            if (AboutUnfinishedEnd(notes_[i].note, text)) {
                held_.resize(notes_.size());
                held_[i] = true;
            }
    }
    if (held_.empty())
        pause_.stop();
    else
        pause_.start();
    faultText_.clear();
    handEdited_.clear();
    changedVariables_.clear();
    fault_ = false;
    Update();
}

void ResultNotes::ShowFault(FaultKind fault) {
    // The notes were on a text that is gone; the fault leaves none.
    notes_.clear();
    total_ = 0;
    fields_.clear();
    held_.clear();
    pause_.stop();
    faultText_ = FaultFromBeforeText(fault);
    fault_ = true;
    Update();
}

void ResultNotes::ShowChangedVariables(const QStringList& names) {
    if (fault_)
        return;
    changedVariables_ = names.isEmpty() ? QString() : VariablesFromBeforeText(names);
    Update();
}

void ResultNotes::ShowHandEdited(const QString& computed) {
    if (fault_)
        return;
    handEdited_ = computed.isEmpty() ? QString() : HandEditedText(computed);
    Update();
}

void ResultNotes::ShowHeld() {
    pause_.stop();
    if (held_.empty())
        return;
    held_.clear();
    Update();
}

bool ResultNotes::Shown(std::size_t note) const { return held_.empty() || !held_[note]; }

std::vector<ResultNotes::Entry> ResultNotes::Entries(std::size_t limit, std::size_t& count) const {
    std::vector<Entry> entries;
    count = 0;
    const auto add = [&](Entry entry) {
        if (count++ < limit)
            entries.push_back(std::move(entry));
    };
    for (const QString* fromBefore : {&faultText_, &handEdited_, &changedVariables_})
        if (!fromBefore->isEmpty())
            add({QString(), *fromBefore});
    // The causes of "Error" and "Fehler" lead, then what the variables read,
    // then the others, in the order the pass gives them.
    std::size_t next = 0;
    for (; next < notes_.size() && notes_[next].weight == NoteWeight::Cause; ++next)
        if (Shown(next))
            add({NotePlace(notes_[next].note), notes_[next].sentence,
                 static_cast<std::ptrdiff_t>(next)});
    for (const FieldNote& field : fields_)
        add({QStringLiteral("Feld %1").arg(field.field->objectName()), field.text, -1,
             field.field});
    for (; next < notes_.size(); ++next)
        if (Shown(next))
            add({NotePlace(notes_[next].note), notes_[next].sentence,
                 static_cast<std::ptrdiff_t>(next)});
    count += total_ - notes_.size();
    return entries;
}

QString ResultNotes::Listed(std::size_t limit) const {
    std::size_t count = 0;
    QStringList lines;
    for (const Entry& entry : Entries(limit, count))
        lines << entry.Line();
    if (count > static_cast<std::size_t>(lines.size()))
        lines << QString::fromStdString(MoreNotesText(count - lines.size()));
    return lines.join(u'\n');
}

QString ResultNotes::All() const { return Listed(kInToolTip); }

QRect ResultNotes::Place() const { return mark_->geometry().united(line_->geometry()); }

void ResultNotes::Update() {
    std::size_t count = 0;
    const std::vector<Entry> first = Entries(1, count);
    const bool fromBefore =
        !faultText_.isEmpty() || !handEdited_.isEmpty() || !changedVariables_.isEmpty();
    bool warns = !fields_.empty();
    for (std::size_t i = 0; i < notes_.size() && !warns; ++i)
        warns = Shown(i) && ChangesValue(notes_[i].weight);
    mark_->Show(fromBefore   ? NoteMark::Sign::FromBefore
                : count == 0 ? NoteMark::Sign::None
                : warns      ? NoteMark::Sign::Warning
                             : NoteMark::Sign::Skipped);
    line_->Show(first.empty() ? QString() : first.front().text,
                count > 1 ? QStringLiteral(" (+%1 weitere)").arg(count - 1) : QString());
    const QString all = All();
    ShowNotes(result_, all);
    const QString withHint = all.isEmpty() ? all : all + u'\n' + ShowAllHint();
    SetLiveToolTip(*mark_, withHint);
    SetLiveToolTip(*line_, withHint);
}

void ResultNotes::ShowAll() {
    // Asked for all, the user has paused.
    ShowHeld();
    std::size_t count = 0;
    const std::vector<Entry> entries = Entries(static_cast<std::size_t>(-1), count);
    QStringList lines;
    for (const Entry& entry : entries)
        lines << entry.Line();
    if (count > entries.size())
        lines << QString::fromStdString(MoreNotesText(count - entries.size()));
    if (lines.isEmpty())
        lines << QStringLiteral("Keine Hinweise zum Ergebnis.");
    auto* box = new NotesBox(
        lines, static_cast<qsizetype>(entries.size()),
        [this, entries](int row) { Choose(entries[static_cast<std::size_t>(row)]); }, &window_);
    // open() comes back at once, in the middle of the key press that asked
    // for it.
    box->open();
}

// A note in Enter leads to its characters, selected, with the caret before
// them; a field's note to the field, its text selected to be typed over.
void ResultNotes::Choose(const Entry& entry) {
    if (entry.note >= 0 && static_cast<std::size_t>(entry.note) < notes_.size()) {
        const DocumentRange range = NoteRange(notes_[static_cast<std::size_t>(entry.note)].note,
                                              enter_, enter_.EightBitText());
        QTextCursor cursor = enter_.textCursor();
        cursor.setPosition(range.end);
        cursor.setPosition(range.first, QTextCursor::KeepAnchor);
        enter_.setTextCursor(cursor);
        enter_.ensureCursorVisible();
        enter_.setFocus();
    } else if (entry.field) {
        entry.field->selectAll();
        entry.field->setFocus();
    }
}

}  // namespace zahlbrett
