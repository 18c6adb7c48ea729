// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FunctionPicker.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "app/TypedKeys.h"

namespace zahlbrett {

FunctionPicker::FunctionPicker(const QStringList& items, const QString& text, EventGuard& guard,
                               QWidget* parent)
    : QComboBox(parent), notifier_(guard) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would change the text beyond what the user typed.
    setCompleter(nullptr);
    addItems(items);
    setCurrentIndex(-1);
    setEditText(text);
    connect(this, &QComboBox::activated, this, [this](int index) {
        // Picking the item that is current already leaves a text set by the
        // program in place; the picked item's text is what counts.
        setEditText(itemText(index));
        notifier_.Changed();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { notifier_.Changed(); });
}

void FunctionPicker::keyPressEvent(QKeyEvent* event) {
    // Return in the text field would pick the item of the same name.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    HandleTypedKey(event, deadKeys_, [this](QKeyEvent* key) { QComboBox::keyPressEvent(key); });
}

void FunctionPicker::focusOutEvent(QFocusEvent* event) {
    deadKeys_.Reset();
    QComboBox::focusOutEvent(event);
}

}  // namespace zahlbrett
