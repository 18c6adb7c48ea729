// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/KeyPreview.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace zahlbrett {

namespace {

constexpr Qt::KeyboardModifiers kShortcutModifiers = Qt::AltModifier | Qt::ControlModifier;

Qt::KeyboardModifiers ModifierSet(const QKeyEvent& event) {
    return event.modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
}

bool IsDropDownList(const QWidget& popup) {
    return popup.windowType() == Qt::Popup && qobject_cast<QComboBox*>(popup.parentWidget());
}

// Esc in an open drop-down list closes the list and is the list's alone, as
// a key that closes a context menu is the menu's.
bool ClosesDropDownList(QObject* receiver, const QKeyEvent& key) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && key.matches(QKeySequence::Cancel) && IsDropDownList(*widget->window());
}

}  // namespace

KeyPreview::KeyPreview(QWidget* window, KeyHandler keyDown, KeyHandler keyUp)
    : QObject(window), window_(window), keyDown_(std::move(keyDown)), keyUp_(std::move(keyUp)) {}

bool KeyPreview::IsFirstDelivery(QObject* receiver) const {
    // A key goes to the focused widget first and then, while unhandled, to
    // its parents: only the first of these deliveries counts.
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget)
        return false;
    QWidget* focused = widget->window()->focusWidget();
    if (widget != (focused ? focused : widget->window()))
        return false;
    // The window's own controls and the drop-down lists of its pickers, where
    // the focus stays in the picker. A menu runs on its own and a dialog is a
    // window of its own, even when the window owns them.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == window_)
            return true;
        if (w->isWindow() && !IsDropDownList(*w))
            return false;
    }
    return false;
}

bool KeyPreview::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    if (!IsFirstDelivery(receiver))
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const Qt::KeyboardModifiers modifiers = ModifierSet(key);
    switch (type) {
    case QEvent::ShortcutOverride:
        // The list may close here already, before the press, which then goes
        // to the picker (on Wayland) or to the list's view (on X11).
        if (ClosesDropDownList(receiver, key))
            pressClosesList_ = true;
        // With Alt or Ctrl a shortcut, such as an access key, may take the
        // press before it becomes a key event: the press is seen here.
        if (modifiers & kShortcutModifiers) {
            pressSeenAsShortcut_ = key.key();
            keyDown_(key.key(), modifiers);
        }
        break;
    case QEvent::KeyPress:
        if (pressSeenAsShortcut_ == key.key() && (modifiers & kShortcutModifiers))
            pressSeenAsShortcut_ = kNoKey;
        else if (!pressClosesList_ && !ClosesDropDownList(receiver, key))
            keyDown_(key.key(), modifiers);
        pressClosesList_ = false;
        break;
    default:
        pressSeenAsShortcut_ = kNoKey;
        pressClosesList_ = false;
        // X11 repeats a held key as release and press; only the last release
        // is the key's release.
        if (!key.isAutoRepeat())
            keyUp_(key.key(), modifiers);
        break;
    }
    return false;
}

}  // namespace zahlbrett
