// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TrueShortcutMenus.h"

#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace zahlbrett {

namespace {

// The menu that Qt's own handling would show for a request that reached
// `receiver`: a line edit, a plain text edit or the text edit's viewport.
QMenu* StandardMenu(QWidget& receiver, QPoint position) {
    if (auto* line = qobject_cast<QLineEdit*>(&receiver))
        return line->createStandardContextMenu();
    auto* text = qobject_cast<QPlainTextEdit*>(&receiver);
    if (!text)
        text = qobject_cast<QPlainTextEdit*>(receiver.parentWidget());
    if (!text || (&receiver != text && &receiver != text->viewport()))
        return nullptr;
    return text->createStandardContextMenu(text->viewport()->mapFrom(&receiver, position));
}

}  // namespace

void DropWindowKeys(QMenu& menu, const WindowKeyTest& takenByWindow) {
    // Qt's menus name an item's key after a tab in its text, without making
    // it a shortcut of the action.
    for (QAction* action : menu.actions()) {
        const QString text = action->text();
        const qsizetype tab = text.indexOf(u'\t');
        if (tab < 0)
            continue;
        const QKeySequence key =
            QKeySequence::fromString(text.mid(tab + 1), QKeySequence::NativeText);
        if (!key.isEmpty() && takenByWindow(key[0]))
            action->setText(text.left(tab));
    }
}

TrueShortcutMenus::TrueShortcutMenus(QWidget* window, WindowKeyTest takenByWindow)
    : QObject(window), window_(window), takenByWindow_(std::move(takenByWindow)) {}

bool TrueShortcutMenus::eventFilter(QObject* receiver, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (event->type() != QEvent::ContextMenu || !widget || widget->window() != window_)
        return false;
    const auto& request = static_cast<const QContextMenuEvent&>(*event);
    QMenu* menu = StandardMenu(*widget, request.pos());
    if (!menu)
        return false;
    DropWindowKeys(*menu, takenByWindow_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(request.globalPos());
    return true;
}

}  // namespace zahlbrett
