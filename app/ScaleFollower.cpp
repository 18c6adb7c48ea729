// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ScaleFollower.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zahlbrett {

ScaleFollower::ScaleFollower(QObject* parent) : QObject(parent) {
    for (QScreen* screen : QGuiApplication::screens())
        Watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &ScaleFollower::Watch);
}

void ScaleFollower::Watch(QScreen* screen) {
    // A new scale comes with a new logical size and resolution; the windows
    // are looked at once the screen's events of the change have all arrived.
    const auto followSoon = [this] { QTimer::singleShot(0, this, &ScaleFollower::FollowScreens); };
    connect(screen, &QScreen::geometryChanged, this, followSoon);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, followSoon);
}

void ScaleFollower::FollowScreens() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QWindow* window = widget->windowHandle();
        if (!window || !window->handle() || !window->screen() ||
            window->devicePixelRatio() == window->screen()->devicePixelRatio())
            continue;
        if (!widget->isVisible()) {
            // Shown again later (the picker's list), it starts anew.
            window->destroy();
        } else if (widget->windowType() == Qt::Window && !widget->isModal()) {
            widget->hide();
            window->destroy();
            widget->show();
        }
        // An open menu or dialog lives on until it closes: hiding it would end it.
    }
}

}  // namespace zahlbrett
