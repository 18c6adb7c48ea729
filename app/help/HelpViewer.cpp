// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help/HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>

#include "app/help/HelpFile.h"
#include "app/help/HelpPlacement.h"
#include "app/help/HelpWindow.h"
#include "app/help/ProgramName.h"

namespace zahlbrett {
namespace {

// The help window that belongs to `owner`; a window without owner is a
// top-level widget of its own.
HelpWindow* ExistingHelpWindow(QWidget* owner) {
    // The search stops at direct children, so a help window that belongs to a dialog nested below
    // this owner is not taken for the owner's own.
    if (owner) {
        return owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // A help window with an owner is a top-level widget too, so the parent check is what keeps an
    // ownerless call from taking over another window's help.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<HelpWindow*>(widget);
        if (window && !window->parentWidget()) {
            return window;
        }
    }
    return nullptr;
}

// The frame is known only once a window is shown; the owner's, framed by the
// same desktop, tells how large it will be. (On Wayland the desktop places
// every window itself.)
void PlaceClearOf(QWidget& window, const QWidget& owner, const QRect& keepClear) {
    const QScreen* screen = owner.screen();
    if (!screen)
        return;
    // The inclusive right and bottom edges cancel out in these differences: a client area starting
    // at x 108 in a frame starting at x 100 gives a left margin of 8.
    const QMargins frame(owner.geometry().left() - owner.frameGeometry().left(),
                         owner.geometry().top() - owner.frameGeometry().top(),
                         owner.frameGeometry().right() - owner.geometry().right(),
                         owner.frameGeometry().bottom() - owner.geometry().bottom());
    const QRect place = HelpPlace(window.size().grownBy(frame), keepClear, owner.frameGeometry(),
                                  screen->availableGeometry());
    // HelpPlace works on outer frames and may return a smaller one, so the margins come off again
    // before resize(), which takes the size without frame; move() takes the frame's corner.
    window.resize(place.size().shrunkBy(frame));
    window.move(place.topLeft());
}

void ReportHelpProblem(QWidget* owner, const QString& text) {
    QMessageBox::warning(owner, HelpTitle(), text);
}

}  // namespace

void ShowHelpContext(QWidget* owner, const QString& helpFile, int context, const QRect& keepClear) {
    // The file is read again on each call, and both checks run before a window is looked up or
    // created, so a failure leaves no empty window behind.
    const HelpFile file = HelpFile::Read(helpFile);
    if (!file.IsValid()) {
        ReportHelpProblem(owner, DescribeHelpFileError(file, helpFile));
        return;
    }
    if (!file.Topic(context)) {
        ReportHelpProblem(owner, QStringLiteral("Die Hilfedatei „%1“ enthält kein Thema mit der "
                                                "Kontextnummer %2.")
                                     .arg(helpFile)
                                     .arg(context));
        return;
    }
    HelpWindow* window = ExistingHelpWindow(owner);
    if (!window) {
        window = new HelpWindow(owner);
        if (!owner) {
            // No parent will delete this window, so closing it must. A window with an owner is
            // merely hidden by closing and is found again on the next call.
            window->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    // This has to happen before ShowTopic() shows the window. One that is already visible stays
    // where the user put it; without an owner there is no frame to measure.
    if (!window->isVisible() && owner && keepClear.isValid())
        PlaceClearOf(*window, *owner, keepClear);
    window->ShowTopic(file, context);
}

QString HelpFilePath() {
    const QString configured = QStringLiteral(ZAHLBRETT_HELP_DIR);
    const QString folder = configured.isEmpty()
                               ? QDir(QCoreApplication::applicationDirPath())
                                     .filePath(QStringLiteral(ZAHLBRETT_HELP_DIR_FROM_BIN))
                               : configured;
    // A relative folder is resolved against the current directory, and cleanPath() removes ".."
    // steps. The fallback folder needs the application object, which main() creates first.
    return QDir::cleanPath(QDir(folder).absoluteFilePath(QStringLiteral("Zahlbrett.hlp")));
}

}  // namespace zahlbrett
