// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>

#include "app/DeadKeys.h"

namespace zahlbrett {

// Alt without Ctrl makes a key a command that types nothing, as on the
// desktop the calculator is made for; X11 sends the letter's text along.
// Ctrl with Alt stands for AltGr, which does type.
inline bool IsCommandKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
           !event.text().isEmpty();
}

// Lets `handle` see `event` with other modifiers and text, and hands back
// whether it took the key.
template <class Handle>
void HandleKeyAs(QKeyEvent* event, Qt::KeyboardModifiers modifiers, const QString& text,
                 Handle handle) {
    QKeyEvent changed(event->type(), event->key(), modifiers, event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), text,
                      event->isAutoRepeat(), event->count());
    handle(&changed);
    event->setAccepted(changed.isAccepted());
}

// Hands a key press to a text control's own handling: a command key without
// its text, a dead key not yet, and the character after a dead key with the
// text that the two type together.
template <class Handle>
void HandleTypedKey(QKeyEvent* event, DeadKeys& deadKeys, Handle handle) {
    if (IsCommandKey(*event)) {
        HandleKeyAs(event, event->modifiers(), QString(), handle);
        return;
    }
    const std::optional<QString> typed = deadKeys.Typed(*event);
    if (!typed)
        event->accept();
    else if (*typed == event->text())
        handle(event);
    else
        HandleKeyAs(event, event->modifiers(), *typed, handle);
}

}  // namespace zahlbrett
