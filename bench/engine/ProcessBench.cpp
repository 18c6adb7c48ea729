// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zahlbrett-eval as a whole process on a 10 MB expression line, against a
// floor process that only reads the same file and finds its line ends.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/engine/ExpressionGenerator.h"

extern char** environ;

namespace zahlbrett::bench {

namespace {

// Sizes and speeds are in decimal megabytes.
constexpr std::size_t kMegabyte = 1'000'000;

// A file that holds one expression line, removed with the object.
class ExpressionFile {
public:
    explicit ExpressionFile(std::size_t megabytes)
        : path_(std::filesystem::temp_directory_path() /
                ("zahlbrett-bench-" + std::to_string(getpid()) + "-" + std::to_string(megabytes) +
                 "MB.txt")) {
        const std::string line = GenerateExpression(megabytes * kMegabyte) + "\n";
        std::ofstream(path_, std::ios::binary).write(line.data(), line.size());
        bytes_ = line.size();
    }
    ~ExpressionFile() { std::filesystem::remove(path_); }
    ExpressionFile(const ExpressionFile&) = delete;
    ExpressionFile& operator=(const ExpressionFile&) = delete;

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

// Runs `program` through the usage launcher, with the file on its standard
// input and its output thrown away; measures the wall time from start to end,
// and the program's own processor time and peak resident size.
ProcessRun RunWithInput(const char* program, const std::filesystem::path& input) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* const argv[] = {const_cast<char*>(ZAHLBRETT_CHILD_USAGE_PATH), const_cast<char*>(program),
                          nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawnError != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error(std::string("cannot start ") + argv[0]);
    }
    std::string report;
    char block[64];
    for (ssize_t count; (count = read(pipeEnds[0], block, sizeof block)) > 0;)
        report.append(block, count);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " failed");
    ProcessRun run{elapsed.count()};
    if (std::sscanf(report.c_str(), "%ld %lf", &run.maxRssKilobytes, &run.cpuSeconds) != 2)
        throw std::runtime_error("no usage report for " + std::string(program));
    return run;
}

double MegabytesPerSecond(std::size_t bytes, double seconds) {
    return static_cast<double>(bytes) / kMegabyte / seconds;
}

// Each iteration runs the floor on 10 MB and zahlbrett-eval on 10 MB and on
// 1 MB; the iteration time is the wall time of zahlbrett-eval on 10 MB. The
// speeds are given by processor time, which the other work on a shared
// machine disturbs far less than wall time, and by wall time.
void BM_WholeProcess(benchmark::State& state) {
    const ExpressionFile small(1);
    const ExpressionFile large(10);
    RunTotals floor;
    RunTotals evalLarge;
    RunTotals evalSmall;
    try {
        for (auto _ : state) {
            floor.Add(RunWithInput(ZAHLBRETT_FLOOR_PATH, large.Path()));
            const ProcessRun run = RunWithInput(ZAHLBRETT_EVAL_PATH, large.Path());
            state.SetIterationTime(run.wallSeconds);
            evalLarge.Add(run);
            evalSmall.Add(RunWithInput(ZAHLBRETT_EVAL_PATH, small.Path()));
        }
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }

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

}  // namespace

}  // namespace zahlbrett::bench
