// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include "app/ChangeNotifier.h"
#include "app/DeadKeys.h"

namespace zahlbrett {

// A single-line text field whose change handler, if it has one, runs once for
// each change of its text, typed or set by the program, and never for a text
// equal to the current one.
class TextField : public QLineEdit {
    Q_OBJECT

public:
    TextField(EventGuard& guard, QWidget* parent);

    void SetChangeHandler(std::function<void()> handler) {
        notifier_.SetHandler(std::move(handler));
    }

    // Sets the text from the program; the change handler runs before this returns.
    void SetText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ChangeNotifier notifier_;
    DeadKeys deadKeys_;
};

}  // namespace zahlbrett
