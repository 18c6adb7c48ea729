// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one checked operation, of clearing the flags, and of the number
// texts, each beside a floor measured in the same run.

#include <benchmark/benchmark.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "numeric/Fpu.h"
#include "numeric/NumberText.h"

namespace zahlbrett {
namespace {

// Times the checked multiply, the clearing of the flags, and the writing and reading of number
// texts with Google Benchmark. The inputs come from fixed seeds and are built before the timed
// loop, so a benchmark and its floor work on the same values and the setup is not counted. Except
// in the two flag benchmarks, one iteration runs through all 1024 inputs, and the item count gives
// the rate per operation.
constexpr int kOperands = 1024;

// The generator starts from the same seed at each call, so the plain and the checked chain
// multiply the same numbers, all within 0.1 % of 1.
std::vector<long double> Operands() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> near1(0.999, 1.001);
    std::vector<long double> values(kOperands);
    for (auto& v : values)
        v = near1(random);
    return values;
}

// Floor: a chain of plain multiplies.
void BM_MultiplyPlain(benchmark::State& state) {
    const auto operands = Operands();
    Extended product = 1;
    // The product carries over from one multiply to the next, and from one iteration to the next,
    // so each multiply waits for the one before and the loop measures latency.
    for (auto _ : state)
        for (const Extended x : operands)
            product = fpu::Pin(fpu::Pin(product) * fpu::Pin(x));
    benchmark::DoNotOptimize(product);
    state.SetItemsProcessed(state.iterations() * kOperands);
}
BENCHMARK(BM_MultiplyPlain);

void BM_MultiplyChecked(benchmark::State& state) {
    const auto operands = Operands();
    fpu::ResetEnvironment();
    Extended product = 1;
    for (auto _ : state)
        for (const Extended x : operands)
            product = fpu::CheckedMul(product, x);
    benchmark::DoNotOptimize(product);
    state.SetItemsProcessed(state.iterations() * kOperands);
}
BENCHMARK(BM_MultiplyChecked);

void BM_ClearFlags(benchmark::State& state) {
    // One iteration is one clear, so the time per iteration is already the cost of a clear.
    for (auto _ : state)
        fpu::ClearFlags();
}
BENCHMARK(BM_ClearFlags);

// For comparison: the C library's clear, which saves and loads the whole environment.
void BM_ClearFlagsLibrary(benchmark::State& state) {
    for (auto _ : state)
        std::feclearexcept(FE_ALL_EXCEPT);
}
BENCHMARK(BM_ClearFlagsLibrary);

// Each value is a mantissa from 1 up to 10 times a power of ten from -30 to 30: 2.5 and -3 give
// 0.0025. The writing and reading benchmarks all draw on this one sequence.
std::vector<long double> Magnitudes() {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::vector<long double> values(kOperands);
    for (auto& v : values)
        v = mantissa(random) * std::pow(10.0L, exponent(random));
    return values;
}

void BM_FormatNumber(benchmark::State& state) {
    const auto values = Magnitudes();
    char text[kMaxNumberTextLength];
    std::size_t length = 0;
    for (auto _ : state)
        for (long double x : values)
            length += FormatNumber(x, ',', text);
    benchmark::DoNotOptimize(length);
    state.SetItemsProcessed(state.iterations() * kOperands);
}
BENCHMARK(BM_FormatNumber);

// Floor: the C library's own conversion to 18 significant digits.
void BM_FormatLibrary(benchmark::State& state) {
    const auto values = Magnitudes();
    // Enough room: a value such as 1.23456789012345678e-30 takes 23 characters and the final zero.
    char text[64];
    std::size_t length = 0;
    for (auto _ : state)
        for (long double x : values)
            length += std::snprintf(text, sizeof text, "%.17Le", x);
    benchmark::DoNotOptimize(length);
    state.SetItemsProcessed(state.iterations() * kOperands);
}
BENCHMARK(BM_FormatLibrary);

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (long double x : Magnitudes())
        texts.push_back(FormatNumber(x, ','));
    return texts;
}

void BM_ReadNumber(benchmark::State& state) {
    const auto texts = Texts();
    fpu::ResetEnvironment();
    Extended sum = 0;
    for (auto _ : state)
        for (const auto& text : texts)
            sum += ReadNumber(text);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kOperands);
}
BENCHMARK(BM_ReadNumber);

// Floor: the C library's reading of the same texts (with "." as the point).
void BM_ReadLibrary(benchmark::State& state) {
    // strtold takes its decimal point from the C locale, which has "." at program start, so the
    // texts with commas from Texts() would not do here.
    std::vector<std::string> texts;
    for (long double x : Magnitudes())
        texts.push_back(FormatNumber(x, '.'));
    long double sum = 0;
    for (auto _ : state)
        for (const auto& text : texts)
            sum += std::strtold(text.c_str(), nullptr);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kOperands);
}
BENCHMARK(BM_ReadLibrary);

}  // namespace
}  // namespace zahlbrett
