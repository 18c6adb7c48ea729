// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <vector>

#include "app/NoteDisplay.h"
#include "engine/Notes.h"
#include "numeric/Faults.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace zahlbrett {

class MultiLineField;
class NoteLine;
class NoteMark;

// How a variable field that the expression uses was read, when otherwise
// than written: "Feld A: „12,99 €“ gelesen als 1299".
struct FieldNote {
    QLineEdit* field;
    QString text;
};

// The notes on the value that Result shows, in sight without hovering: a mark
// beside Result, the first note in a line above it, the first few in the
// tooltips and, on demand, all of them in a box (Alt+H, or a click on the
// mark or the line), where choosing one leads to its place. They follow
// every pass. A note on what the user is visibly still typing at the end of
// Enter waits until typing pauses or the caret leaves the end. Where Result
// keeps a value from before (a pass that ends in a fault writes nothing, a
// memory key runs no pass, a hand edit), the mark and the line say so, and why.
class ResultNotes : public QObject {
    Q_OBJECT

public:
    // With Alt, the key that shows all notes: H for "Hinweise". None of the
    // window's shortcuts and none of Qt's keys in its fields is Alt+H.
    static constexpr int kShowAllKey = Qt::Key_H;
    // The notes a tooltip names; the box shows the rest.
    static constexpr std::size_t kInToolTip = 10;

    // Places the mark beside `result` and the line beside `caption`, on its
    // baseline, in `window`; the notes of passes are on `enter`.
    ResultNotes(QLineEdit& result, const QLabel& caption, MultiLineField& enter, QWidget& window);

    // After a pass that wrote Result: its notes, `total` in all, in the order
    // shown, and what the fields of the variables it uses read.
    void ShowPass(const PassNotes& notes, std::vector<FieldNote> fields, char decimalMark);
    // A pass ended in `fault`: Result keeps the value from before.
    void ShowFault(FaultKind fault);
    // The variables (their names) whose change since the value shown changes
    // what the text gives; none: the value shown fits them. After a fault the
    // value is from before whatever they are.
    void ShowChangedVariables(const QStringList& names);
    // Result's text was edited by hand; `computed`: what the pass wrote, or
    // empty where Result shows it again.
    void ShowHandEdited(const QString& computed);

    bool ShowsFault() const { return fault_; }
    // Where the mark and the line are, in the window.
    QRect Place() const;
    // All that the mark says, one note a line; empty when it shows nothing.
    QString All() const;

    // Opens the box with all notes, or says that there are none.
    void ShowAll();

private:
    // One line of what the mark says, and where choosing it leads.
    struct Entry {
        QString place;
        QString text;
        // Of notes_, or none.
        std::ptrdiff_t note = -1;
        QLineEdit* field = nullptr;
        QString Line() const {
            return place.isEmpty() ? text : place + QStringLiteral(": ") + text;
        }
    };

    void Update();
    void ShowHeld();
    bool Shown(std::size_t note) const;
    // The first `limit` entries, and how many there are in all.
    std::vector<Entry> Entries(std::size_t limit, std::size_t& count) const;
    QString Listed(std::size_t limit) const;
    void Choose(const Entry& entry);

    QWidget& window_;
    QLineEdit& result_;
    MultiLineField& enter_;
    NoteMark* mark_;
    NoteLine* line_;
    std::vector<SaidNote> notes_;
    std::size_t total_ = 0;
    std::vector<FieldNote> fields_;
    // Which of notes_ wait for a pause in typing; empty when none does.
    std::vector<bool> held_;
    QTimer pause_;
    // Why Result shows a value from before; empty while it shows this pass's.
    QString faultText_;
    QString handEdited_;
    QString changedVariables_;
    bool fault_ = false;
};

}  // namespace zahlbrett
