// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

#include "app/TextControl.h"

namespace zahlbrett {

// An editable combo box whose change handler runs when the user picks an item
// of the list (its text is that item by then) and on each edit the user makes
// in its text field; setting its text from the program runs nothing.
class FunctionPicker : public TextControl<QComboBox> {
    Q_OBJECT

public:
    FunctionPicker(const QStringList& items, const QString& text, EventGuard& guard,
                   QWidget* parent);

    QString Text() const { return currentText(); }
    void SetText(const QString& text) { setEditText(text); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zahlbrett
