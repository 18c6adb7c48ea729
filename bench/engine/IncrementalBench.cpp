// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The incremental pass after an edit at the end, at the start or in the
// middle of a long expression, with the time for the chains it leaves to be
// recorded afterwards, next to the full pass over the same text in the same run (the
// means of both), and the memory its checkpoints take.

#include <string>

#include <benchmark/benchmark.h>

#include "bench/engine/ExpressionGenerator.h"
#include "engine/IncrementalPass.h"
#include "numeric/Fpu.h"
#include "testsupport/Measure.h"

namespace zahlbrett::bench {

namespace {

// Arguments: mode (0 pocket, 1 math), size in MB, where the edit is (0 at the
// end, 1 at the start, 2 in the middle, 3 at the end but with nothing known of
// the change). The edit puts "1+" there and takes it away again in
// turn, so the text keeps its size and its value.
void BM_IncrementalPass(benchmark::State& state) {
    const Mode mode = state.range(0) == 0 ? Mode::Pocket : Mode::Math;
    const std::string base =
        GenerateExpression(static_cast<std::size_t>(state.range(1)) * kMegabyte);
    const std::size_t places[] = {base.size(), 0, base.size() / 2, base.size()};
    const std::size_t position = places[state.range(2)];
    // The same bytes stay ahead of the edit both ways; with nothing known the
    // pass walks the whole text, as after a paste over all of it.
    const bool nothingKnown = state.range(2) == 3;
    const TextChange change =
        nothingKnown ? TextChange{} : TextChange{position, base.size() - position};
    std::string edited = base;
    edited.insert(position, "1+");
    fpu::ResetEnvironment();

    IncrementalPass pass;
    if (pass.Evaluate(base, {}, mode, {}).kind != PassOutcome::Kind::Value) {
        state.SkipWithError("the generated expression has no value");
        return;
    }
    // The chains of level 0's steps, as the window records them while
    // nobody types; timed apart.
    const auto recordChains = [&](std::string_view text) {
        return SecondsFor([&] {
            while (pass.RecordChain(text)) {
            }
        });
    };
    (void)recordChains(base);
    double incrementalSeconds = 0;
    double fullSeconds = 0;
    double chainSeconds = 0;
    bool isEdited = false;
    for (auto _ : state) {
        isEdited = !isEdited;
        const std::string& text = isEdited ? edited : base;
        const double seconds = SecondsFor([&] {
            PassOutcome outcome = pass.Evaluate(text, change, mode, {});
            benchmark::DoNotOptimize(outcome);
        });
        state.SetIterationTime(seconds);
        incrementalSeconds += seconds;
        chainSeconds += recordChains(text);
        fullSeconds += SecondsFor([&] {
            PassOutcome outcome = EvaluatePass(text, mode, {});
            benchmark::DoNotOptimize(outcome);
        });
    }
    const auto passes = static_cast<double>(state.iterations());
    state.counters["incremental_ms"] = incrementalSeconds / passes * 1e3;
    state.counters["full_pass_ms"] = fullSeconds / passes * 1e3;
    state.counters["ratio_to_full"] = incrementalSeconds / fullSeconds;
    state.counters["chains_after_ms"] = chainSeconds / passes * 1e3;
    state.counters["checkpoints_percent_of_text"] =
        100.0 * static_cast<double>(pass.CheckpointBytes()) / static_cast<double>(base.size());
}
BENCHMARK(BM_IncrementalPass)
    ->ArgNames({"math", "MB", "place"})
    ->ArgsProduct({{0, 1}, {1, 10}, {0, 1, 2, 3}})
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zahlbrett::bench
