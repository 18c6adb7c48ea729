// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/gui/StartupChild.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <optional>

#include "app/Calculator.h"
#include "app/ProgramState.h"
#include "app/Startup.h"
#include "app/help/HelpViewer.h"

namespace zahlbrett::bench {
namespace {

// The window as the program starts it, with all of its start-up work.
std::unique_ptr<QWidget> CalculatorWindow(ProgramState& state) {
    return std::make_unique<THauptformular>(state, WindowServices{{}, {}, HelpFilePath()});
}

// The floor: the least a Qt 6 program does to show a window of the same size.
// With `text`, one label in it, so the font database is set up as well, which
// any window that shows text pays for.
std::unique_ptr<QWidget> BareWindow(bool text) {
    auto window = std::make_unique<QWidget>();
    window->resize(629, 283);
    if (text) {
        (new QLabel(QStringLiteral("Ergebnis:"), window.get()))->move(344, 201);
    }
    return window;
}

}  // namespace

int RunStartupChild(std::string_view kind, int argc, char** argv) {
    if (kind != "bare" && kind != "text" && kind != "window") {
        std::fprintf(stderr, "unknown child kind\n");
        return 2;
    }
    ProgramState state;
    if (kind == "window")
        Startup::BeforeApplication(state);
    QApplication application(argc, argv);
    std::optional<Startup> startup;
    if (kind == "window")
        startup.emplace(application, state);
    const std::unique_ptr<QWidget> window =
        kind == "window" ? CalculatorWindow(state) : BareWindow(kind == "text");
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "window not exposed\n");
        return 1;
    }
    std::printf("%lld\n", MonotonicNanoseconds());
    return 0;
}

}  // namespace zahlbrett::bench
