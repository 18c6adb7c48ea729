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

// Hands Ctrl+Y to `handle` as the first of the desktop's `redoKeys`; false
// for any other key, and where Ctrl+Y is one of the desktop's redo keys already.
template <class Handle>
bool HandleCtrlYAsRedo(QKeyEvent* event, const QList<QKeySequence>& redoKeys, Handle handle) {
    if (!IsCtrlY(*event) || redoKeys.isEmpty() ||
        redoKeys.contains(QKeySequence(Qt::ControlModifier | Qt::Key_Y)))
        return false;
    const QKeyCombination redo = redoKeys.first()[0];
    QKeyEvent asRedo(event->type(), redo.key(), redo.keyboardModifiers());
    handle(&asRedo);
    event->setAccepted(asRedo.isAccepted());
    return true;
}

}  // namespace zahlbrett
