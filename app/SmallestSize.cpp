// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SmallestSize.h"

#include <QRect>
#include <QWidget>

namespace zahlbrett {

// Unites the geometry of the direct children that are not windows themselves. QRect's right and
// bottom name the last pixel inside, hence the + 1; without controls they are -1, giving 0 by 0.
QSize SizeShowingEveryControl(const QWidget& window) {
    QRect controls;
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            controls |= control->geometry();
    return {controls.right() + 1, controls.bottom() + 1};
}

}  // namespace zahlbrett
