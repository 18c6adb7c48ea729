// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TextField.h"

#include "app/TypedKeys.h"

namespace zahlbrett {

TextField::TextField(EventGuard& guard, QWidget* parent) : QLineEdit(parent), notifier_(guard) {
    // QLineEdit signals only a text that differs from the one it had.
    connect(this, &QLineEdit::textChanged, this, [this] { notifier_.Changed(); });
}

void TextField::SetText(const QString& text) {
    notifier_.ProgramChange([&] { setText(text); });
}

void TextField::keyPressEvent(QKeyEvent* event) {
    HandleTypedKey(event, deadKeys_, [this](QKeyEvent* key) { QLineEdit::keyPressEvent(key); });
}

void TextField::focusOutEvent(QFocusEvent* event) {
    deadKeys_.Reset();
    QLineEdit::focusOutEvent(event);
}

}  // namespace zahlbrett
