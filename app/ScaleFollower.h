// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QScreen;

namespace zahlbrett {

// Makes the windows draw at their screen's new scale when the scale of the
// screen they are on changes.
//
// Qt 6.4's Wayland plugin takes a window's buffer scale from its output when
// the window is created and when it enters another output; a new scale of the
// output it is on reaches the screen but not the window, which goes on drawing
// at the old scale for the compositor to stretch. A window that no longer
// matches its screen gets a new native window, which starts at the screen's
// scale; its widgets, their state and the logical geometry stay as they are,
// and the compositor places it as it places a new window. Hiding and showing
// it again is not enough: Qt keeps the old scale for the new surface.
class ScaleFollower : public QObject {
    Q_OBJECT

public:
    explicit ScaleFollower(QObject* parent = nullptr);

private:
    void Watch(QScreen* screen);
    void FollowScreens();
};

}  // namespace zahlbrett
