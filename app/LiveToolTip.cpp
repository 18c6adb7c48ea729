// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LiveToolTip.h"

#include <QCursor>
#include <QToolTip>
#include <QWidget>

namespace zahlbrett {

void SetLiveToolTip(QWidget& control, const QString& text) {
    const QString former = control.toolTip();
    control.setToolTip(text);
    // Qt tells no tooltip's owner; one with the control's former text is its own.
    if (former.isEmpty() || former == text || !QToolTip::isVisible() || QToolTip::text() != former)
        return;
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), text, &control);
}

}  // namespace zahlbrett
