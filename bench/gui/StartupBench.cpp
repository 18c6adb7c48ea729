// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up to the first exposed window: the calculator against a bare Qt 6
// window, and against one that shows a label, each in a fresh process, in turn
// so that all three see the same load.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/gui/Median.h"
#include "bench/gui/StartupChild.h"

extern char** environ;

namespace zahlbrett::bench {
namespace {

// Seconds from spawning this binary as a child of `kind` to its window
// being exposed, as the child reports it.
double TimeToExposedWindow(const std::string& kind) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // Qt's start-up notes (no XDG_RUNTIME_DIR and the like) would drown the table.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string self = "/proc/self/exe";
    const std::string option = std::string(kChildOption) + kind;
    char* const argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(option.c_str()),
                          nullptr};

    const long long start = MonotonicNanoseconds();
    pid_t child = 0;
    const int spawnError = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawnError != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start the child");
    }
    FILE* output = fdopen(pipeEnds[0], "r");
    long long exposed = 0;
    const bool reported = std::fscanf(output, "%lld", &exposed) == 1;
    std::fclose(output);
    int status = 0;
    waitpid(child, &status, 0);
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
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
