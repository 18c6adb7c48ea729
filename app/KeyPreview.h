// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

namespace zahlbrett {

// Shows the window's key handlers every key press and release in the window
// before the focused control handles it, and never consumes a key; Esc that
// closes a picker's drop-down list is the list's alone. Installed
// on the application, since a key goes straight to the focused control.
class KeyPreview : public QObject {
    Q_OBJECT

public:
    // Modifiers are reduced to Shift, Alt and Ctrl.
    using KeyHandler = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;

    KeyPreview(QWidget* window, KeyHandler keyDown, KeyHandler keyUp);

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool IsFirstDelivery(QObject* receiver) const;

    QWidget* window_;
    KeyHandler keyDown_;
    KeyHandler keyUp_;
    // The key of a press that the shortcut check already showed us; its key
    // event, if one follows, is the same press.
    static constexpr int kNoKey = -1;
    int pressSeenAsShortcut_ = kNoKey;
    // The shortcut check of the press that follows found it closing a list.
    bool pressClosesList_ = false;
};

}  // namespace zahlbrett
