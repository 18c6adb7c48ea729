// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include "app/TextControl.h"

namespace zahlbrett {

// A single-line text field whose change handler, if it has one, runs once for
// each change of its text, typed or set by the program, and never for a text
// equal to the current one.
class TextField : public TextControl<QLineEdit> {
    Q_OBJECT

public:
    TextField(EventGuard& guard, QWidget* parent);

    // Sets the text from the program; the change handler runs before this returns.
    void SetText(const QString& text);
};

}  // namespace zahlbrett
