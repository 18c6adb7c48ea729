// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/EventGuard.h"

#include <QMessageBox>
#include <QWidget>

#include "app/help/ProgramName.h"

namespace zahlbrett {

FaultReporter MessageBoxReporter(QWidget* owner) {
    return [owner](const QString& text) {
        // A drag in progress would keep the mouse away from the box.
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        QMessageBox box(QMessageBox::Critical, ProgramName(), text, QMessageBox::Ok, owner);
        box.exec();
    };
}

void EventGuard::Report(const QString& text) noexcept {
    try {
        reporter_(text);
    } catch (...) {
        // Nothing is left to tell the user with; the event loop must go on.
    }
}

}  // namespace zahlbrett
