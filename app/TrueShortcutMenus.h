// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyCombination>
#include <QObject>

#include <functional>

class QMenu;
class QWidget;

namespace zahlbrett {

// Whether the window gives a key a meaning of its own.
using WindowKeyTest = std::function<bool(QKeyCombination)>;

// Drops the key from each item of `menu` that names one the window takes.
void DropWindowKeys(QMenu& menu, const WindowKeyTest& takenByWindow);

// Shows the context menus of the window's text controls with the key of an
// item named only where the key does just what the item says: in this window
// Ctrl+A and Ctrl+C add the last result to a and c as well. Installed on the
// application, since the picker's text field is Qt's own.
class TrueShortcutMenus : public QObject {
    Q_OBJECT

public:
    TrueShortcutMenus(QWidget* window, WindowKeyTest takenByWindow);

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget* window_;
    WindowKeyTest takenByWindow_;
};

}  // namespace zahlbrett
