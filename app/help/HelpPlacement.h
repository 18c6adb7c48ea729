// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <algorithm>
#include <array>

namespace zahlbrett {

// Where a help window whose outer frame is `frame` large opens within the
// screen's available `area`, so that it covers nothing of `keepClear` (what
// the user reads while reading the help): beside the `owner` window, right,
// left, below or above it, where the area has room; else beside `keepClear`
// itself, over the rest of the owner; else in the largest room the area has
// beside `keepClear`, made smaller to fit it. The frame's geometry.
inline QRect HelpPlace(QSize frame, const QRect& keepClear, const QRect& owner, const QRect& area) {
    // Beside a side, the window moves along it into the area as far as needed.
    const auto alongX = [&](int x) {
        return std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    };
    const auto alongY = [&](int y) {
        return std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    };
    for (const QRect& next : {owner, keepClear}) {
        const std::array<QPoint, 4> sides = {
            QPoint(next.right() + 1, alongY(next.top())),
            QPoint(next.left() - frame.width(), alongY(next.top())),
            QPoint(alongX(next.left()), next.bottom() + 1),
            QPoint(alongX(next.left()), next.top() - frame.height())};
        for (const QPoint at : sides) {
            const QRect place(at, frame);
            if (area.contains(place) && !place.intersects(keepClear))
                return place;
        }
    }
    const std::array<QRect, 4> rooms = {
        QRect(QPoint(keepClear.right() + 1, area.top()), area.bottomRight()),
        QRect(area.topLeft(), QPoint(keepClear.left() - 1, area.bottom())),
        QRect(QPoint(area.left(), keepClear.bottom() + 1), area.bottomRight()),
        QRect(area.topLeft(), QPoint(area.right(), keepClear.top() - 1))};
    const QRect room = std::ranges::max(rooms, {}, [&](const QRect& r) {
                           const QRect inArea = r.intersected(area);
                           return inArea.isValid() ? inArea.width() * inArea.height() : 0;
                       }).intersected(area);
    return QRect(room.topLeft(), frame.boundedTo(room.size()));
}

}  // namespace zahlbrett
