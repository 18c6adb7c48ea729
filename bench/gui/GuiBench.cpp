// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window benchmarks run offscreen; with --child=KIND the binary is one
// child process of the start-up benchmark instead.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/gui/StartupChild.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option.starts_with(zahlbrett::bench::kChildOption)) {
        return zahlbrett::bench::RunStartupChild(
            option.substr(zahlbrett::bench::kChildOption.size()), argc, argv);
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
