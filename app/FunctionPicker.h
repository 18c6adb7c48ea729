// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

#include "app/TextControl.h"

namespace zahlbrett {

// An editable combo box whose change handler runs when the user picks an item
// of the list (its text is that item by then) and on each edit the user makes
// in its text field; setting its text from the program runs nothing. Its
// caption is the text it shows first, until the user picks or types.
class FunctionPicker : public TextControl<QComboBox> {
    Q_OBJECT

public:
    FunctionPicker(const QStringList& items, const QString& caption, EventGuard& guard,
                   QWidget* parent);

    const QString& Caption() const { return caption_; }
    QString Text() const { return currentText(); }
    void SetText(const QString& text) { setEditText(text); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString caption_;
};

}  // namespace zahlbrett
