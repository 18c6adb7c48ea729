// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QVersionNumber>

#include "app/help/ProgramName.h"
#include "numeric/Fpu.h"

namespace zahlbrett {

void Startup::BeforeApplication(ProgramState& state) {
    fpu::ResetEnvironment();
    state.DecimalMark = DecimalMarkFrom(SystemDecimalPoint());
    // The title; with no display name of its own, Qt adds nothing to window
    // captions. Known before the application, for the answer to --version.
    QApplication::setApplicationName(ProgramName());
    QApplication::setApplicationVersion(QStringLiteral(ZAHLBRETT_VERSION));
    // Dead keys are typed by the text fields themselves ("^" then "2" types
    // "^2"), so Qt's own composing of them stays off; an input method that
    // the user chose is left alone. Wayland needs more: see the constructor.
    if (!qEnvironmentVariableIsSet("QT_IM_MODULE") && !qEnvironmentVariableIsSet("QT_IM_MODULES"))
        qputenv("QT_IM_MODULE", "none");
    // The layout's pixels are logical pixels: positions, sizes and fonts grow
    // together by the desktop's scale (Xft.dpi, QT_SCALE_FACTOR, Wayland's).
    // A fractional scale is used as it is, so that every caption grows with
    // its control; rounded, 1.25 would stay small and 1.5 would become 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

Startup::Startup(QApplication& application, ProgramState& state)
    : decimalMark_(state, SystemDecimalPoint) {
    QApplication::setDesktopFileName(QStringLiteral("org.zahlbrett.Zahlbrett"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zahlbrett-32.png")));

    // Qt's own texts (the buttons of its dialogs, the edit menus) in German.
    if (qtTexts_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts_);

    application.installEventFilter(&decimalMark_);
    if (qgetenv("QT_IM_MODULE") == "none")
        application.installEventFilter(&noInputMethod_);
    // From 6.5 on, Qt's Wayland plugin may give a window a fractional scale
    // of its own, which need not match its screen's.
    if (QGuiApplication::platformName() == QLatin1String("wayland") &&
        QLibraryInfo::version() < QVersionNumber(6, 5))
        scaleFollower_.emplace();
}

}  // namespace zahlbrett
