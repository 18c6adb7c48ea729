// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>
#include <QKeySequence>

namespace zahlbrett {

// Ctrl+Y redoes in the text controls, as on the desktop the calculator is
// made for, also where the desktop's own redo key is another (Ctrl+Shift+Z on
// X11 and Wayland, which goes on working). The window's shortcuts leave
// Ctrl+Y free.
inline bool IsCtrlY(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    return event.key() == Qt::Key_Y && modifiers == Qt::ControlModifier;
}

// Hands Ctrl+Y to `handle` as the desktop's redo key; false for any other key,
// and where Ctrl+Y is the desktop's redo key already.
template <class Handle>
bool HandleCtrlYAsRedo(QKeyEvent* event, Handle handle) {
    const QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!IsCtrlY(*event) || event->matches(QKeySequence::Redo) || redoKeys.isEmpty())
        return false;
    const QKeyCombination redo = redoKeys.first()[0];
    QKeyEvent asRedo(event->type(), redo.key(), redo.keyboardModifiers());
    handle(&asRedo);
    event->setAccepted(asRedo.isAccepted());
    return true;
}

}  // namespace zahlbrett
