// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/NoInputMethod.h"

#include <QInputMethodQueryEvent>

namespace zahlbrett {

bool NoInputMethod::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::InputMethodQuery)
        return false;
    auto* query = static_cast<QInputMethodQueryEvent*>(event);
    if (!query->queries().testFlag(Qt::ImEnabled))
        return false;
    // The receiver answers the other queries of the event as usual.
    receiver->event(query);
    query->setValue(Qt::ImEnabled, false);
    query->accept();
    return true;
}

}  // namespace zahlbrett
