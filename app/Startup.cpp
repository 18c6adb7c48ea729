// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Startup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

#include "numeric/Fpu.h"

namespace zahlbrett {

void Startup::BeforeApplication(ProgramState& state) {
    fpu::ResetEnvironment();
    state.DecimalMark = DecimalMarkFrom(SystemDecimalPoint());
    // Positions, sizes and font heights are pixels at any screen resolution.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

Startup::Startup(QApplication& application, ProgramState& state)
    : decimalMark_(state, SystemDecimalPoint) {
    // The title; with no display name of its own, Qt adds nothing to window captions.
    QApplication::setApplicationName(QStringLiteral("Zahlbrett"));
    QApplication::setApplicationVersion(QStringLiteral(ZAHLBRETT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.zahlbrett.Zahlbrett"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zahlbrett-32.png")));

    // Qt's own texts (the buttons of its dialogs, the edit menus) in German.
    if (qtTexts_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts_);

    application.installEventFilter(&decimalMark_);
}

}  // namespace zahlbrett
