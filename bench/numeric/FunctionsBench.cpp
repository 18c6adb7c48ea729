// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The own functions next to the C library's on the same arguments, each over
// the domain on which the calculator calls it: the library's figure is the
// floor of each pair.

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "numeric/Circular.h"
#include "numeric/Elementary.h"
#include "numeric/Unit.h"

namespace zahlbrett {
namespace {

constexpr int kArguments = 1024;

std::vector<Extended> LogUniform(double lowExponent, double highExponent) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> exponent(lowExponent, highExponent);
    std::vector<Extended> values(kArguments);
    for (auto& v : values)
        v = std::exp2(static_cast<long double>(exponent(random)));
    return values;
}

std::vector<Extended> Uniform(Extended low, Extended high) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> fraction(0, 1);
    std::vector<Extended> values(kArguments);
    for (auto& v : values)
        v = low + (high - low) * static_cast<Extended>(fraction(random));
    return values;
}

void Run(benchmark::State& state, Extended (*function)(Extended),
         const std::vector<Extended>& arguments) {
    Extended sum = 0;
    for (auto _ : state)
        for (const Extended x : arguments)
            sum += fpu::Pin(function(fpu::Pin(x)));
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kArguments);
}

// Ours and the library's on the same arguments, one benchmark each.
void OursAndLibrary(const char* name, Extended (*ours)(Extended), Extended (*library)(Extended),
                    const std::function<std::vector<Extended>()>& arguments) {
    const auto values = std::make_shared<std::vector<Extended>>(arguments());
    benchmark::RegisterBenchmark((std::string(name) + "/ours").c_str(),
                                 [=](benchmark::State& s) { Run(s, ours, *values); });
    benchmark::RegisterBenchmark((std::string(name) + "/library").c_str(),
                                 [=](benchmark::State& s) { Run(s, library, *values); });
}

// The host's long double functions; with Extended in software, converted
// both ways around them.
long double Host(Extended x) { return static_cast<long double>(x); }
Extended LibrarySin(Extended x) { return std::sin(Host(x)); }
Extended LibraryTan(Extended x) { return std::tan(Host(x)); }
Extended LibraryLog2(Extended x) { return std::log2(Host(x)); }
Extended LibraryLog1p(Extended x) { return std::log1p(Host(x)); }
Extended LibraryExp2(Extended x) { return std::exp2(Host(x)); }
Extended Atan(Extended x) { return Atan2(x, 1); }
Extended LibraryAtan(Extended x) { return std::atan2(Host(x), 1.0L); }

const int kRegistered = [] {
    OursAndLibrary("atan", Atan, LibraryAtan, [] { return LogUniform(-20, 20); });
    OursAndLibrary("log2", Log2, LibraryLog2, [] { return LogUniform(-100, 100); });
    OursAndLibrary("log1p", Log1p, LibraryLog1p, [] { return Uniform(0, 0.25L); });
    OursAndLibrary("exp2", Exp2, LibraryExp2, [] { return Uniform(-0.5L, 0.5L); });
    OursAndLibrary("sin to pi/4", Sine, LibrarySin, [] { return Uniform(-0.785L, 0.785L); });
    OursAndLibrary("sin pi/4 to 2^20", Sine, LibrarySin, [] { return LogUniform(-0.3, 20); });
    OursAndLibrary("sin 2^20 to 2^63", Sine, LibrarySin, [] { return LogUniform(20, 62.9); });
    OursAndLibrary("tan to pi/4", Tangent, LibraryTan, [] { return Uniform(-0.785L, 0.785L); });
    return 0;
}();

}  // namespace
}  // namespace zahlbrett
