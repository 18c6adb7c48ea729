// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The software arithmetic beside its floor, the same operation on the x87
// unit, over the same operands: values near 1 with full significands, the
// common case.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "numeric/X87.h"
#include "numeric/soft/Arithmetic.h"

namespace zahlbrett {
namespace {

// Times addition, multiplication, division and square root in software and on the x87 unit.
// Operands() makes the inputs from a seed, and AsExtended() carries the same values over to
// Extended for the x87 side, so both sides of a pair compute on equal numbers. Each result goes to
// DoNotOptimize on its own, since no operation uses the result of another.
constexpr int kOperands = 1024;

std::vector<soft::Float80> Operands(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> exponent(16383 - 30, 16383 + 30);
    std::vector<soft::Float80> values(kOperands);
    // Bit 63 is the explicit leading one that a normal 80-bit number needs; without it the x87
    // would reject the operand as invalid. The exponent is biased by 16383, so 16386 stands for 2
    // to the power of 3.
    for (auto& v : values)
        v = {random() | std::uint64_t{1} << 63, static_cast<std::uint16_t>(exponent(random))};
    return values;
}

std::vector<Extended> AsExtended(const std::vector<soft::Float80>& values) {
    std::vector<Extended> extended(values.size(), 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        unsigned char bytes[format80::kBytes];
        format80::Encode(values[i], bytes);
        extended[i] = fpu::LoadTenBytes(bytes);
    }
    return extended;
}

// The operation is a template argument, so the loop names its function directly instead of reading
// a pointer at run time.
template <soft::Float80 (*operation)(soft::Float80, soft::Float80, soft::Flags&)>
void BM_Soft(benchmark::State& state) {
    const auto a = Operands(1);
    const auto b = Operands(2);
    soft::Flags flags = 0;
    for (auto _ : state)
        for (int i = 0; i < kOperands; ++i)
            benchmark::DoNotOptimize(operation(a[i], b[i], flags));
    state.SetItemsProcessed(state.iterations() * kOperands);
}

template <typename Operation>
void X87Binary(benchmark::State& state, Operation operation) {
    const auto a = AsExtended(Operands(1));
    const auto b = AsExtended(Operands(2));
    fpu::ResetEnvironment();
    for (auto _ : state)
        for (int i = 0; i < kOperands; ++i)
            benchmark::DoNotOptimize(fpu::Pin(operation(fpu::Pin(a[i]), fpu::Pin(b[i]))));
    state.SetItemsProcessed(state.iterations() * kOperands);
}

// Floors: the x87 instruction, operands and result pinned as the program's are.
void BM_X87Add(benchmark::State& state) {
    X87Binary(state, [](Extended x, Extended y) { return x + y; });
}
void BM_X87Mul(benchmark::State& state) {
    X87Binary(state, [](Extended x, Extended y) { return x * y; });
}
void BM_X87Div(benchmark::State& state) {
    X87Binary(state, [](Extended x, Extended y) { return x / y; });
}
void BM_X87Sqrt(benchmark::State& state) {
    // The instruction works in place on the top of the x87 stack: "=t" names that register for the
    // result, and "0" puts x into the same one. The second operand is pinned by X87Binary but not
    // used.
    X87Binary(state, [](Extended x, Extended) {
        Extended root;
        asm("fsqrt" : "=t"(root) : "0"(x));
        return root;
    });
}

// Sqrt takes one operand, so it does not fit the two-operand template BM_Soft.
void BM_SoftSqrt(benchmark::State& state) {
    const auto a = Operands(1);
    soft::Flags flags = 0;
    for (auto _ : state)
        for (int i = 0; i < kOperands; ++i)
            benchmark::DoNotOptimize(soft::Sqrt(a[i], flags));
    state.SetItemsProcessed(state.iterations() * kOperands);
}

BENCHMARK(BM_X87Add);
BENCHMARK(BM_Soft<soft::Add>)->Name("BM_SoftAdd");
BENCHMARK(BM_X87Mul);
BENCHMARK(BM_Soft<soft::Mul>)->Name("BM_SoftMul");
BENCHMARK(BM_X87Div);
BENCHMARK(BM_Soft<soft::Div>)->Name("BM_SoftDiv");
BENCHMARK(BM_X87Sqrt);
BENCHMARK(BM_SoftSqrt);

}  // namespace
}  // namespace zahlbrett
