// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The incremental pass after an edit at the end, at the start, in the middle
// or inside the first group of a long text, or after a change of the angle
// unit, with the time for the chains it leaves to be recorded afterwards;
// next to it, in the same run, the full pass over the same text and a memchr
// over it (the means of each), what the pass did, and the memory its
// checkpoints take.

#include <algorithm>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/engine/ExpressionGenerator.h"
#include "engine/IncrementalPass.h"
#include "numeric/Fpu.h"
#include "testsupport/ColumnOfFigures.h"
#include "testsupport/Measure.h"

namespace zahlbrett::bench {

namespace {

// Where the edit goes; up to FirstGroup the same meaning as in gui_bench's
// KeystrokeToResult.
enum class Place {
    End,
    Start,
    Middle,
    AngleUnit,           // no edit: the angle unit changes, and the pass walks the whole text again
    FirstGroup,          // inside the first "(...)"
    OperatorFirstGroup,  // "*" typed where FirstGroup types "1"
    TermAtStart,         // "1+" typed at the start
};

// The texts: the generated expression; a column of figures; the same with
// "sin(30)*2+" first; and with a "%" at its end too.
std::string Text(int kind, std::size_t bytes) {
    if (kind == 0)
        return GenerateExpression(bytes);
    return ColumnOfFigures(bytes, static_cast<ColumnShape>(kind - 1));
}

std::size_t PositionOf(Place place, const std::string& text) {
    switch (place) {
    case Place::Start:
    case Place::TermAtStart: return 0;
    case Place::Middle: return text.size() / 2;
    case Place::FirstGroup:
    case Place::OperatorFirstGroup: return std::min(text.find('('), text.size() - 2) + 2;
    case Place::End:
    case Place::AngleUnit: break;
    }
    return text.size();
}

std::string_view Typed(Place place) {
    switch (place) {
    case Place::AngleUnit: return "";
    case Place::OperatorFirstGroup: return "*";
    case Place::TermAtStart: return "1+";
    default: return "1";
    }
}

// Arguments: mode (0 pocket, 1 math), size in MB, place, text. The edit types
// "1" (or what Typed says) at its place and takes it away again in turn, as
// gui_bench's keys do; the change of the angle unit goes from degrees to
// radians and back.
void BM_IncrementalPass(benchmark::State& state) {
    const Mode mode = state.range(0) == 0 ? Mode::Pocket : Mode::Math;
    const std::string base = Text(static_cast<int>(state.range(3)),
                                  static_cast<std::size_t>(state.range(1)) * kMegabyte);
    const auto place = static_cast<Place>(state.range(2));
    const std::size_t position = PositionOf(place, base);
    const TextChange change = place == Place::AngleUnit
                                  ? TextChange{base.size(), base.size()}
                                  : TextChange{position, base.size() - position};
    std::string edited = base.substr(0, position);
    edited += Typed(place);
    edited.append(base, position);
    fpu::ResetEnvironment();

    IncrementalPass pass;
    PassInputs inputs;
    if (pass.Evaluate(base, {}, mode, inputs).kind != PassOutcome::Kind::Value) {
        state.SkipWithError("the text has no value");
        return;
    }
    // The chains, as the window records them while nobody types; timed apart.
    const auto recordChains = [&](std::string_view text) {
        return SecondsFor([&] {
            while (pass.RecordChain(text)) {
            }
        });
    };
    (void)recordChains(base);
    double incrementalSeconds = 0;
    double fullSeconds = 0;
    double floorSeconds = 0;
    double chainSeconds = 0;
    double bytesWalked = 0;
    double stepsReplayed = 0;
    double bytesCountedForLines = 0;
    bool isEdited = false;
    for (auto _ : state) {
        isEdited = !isEdited;
        const std::string& text = isEdited ? edited : base;
        if (place == Place::AngleUnit)
            inputs.unit = isEdited ? AngleUnit::Radians : AngleUnit::Degrees;
        const double seconds = SecondsFor([&] {
            PassOutcome outcome = pass.Evaluate(text, change, mode, inputs);
            benchmark::DoNotOptimize(outcome);
        });
        state.SetIterationTime(seconds);
        incrementalSeconds += seconds;
        bytesWalked += static_cast<double>(pass.LastWork().bytesWalked);
        stepsReplayed += static_cast<double>(pass.LastWork().stepsReplayed);
        bytesCountedForLines += static_cast<double>(pass.LastWork().bytesCountedForLines);
        chainSeconds += recordChains(text);
        fullSeconds += SecondsFor([&] {
            PassOutcome outcome = EvaluatePass(text, mode, inputs);
            benchmark::DoNotOptimize(outcome);
        });
        floorSeconds += SecondsFor([&] {
            const void* found = std::memchr(text.data(), '\0', text.size());
            benchmark::DoNotOptimize(found);
        });
    }
    const auto passes = static_cast<double>(state.iterations());
    state.counters["incremental_ms"] = incrementalSeconds / passes * 1e3;
    state.counters["full_pass_ms"] = fullSeconds / passes * 1e3;
    state.counters["memchr_floor_ms"] = floorSeconds / passes * 1e3;
    state.counters["ratio_to_full"] = incrementalSeconds / fullSeconds;
    state.counters["chains_after_ms"] = chainSeconds / passes * 1e3;
    state.counters["bytes_walked"] = bytesWalked / passes;
    state.counters["steps_replayed"] = stepsReplayed / passes;
    state.counters["bytes_counted_for_lines"] = bytesCountedForLines / passes;
    state.counters["checkpoints_percent_of_text"] =
        100.0 * static_cast<double>(pass.CheckpointBytes()) / static_cast<double>(base.size());
}

// The generated expression at every place; the columns of figures at the
// start and in the middle, and inside the "sin(30)" of those that start
// with it, a digit or an operator, or a term typed before it.
void IncrementalCases(benchmark::internal::Benchmark* benchmark) {
    for (const int text : {0, 1, 2, 3}) {
        for (const int math : {0, 1}) {
            for (const int megabytes : {1, 10}) {
                for (const int place : {0, 1, 2, 3, 4, 5, 6}) {
                    const bool generatedOnly = place == 0 || place == 3;
                    if ((text != 0 && generatedOnly) || (text < 2 && place >= 4))
                        continue;
                    benchmark->Args({math, megabytes, place, text});
                }
            }
        }
    }
}
BENCHMARK(BM_IncrementalPass)
    ->ArgNames({"math", "MB", "place", "text"})
    ->Apply(IncrementalCases)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zahlbrett::bench
