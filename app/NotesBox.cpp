// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/NotesBox.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace zahlbrett {

// Builds a list dialog whose first `choosable` rows can be picked and whose remaining rows are
// only read. A click and an activation run the same handler, which closes the box and then passes
// the row number on. The dialog deletes itself once closed, so callers must not keep a pointer to
// it.
NotesBox::NotesBox(const QStringList& lines, qsizetype choosable,
                   std::function<void(int row)> choose, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("ResultNotesBox"));
    setWindowTitle(QStringLiteral("Hinweise"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("ResultNotesList"));
    list->setAccessibleName(QStringLiteral("Hinweise"));
    list->setAccessibleDescription(
        QStringLiteral("Eingabetaste oder Klick: zur Stelle des Hinweises in der Eingabe"));
    list->setWordWrap(true);
    list->setResizeMode(QListView::Adjust);
    list->setTextElideMode(Qt::ElideNone);
    list->addItems(lines);
    // With 5 lines and `choosable` 4, only row 4 loses its selectable flag; it stays enabled, so
    // its text isn't greyed out.
    for (qsizetype row = choosable; row < lines.size(); ++row)
        list->item(static_cast<int>(row))->setFlags(Qt::ItemIsEnabled);
    if (choosable > 0)
        list->setCurrentRow(0);
    const auto chosen = [this, choosable, choose = std::move(choose)](QListWidgetItem* item) {
        const int row = item->listWidget()->row(item);
        // Enabled rows still report clicks, so the read-only ones are turned away here.
        if (row >= choosable)
            return;
        // First closed, so that the focus it hands back lands where the
        // choice puts it.
        close();
        // Still valid after close(), because WA_DeleteOnClose defers the deletion to the event
        // loop.
        choose(row);
    };
    connect(list, &QListWidget::itemClicked, this, chosen);
    connect(list, &QListWidget::itemActivated, this, chosen);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
    resize(560, 280);
}

}  // namespace zahlbrett
