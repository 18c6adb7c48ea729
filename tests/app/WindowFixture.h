// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractItemView>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

#include "app/Calculator.h"
#include "app/DecimalMark.h"
#include "app/ProgramState.h"

namespace zahlbrett {

// The real window with recording services, shown and active.
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    THauptformular& window() { return *window_; }
    bool IsActive() const;

    // The widget that holds the keyboard focus in the window.
    QWidget* Focused() const { return window_->focusWidget(); }

    struct HelpRequest {
        QWidget* owner;
        QString helpFile;
        int context;
    };

    ProgramState state;
    QString decimalPoint = QStringLiteral(".");
    QStringList reports;
    std::vector<HelpRequest> helpRequests;

private:
    std::unique_ptr<DecimalMarkWatcher> decimalMark_;
    std::unique_ptr<THauptformular> window_;
};

// Key presses and releases as the keyboard makes them: each goes to the
// widget that has the focus at that moment, modifier keys included.
void KeyDown(WindowFixture& fixture, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void KeyUp(WindowFixture& fixture, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Press(WindowFixture& fixture, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Type(WindowFixture& fixture, const QString& text);

// Marks Result, so that a test sees whether a pass has written it since.
inline const QString kNoPass = QStringLiteral("(no pass)");
void MarkResult(WindowFixture& fixture);

// Clicks an item of a combo box's open list. The list takes no click for a
// double-click interval after it opens, so the click is repeated until the
// list has taken it and closed.
void PickFromOpenList(QAbstractItemView* list, const QModelIndex& item);

}  // namespace zahlbrett
