// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up to the first exposed window: the calculator against a bare Qt 6
// window, and against one that shows a label, each in a fresh process, in turn
// so that all three see the same load.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/gui/Median.h"
#include "bench/gui/StartupChild.h"
#include "testsupport/ChildProcess.h"

namespace zahlbrett::bench {
namespace {

// Seconds from spawning this binary as a child of `kind` to its window
// being exposed, as the child reports it.
double TimeToExposedWindow(const std::string& kind) {
    testsupport::Pipe report;
    const std::vector<std::string> command{"/proc/self/exe", std::string(kChildOption) + kind};

    const long long start = MonotonicNanoseconds();
    // Qt's start-up notes (no XDG_RUNTIME_DIR and the like) would drown the table.
    const pid_t child =
        testsupport::SpawnChild(command, {.output = testsupport::Descriptor{report.WriteEnd()},
                                          .errors = testsupport::FileAt{"/dev/null"}});
    report.CloseWriteEnd();
    FILE* output = fdopen(report.ReleaseReadEnd(), "r");
    long long exposed = 0;
    const bool reported = std::fscanf(output, "%lld", &exposed) == 1;
    std::fclose(output);
    if (testsupport::WaitForExit(child) != 0 || !reported) {
        throw std::runtime_error("the " + kind + " child failed");
    }
    return (exposed - start) * 1e-9;
}

void StartUpToExposedWindow(benchmark::State& state) {
    std::vector<double> window;
    std::vector<double> bare;
    std::vector<double> text;
    try {
        for (auto _ : state) {
            bare.push_back(TimeToExposedWindow("bare"));
            text.push_back(TimeToExposedWindow("text"));
            window.push_back(TimeToExposedWindow("window"));
            state.SetIterationTime(window.back());
        }
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    const double windowMedian = Median(window);
    const double bareMedian = Median(bare);
    const double textMedian = Median(text);
    state.counters["window_ms"] = windowMedian * 1e3;
    state.counters["bare_floor_ms"] = bareMedian * 1e3;
    state.counters["text_floor_ms"] = textMedian * 1e3;
    state.counters["ratio_to_bare"] = windowMedian / bareMedian;
    state.counters["ratio_to_text"] = windowMedian / textMedian;
}
BENCHMARK(StartUpToExposedWindow)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zahlbrett::bench
