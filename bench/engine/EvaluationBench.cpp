// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Throughput of one evaluation pass over long expressions, and its heap
// allocations, next to a memchr scan of the same text.

#include <cstring>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/engine/AllocationCounter.h"
#include "bench/engine/ExpressionGenerator.h"
#include "engine/Evaluation.h"
#include "numeric/Fpu.h"
#include "testsupport/Measure.h"

namespace zahlbrett::bench {

namespace {

// Text sizes are in decimal megabytes.

const std::string& ExpressionOfMegabytes(std::size_t megabytes) {
    static std::map<std::size_t, std::string> expressions;
    auto [entry, isNew] = expressions.try_emplace(megabytes);
    if (isNew)
        entry->second = GenerateExpression(megabytes * kMegabyte);
    return entry->second;
}

// Runs the pass over `text` once per iteration; skips the benchmark when
// the text has no value.
bool RunPasses(benchmark::State& state, const std::string& text) {
    const Mode mode = state.range(0) == 0 ? Mode::Pocket : Mode::Math;
    fpu::ResetEnvironment();
    if (EvaluatePass(text, mode, PassInputs{}).kind != PassOutcome::Kind::Value) {
        state.SkipWithError("the text has no value");
        return false;
    }
    for (auto _ : state) {
        PassOutcome outcome = EvaluatePass(text, mode, PassInputs{});
        benchmark::DoNotOptimize(outcome);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    return true;
}

// Arguments: mode (0 pocket, 1 math), size in MB.
void BM_EvaluatePass(benchmark::State& state) {
    const std::size_t allocationsBefore = AllocationCount();
    if (!RunPasses(state, ExpressionOfMegabytes(state.range(1))))
        return;
    state.counters["allocs_per_pass"] = static_cast<double>(AllocationCount() - allocationsBefore) /
                                        static_cast<double>(state.iterations());
}
BENCHMARK(BM_EvaluatePass)
    ->ArgNames({"math", "MB"})
    ->ArgsProduct({{0, 1}, {1, 10}})
    ->Unit(benchmark::kMillisecond);

// Texts of arithmetic only, each piece repeated to about 1 MB: the loop
// itself, without the C library's functions.
constexpr const char* kArithmeticPieces[] = {
    "1+",
    "12+3*45-6/7 ",
    "12.5+3,25*4.5-6/7.75 ",
};

const std::string& ArithmeticText(std::size_t piece) {
    static std::map<std::size_t, std::string> texts;
    auto [entry, isNew] = texts.try_emplace(piece);
    if (isNew) {
        while (entry->second.size() < kMegabyte)
            entry->second += kArithmeticPieces[piece];
        entry->second += '1';
    }
    return entry->second;
}

// Arguments: mode (0 pocket, 1 math), piece.
void BM_EvaluateArithmetic(benchmark::State& state) {
    if (RunPasses(state, ArithmeticText(state.range(1))))
        state.SetLabel(kArithmeticPieces[state.range(1)]);
}
BENCHMARK(BM_EvaluateArithmetic)
    ->ArgNames({"math", "piece"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// The same tokens with `blanks` blanks between every two, repeated to about
// 1 MB: a lookahead takes each run, and the text must cost no more per byte
// than without blanks. Runs beyond eight bytes and of tabs and line breaks
// take the slower way. The counter is the processor time per token.
const std::string& BlankText(std::size_t blanks) {
    static std::map<std::size_t, std::string> texts;
    auto [entry, isNew] = texts.try_emplace(blanks);
    if (isNew) {
        const std::string gap = blanks == 9 ? std::string("\t \n      ") : std::string(blanks, ' ');
        std::string piece;
        for (const char* token : {"12", "+", "3", "*", "0.5", "-", "6", "/", "7", "-"})
            piece.append(token).append(gap);
        while (entry->second.size() < kMegabyte)
            entry->second += piece;
        entry->second += '1';
    }
    return entry->second;
}

// Arguments: mode (0 pocket, 1 math), blanks between tokens.
void BM_EvaluateBlanks(benchmark::State& state) {
    const std::string& text = BlankText(state.range(1));
    if (!RunPasses(state, text))
        return;
    // Ten tokens of 13 bytes and ten gaps a piece.
    const std::size_t tokens = 10 * (text.size() / (13 + 10 * state.range(1)));
    state.counters["time_per_token"] =
        benchmark::Counter(static_cast<double>(state.iterations() * tokens),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EvaluateBlanks)
    ->ArgNames({"math", "blanks"})
    ->ArgsProduct({{0, 1}, {0, 1, 3, 9, 17}})
    ->Unit(benchmark::kMillisecond);

// The floor: one memchr over the same text for a byte that it does not hold.
void Memchr(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const void* found = std::memchr(text.data(), '\n', text.size());
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
void BM_MemchrFloor(benchmark::State& state) {
    Memchr(state, ExpressionOfMegabytes(state.range(0)));
}
BENCHMARK(BM_MemchrFloor)->ArgName("MB")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
void BM_MemchrArithmeticFloor(benchmark::State& state) {
    Memchr(state, ArithmeticText(state.range(0)));
}
BENCHMARK(BM_MemchrArithmeticFloor)
    ->ArgName("piece")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zahlbrett::bench
