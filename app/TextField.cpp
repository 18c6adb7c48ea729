// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TextField.h"

namespace zahlbrett {

TextField::TextField(EventGuard& guard, QWidget* parent) : TextControl(guard, parent) {
    // QLineEdit signals only a text that differs from the one it had.
    connect(this, &QLineEdit::textChanged, this, [this] { Notifier().Changed(); });
}

void TextField::SetText(const QString& text) {
    Notifier().ProgramChange([&] { setText(text); });
}

}  // namespace zahlbrett
