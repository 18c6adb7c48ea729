// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>

namespace zahlbrett {

// Where a window whose outer frame would be `frame` opens within the screen's
// available `area`: at its place when the area holds it there, otherwise moved
// up and left just far enough to be wholly visible, but never above or left
// of the area's top left corner.
inline QPoint PlaceWithin(const QRect& frame, const QRect& area) {
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

}  // namespace zahlbrett
