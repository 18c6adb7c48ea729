#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/Calculator.h"
#include "app/DecimalMark.h"
#include "app/ProgramState.h"
#include "app/help/HelpViewer.h"
#include "numeric/Fpu.h"

int main(int argc, char* argv[]) {
    using namespace zahlbrett;

    fpu::ResetEnvironment();
    ProgramState state;
    state.DecimalMark = DecimalMarkFrom(SystemDecimalPoint());

    // Positions, sizes and font heights are pixels at any screen resolution.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    QApplication app(argc, argv);
    // The title; with no display name of its own, Qt adds nothing to window captions.
    QApplication::setApplicationName(QStringLiteral("Zahlbrett"));
    QApplication::setApplicationVersion(QStringLiteral(ZAHLBRETT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.zahlbrett.Zahlbrett"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zahlbrett-32.png")));

    // Qt's own texts (the buttons of its dialogs, the edit menus) in German.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    DecimalMarkWatcher decimalMark(state, SystemDecimalPoint);
    app.installEventFilter(&decimalMark);

    WindowServices services;
    services.helpFile = HelpFilePath();
    THauptformular Hauptformular(state, std::move(services));
    Hauptformular.show();
    return QApplication::exec();
}
