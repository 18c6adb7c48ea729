// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace zahlbrett {

// Tells Qt, for every widget, that it takes no input-method text, so that the
// platform's input context composes nothing and dead keys reach the text
// fields as keys of their own. Installed on the application.
//
// On X11, QT_IM_MODULE=none keeps Qt from loading an input context at all;
// Qt's Wayland plugin falls back to its compose context instead, which would
// type "^" then "2" as "²" (and, posting its text ahead of queued keys, could
// even put it before the key typed just before).
class NoInputMethod : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override;
};

}  // namespace zahlbrett
