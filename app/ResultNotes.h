// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>

#include "numeric/Faults.h"

class QLineEdit;
class QWidget;

namespace zahlbrett {

class NoteLine;
class NoteMark;

// The notes on the value that Result shows, in sight without hovering: a mark
// beside Result, the first note in a line above it, all of them in the
// tooltips and, on demand, in a box (Alt+H, or a click on the mark or the
// line). They follow every pass. Where Result keeps a value from before (a
// pass that ends in a fault writes nothing, and a memory key runs no pass),
// the mark and the line say so, and why.
class ResultNotes : public QObject {
    Q_OBJECT

public:
    // With Alt, the key that shows all notes: H for "Hinweise". None of the
    // window's shortcuts and none of Qt's keys in its fields is Alt+H.
    static constexpr int kShowAllKey = Qt::Key_H;

    // Places the mark and the line beside `result`, in `window`.
    ResultNotes(QLineEdit& result, QWidget& window);

    // After a pass that wrote Result: its notes, one a line as the window
    // words them (none: empty), of `total` in all.
    void ShowPass(const QString& notes, std::size_t total);
    // A pass ended in `fault`: Result keeps the value from before.
    void ShowFault(FaultKind fault);
    // The variables (their names) whose change since the value shown changes
    // what the text gives; none: the value shown fits them. After a fault the
    // value is from before whatever they are.
    void ShowChangedVariables(const QStringList& names);

    bool ShowsFault() const { return fault_; }
    // All that the mark says, one note a line; empty when it shows nothing.
    QString All() const;

    // Opens the box with all notes, or says that there are none.
    void ShowAll();

private:
    void Update();
    QString FirstNote() const;

    QWidget& window_;
    QLineEdit& result_;
    NoteMark* mark_;
    NoteLine* line_;
    QString passNotes_;
    std::size_t total_ = 0;
    // Why Result shows a value from before; empty while it shows this pass's.
    QString fromBefore_;
    bool fault_ = false;
};

}  // namespace zahlbrett
