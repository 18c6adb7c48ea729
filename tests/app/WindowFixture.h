// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractItemView>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "app/Calculator.h"
#include "app/DecimalMark.h"
#include "app/ProgramState.h"

class QPushButton;

namespace zahlbrett {

class FunctionPicker;
class MultiLineField;
class RadioGroup;
class TextField;

// The window's controls, found by their names as a test robot finds them. A
// control that is missing, or of another kind, stops the test program.
struct WindowControls {
    explicit WindowControls(const QWidget& window);

    // A memory key by its name, "MA" to "MDclear".
    QPushButton* Key(const char* name) const;

    const QWidget& window;
    RadioGroup* MathSelect;
    RadioGroup* TrigSelect;
    QPushButton* Help;
    MultiLineField* Enter;
    FunctionPicker* Funktionen;
    TextField* A;
    TextField* B;
    TextField* C;
    TextField* D;
    TextField* Result;
};

// The real window with recording services, shown and active.
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    THauptformular& window() { return *window_; }
    const WindowControls& controls() const { return *controls_; }
    bool IsActive() const;

    // The widget that holds the keyboard focus in the window.
    QWidget* Focused() const { return window_->focusWidget(); }

    struct HelpRequest {
        QWidget* owner;
        QString helpFile;
        int context;
        QRect keepClear;
    };

    ProgramState state;
    QString decimalPoint = QStringLiteral(".");
    QStringList reports;
    std::vector<HelpRequest> helpRequests;

private:
    std::unique_ptr<DecimalMarkWatcher> decimalMark_;
    std::unique_ptr<THauptformular> window_;
    std::optional<WindowControls> controls_;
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
