// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zahlbrett-eval as a whole process: on a 10 MB expression line, against a
// floor process that only reads the same file and finds its line ends; and on
// a million short lines, against a C line calculator's floor and bc.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/engine/ExpressionGenerator.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/Measure.h"

namespace zahlbrett::bench {

namespace {

// Sizes and speeds are in decimal megabytes.

// A file that holds `text`, removed with the object.
class InputFile {
public:
    InputFile(const std::string& name, const std::string& text)
        : path_(std::filesystem::temp_directory_path() /
                ("zahlbrett-bench-" + std::to_string(getpid()) + "-" + name + ".txt")),
          bytes_(text.size()) {
        std::ofstream(path_, std::ios::binary).write(text.data(), text.size());
    }
    ~InputFile() { std::filesystem::remove(path_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::size_t Bytes() const { return bytes_; }

private:
    std::filesystem::path path_;
    std::size_t bytes_ = 0;
};

struct ProcessRun {
    double wallSeconds = 0;
    double cpuSeconds = 0;  // user and system
    long maxRssKilobytes = 0;
};

// What the runs of one program on one file add up to.
struct RunTotals {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    long maxRssKilobytes = 0;

    void Add(const ProcessRun& run) {
        wallSeconds += run.wallSeconds;
        cpuSeconds += run.cpuSeconds;
        maxRssKilobytes = std::max(maxRssKilobytes, run.maxRssKilobytes);
    }
};

// A file that holds one expression line of `megabytes`.
InputFile ExpressionFile(std::size_t megabytes) {
    return InputFile(std::to_string(megabytes) + "MB",
                     GenerateExpression(megabytes * kMegabyte) + "\n");
}

// Runs `command` (a program and its arguments) through the usage launcher,
// with the file on its standard input and its output thrown away; measures
// the wall time from start to end, and the program's own processor time and
// peak resident size.
ProcessRun RunWithInput(const std::vector<std::string>& command, const std::filesystem::path& input,
                        const std::filesystem::path& errors = "/dev/null") {
    std::vector<std::string> launcher{ZAHLBRETT_CHILD_USAGE_PATH};
    launcher.insert(launcher.end(), command.begin(), command.end());
    const std::string& program = command.front();
    testsupport::Pipe report;

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid =
        testsupport::SpawnChild(launcher, {.input = testsupport::FileAt{input},
                                           .output = testsupport::Descriptor{report.WriteEnd()},
                                           .errors = testsupport::FileAt{errors}});
    report.CloseWriteEnd();
    std::string usage;
    char block[64];
    for (ssize_t count; (count = read(report.ReadEnd(), block, sizeof block)) > 0;)
        usage.append(block, count);
    const int status = testsupport::WaitForExit(pid);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (status != 0)
        throw std::runtime_error(program + " failed");
    ProcessRun run{elapsed.count()};
    if (std::sscanf(usage.c_str(), "%ld %lf", &run.maxRssKilobytes, &run.cpuSeconds) != 2)
        throw std::runtime_error("no usage report for " + program);
    return run;
}

double MegabytesPerSecond(std::size_t bytes, double seconds) {
    return static_cast<double>(bytes) / kMegabyte / seconds;
}

// Runs `iteration` for each of the state's iterations; the wall time of the
// run it returns is the iteration time. False, with the benchmark skipped,
// when a process failed.
template <class Iteration>
bool RunIterations(benchmark::State& state, Iteration iteration) {
    try {
        for (auto _ : state)
            state.SetIterationTime(iteration().wallSeconds);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return false;
    }
    return true;
}

// Each iteration runs the floor on 10 MB and zahlbrett-eval on 10 MB and on
// 1 MB; the iteration time is the wall time of zahlbrett-eval on 10 MB. The
// speeds are given by processor time, which the other work on a shared
// machine disturbs far less than wall time, and by wall time.
void BM_WholeProcess(benchmark::State& state) {
    const InputFile small = ExpressionFile(1);
    const InputFile large = ExpressionFile(10);
    RunTotals floor;
    RunTotals evalLarge;
    RunTotals evalSmall;
    const bool done = RunIterations(state, [&] {
        floor.Add(RunWithInput({ZAHLBRETT_FLOOR_PATH}, large.Path()));
        const ProcessRun run = RunWithInput({ZAHLBRETT_EVAL_PATH}, large.Path());
        evalLarge.Add(run);
        evalSmall.Add(RunWithInput({ZAHLBRETT_EVAL_PATH}, small.Path()));
        return run;
    });
    if (!done)
        return;

    const auto runs = static_cast<double>(state.iterations());
    const auto speed = [&](double seconds) {
        return MegabytesPerSecond(large.Bytes(), seconds / runs);
    };
    const double evalSpeed = speed(evalLarge.cpuSeconds);
    const double floorSpeed = speed(floor.cpuSeconds);
    state.counters["eval_MBps"] = evalSpeed;
    state.counters["floor_MBps"] = floorSpeed;
    // Percent, since the console shows fractions with a milli prefix.
    state.counters["eval_pct_of_floor"] = 100 * evalSpeed / floorSpeed;
    state.counters["eval_wall_MBps"] = speed(evalLarge.wallSeconds);
    state.counters["floor_wall_MBps"] = speed(floor.wallSeconds);
    state.counters["time_10MB_per_1MB"] = evalLarge.cpuSeconds / evalSmall.cpuSeconds;
    state.counters["rss_growth_per_byte"] =
        static_cast<double>(evalLarge.maxRssKilobytes - evalSmall.maxRssKilobytes) * 1024 /
        static_cast<double>(large.Bytes() - small.Bytes());
    state.counters["eval_rss_10MB_MiB"] = static_cast<double>(evalLarge.maxRssKilobytes) / 1024;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(large.Bytes()));
}
BENCHMARK(BM_WholeProcess)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// True when `program` is found in a folder of PATH.
bool OnPath(const std::string& program) {
    const char* const path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "";
    while (!folders.empty()) {
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        const std::filesystem::path candidate =
            std::filesystem::path(folders.substr(0, colon)) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        folders.remove_prefix(std::min(colon + 1, folders.size()));
    }
    return false;
}

// Each iteration runs the line floor, zahlbrett-eval and, where it is
// installed, bc -l on a million short lines; the iteration time is the wall
// time of zahlbrett-eval. The ratios are of processor time.
void BM_ShortLines(benchmark::State& state) {
    const InputFile lines("lines", GenerateShortLines(1'000'000));
    const bool withBc = OnPath("bc");
    RunTotals floor;
    RunTotals eval;
    RunTotals bc;
    const bool done = RunIterations(state, [&] {
        floor.Add(RunWithInput({ZAHLBRETT_LINE_FLOOR_PATH}, lines.Path()));
        const ProcessRun run = RunWithInput({ZAHLBRETT_EVAL_PATH}, lines.Path());
        eval.Add(run);
        if (withBc)
            bc.Add(RunWithInput({"bc", "-l"}, lines.Path()));
        return run;
    });
    if (!done)
        return;

    const auto runs = static_cast<double>(state.iterations());
    state.counters["eval_cpu_ms"] = 1000 * eval.cpuSeconds / runs;
    state.counters["floor_cpu_ms"] = 1000 * floor.cpuSeconds / runs;
    state.counters["eval_per_floor"] = eval.cpuSeconds / floor.cpuSeconds;
    if (withBc) {
        state.counters["bc_cpu_ms"] = 1000 * bc.cpuSeconds / runs;
        state.counters["bc_per_eval"] = bc.cpuSeconds / eval.cpuSeconds;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(lines.Bytes()));
}
BENCHMARK(BM_ShortLines)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The million short lines with a note each ("123+456.78 x": a word that is
// no name, as a pasted column with its unit has), run with --notes into a file of their own and
// without; the iteration time is the wall time with the notes. The ratio of processor times is what
// the notes cost.
void BM_ShortLinesWithNotes(benchmark::State& state) {
    std::string text;
    for (const char c : GenerateShortLines(1'000'000))
        text += c == '\n' ? " x\n" : std::string_view(&c, 1);
    const InputFile lines("noted", text);
    const std::filesystem::path notes = lines.Path().string() + ".notes";
    RunTotals floor;
    RunTotals plain;
    RunTotals noted;
    const bool done = RunIterations(state, [&] {
        floor.Add(RunWithInput({ZAHLBRETT_LINE_FLOOR_PATH}, lines.Path()));
        plain.Add(RunWithInput({ZAHLBRETT_EVAL_PATH}, lines.Path()));
        const ProcessRun run = RunWithInput({ZAHLBRETT_EVAL_PATH, "--notes"}, lines.Path(), notes);
        noted.Add(run);
        return run;
    });
    std::filesystem::remove(notes);
    if (!done)
        return;
    const auto runs = static_cast<double>(state.iterations());
    state.counters["notes_cpu_ms"] = 1000 * noted.cpuSeconds / runs;
    state.counters["plain_cpu_ms"] = 1000 * plain.cpuSeconds / runs;
    state.counters["floor_cpu_ms"] = 1000 * floor.cpuSeconds / runs;
    state.counters["notes_per_plain"] = noted.cpuSeconds / plain.cpuSeconds;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(lines.Bytes()));
}
BENCHMARK(BM_ShortLinesWithNotes)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zahlbrett::bench
