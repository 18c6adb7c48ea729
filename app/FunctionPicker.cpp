// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FunctionPicker.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zahlbrett {

FunctionPicker::FunctionPicker(const QStringList& items, const QString& caption, EventGuard& guard,
                               QWidget* parent)
    : TextControl(guard, parent), caption_(caption) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would change the text beyond what the user typed.
    setCompleter(nullptr);
    addItems(items);
    setCurrentIndex(-1);
    setEditText(caption);
    connect(this, &QComboBox::activated, this, [this](int index) {
        // Picking the item that is current already leaves a text set by the
        // program in place; the picked item's text is what counts.
        setEditText(itemText(index));
        Notifier().Changed();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Notifier().Changed(); });
}

void FunctionPicker::keyPressEvent(QKeyEvent* event) {
    // Return in the text field would pick the item of the same name.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    TextControl::keyPressEvent(event);
}

}  // namespace zahlbrett
