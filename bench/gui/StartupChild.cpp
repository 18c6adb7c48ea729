#include "bench/gui/StartupChild.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <memory>

#include "app/Calculator.h"
#include "app/DecimalMark.h"
#include "app/ProgramState.h"
#include "app/help/HelpViewer.h"
#include "numeric/Fpu.h"

namespace zahlbrett::bench {
namespace {

// The start-up work of the program that costs time: the translations of Qt's
// own texts, the icon, the decimal mark and the window with all its controls.
std::unique_ptr<QWidget> CalculatorWindow(ProgramState& state, QTranslator& qtTexts)
{
    fpu::ResetEnvironment();
    state.DecimalMark = DecimalMarkFrom(SystemDecimalPoint());
    QApplication::setApplicationName(QStringLiteral("Zahlbrett"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zahlbrett-32.png")));
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    return std::make_unique<THauptformular>(state, WindowServices{{}, {}, HelpFilePath()});
}

// The floor: the least a Qt 6 program does to show a window of the same size.
// With `text`, one label in it, so the font database is set up as well, which
// any window that shows text pays for.
std::unique_ptr<QWidget> BareWindow(bool text)
{
    auto window = std::make_unique<QWidget>();
    window->resize(629, 283);
    if (text) {
        (new QLabel(QStringLiteral("Ergebnis:"), window.get()))->move(344, 201);
    }
    return window;
}

}  // namespace

int RunStartupChild(std::string_view kind, int argc, char** argv)
{
    if (kind != "bare" && kind != "text" && kind != "window") {
        std::fprintf(stderr, "unknown child kind\n");
        return 2;
    }
    QApplication application(argc, argv);
    ProgramState state;
    QTranslator qtTexts;
    const std::unique_ptr<QWidget> window =
        kind == "window" ? CalculatorWindow(state, qtTexts) : BareWindow(kind == "text");
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "window not exposed\n");
        return 1;
    }
    std::printf("%lld\n", MonotonicNanoseconds());
    return 0;
}

}  // namespace zahlbrett::bench
