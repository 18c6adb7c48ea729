// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Atan2, Log2, Log1p and Exp2 against MPFR, next to the C library's
// functions on the same arguments (on x86-64 glibc, those run the x87's
// fpatan, fyl2x, fyl2xp1 and f2xm1): random arguments over each function's
// domain as the calculator calls it, in groups by the kind of argument.
// Each group's largest error in units of the last place must stay within
// the bound that Elementary.h states for the function and no larger than
// the C library's. Prints
// the table.

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mpfr.h"
#include "numeric/Elementary.h"
#include "numeric/LibraryMath.h"
#include "numeric/Unit.h"

namespace zahlbrett {
namespace {

constexpr int kArgumentsPerGroup = 200'000;
using Random = std::mt19937_64;

// A function of one or two arguments, ours and the C library's, and MPFR's.
struct Candidate {
    std::function<Extended(Extended, Extended)> ours;
    std::function<Extended(Extended, Extended)> library;
    std::function<void(mpfr_ptr, mpfr_srcptr, mpfr_srcptr)> exact;
};

struct Group {
    std::string name;
    // Draws the arguments (y, x); one-argument functions ignore x.
    std::function<std::array<Extended, 2>(Random&)> draw;
};

struct Row {
    std::string name;
    double oursMax = 0;
    double libraryMax = 0;
    long differ = 0;  // results whose bits differ from the library's
};

Extended LogUniform(Random& random, double lowExponent, double highExponent) {
    std::uniform_real_distribution<double> exponent(lowExponent, highExponent);
    // 64 random significand bits: a double's 53 would leave the low bits zero.
    const Extended significand = 1 + static_cast<Extended>(random()) * 0x1p-64L;
    return fpu::ScaleByPowerOfTwo(significand, static_cast<int>(std::floor(exponent(random))));
}

Extended Uniform(Random& random, Extended low, Extended high) {
    return low + (high - low) * (static_cast<Extended>(random()) * 0x1p-64L);
}

Extended RandomSign(Random& random, Extended x) { return random() % 2 == 0 ? x : -x; }

Row Measure(const Candidate& candidate, const Group& group) {
    Row row{.name = group.name};
    Random random(20261216);
    test::MpfrValue y(64);
    test::MpfrValue x(64);
    test::MpfrValue exact(192);
    test::MpfrValue scratch(192);
    for (int i = 0; i < kArgumentsPerGroup; ++i) {
        const auto [yArgument, xArgument] = group.draw(random);
        test::SetExtended(y.get(), yArgument);
        test::SetExtended(x.get(), xArgument);
        candidate.exact(exact.get(), y.get(), x.get());
        const Extended ours = candidate.ours(yArgument, xArgument);
        const Extended library = candidate.library(yArgument, xArgument);
        row.oursMax = std::max(row.oursMax, test::UlpError(ours, exact.get(), scratch.get()));
        row.libraryMax =
            std::max(row.libraryMax, test::UlpError(library, exact.get(), scratch.get()));
        row.differ += !SameBits(ours, library);
    }
    return row;
}

void MeasureAndCheck(const char* function, double statedBound, const Candidate& candidate,
                     const std::vector<Group>& groups) {
    std::printf("%-34s | %8s | %8s | %s\n", function, "ours", "libc", "bits differ");
    for (const Group& group : groups) {
        const Row row = Measure(candidate, group);
        std::printf("%-34s | %8.4f | %8.4f | %ld of %d\n", row.name.c_str(), row.oursMax,
                    row.libraryMax, row.differ, kArgumentsPerGroup);
        EXPECT_LE(row.oursMax, statedBound) << function << " " << row.name;
        EXPECT_LE(row.oursMax, row.libraryMax) << function << " " << row.name;
    }
}

TEST(ElementaryAccuracy, Atan2) {
    const Candidate candidate{
        [](Extended y, Extended x) { return Atan2(y, x); },
        [](Extended y, Extended x) -> Extended {
            return std::atan2(static_cast<long double>(y), static_cast<long double>(x));
        },
        [](mpfr_ptr r, mpfr_srcptr y, mpfr_srcptr x) { mpfr_atan2(r, y, x, MPFR_RNDN); },
    };
    MeasureAndCheck(
        "atan2", 0.51, candidate,
        {
            // atan(x) is atan2(x, 1).
            {"atan2(x, 1), |x| 2^-70..2^70",
             [](Random& r) {
                 return std::array<Extended, 2>{RandomSign(r, LogUniform(r, -70, 70)), 1};
             }},
            {"atan2(x, 1), |x| 0..2",
             [](Random& r) {
                 return std::array<Extended, 2>{RandomSign(r, Uniform(r, 0, 2)), 1};
             }},
            // asin and acos: atan2(x, sqrt(1 - x^2)) and atan2(sqrt(1 - x^2), x).
            {"asin, acos: legs of the unit circle",
             [](Random& r) {
                 const Extended x = Uniform(r, -1, 1);
                 const Extended leg = libm::Sqrt(1 - x * x);
                 return r() % 2 == 0 ? std::array<Extended, 2>{x, leg}
                                     : std::array<Extended, 2>{leg, x};
             }},
            {"any quadrant, ratio 2^-8..2^8",
             [](Random& r) {
                 return std::array<Extended, 2>{RandomSign(r, LogUniform(r, -8, 8)),
                                                RandomSign(r, LogUniform(r, -8, 8))};
             }},
        });
}

TEST(ElementaryAccuracy, Log2) {
    const Candidate candidate{
        [](Extended x, Extended) { return Log2(x); },
        [](Extended x, Extended) -> Extended { return std::log2(static_cast<long double>(x)); },
        [](mpfr_ptr r, mpfr_srcptr x, mpfr_srcptr) { mpfr_log2(r, x, MPFR_RNDN); },
    };
    const auto one = [](auto draw) {
        return [draw](Random& r) { return std::array<Extended, 2>{draw(r), 0}; };
    };
    MeasureAndCheck(
        "log2", 0.55, candidate,
        {
            {"x 2^-16000..2^16000", one([](Random& r) { return LogUniform(r, -16000, 16000); })},
            {"x 0.5..2", one([](Random& r) { return Uniform(r, 0.5L, 2); })},
            {"x 1 +- 2^-64..2^-2",
             one([](Random& r) { return 1 + RandomSign(r, LogUniform(r, -64, -2)); })},
            {"x denormal", one([](Random& r) { return LogUniform(r, -16445, -16383); })},
        });
}

TEST(ElementaryAccuracy, Log1p) {
    const Candidate candidate{
        [](Extended y, Extended) { return Log1p(y); },
        [](Extended y, Extended) -> Extended { return std::log1p(static_cast<long double>(y)); },
        [](mpfr_ptr r, mpfr_srcptr y, mpfr_srcptr) { mpfr_log1p(r, y, MPFR_RNDN); },
    };
    MeasureAndCheck("log1p", 0.52, candidate,
                    {
                        {"y 0..0.25",
                         [](Random& r) {
                             return std::array<Extended, 2>{Uniform(r, 0, 0.25L), 0};
                         }},
                        {"y 2^-80..0.25",
                         [](Random& r) {
                             return std::array<Extended, 2>{
                                 std::min<Extended>(LogUniform(r, -80, -2), 0.2499L), 0};
                         }},
                    });
}

TEST(ElementaryAccuracy, Exp2) {
    const Candidate candidate{
        [](Extended f, Extended) { return Exp2(f); },
        [](Extended f, Extended) -> Extended { return std::exp2(static_cast<long double>(f)); },
        [](mpfr_ptr r, mpfr_srcptr f, mpfr_srcptr) { mpfr_exp2(r, f, MPFR_RNDN); },
    };
    MeasureAndCheck(
        "exp2", 0.53, candidate,
        {
            {"f -0.5..0.5",
             [](Random& r) {
                 return std::array<Extended, 2>{Uniform(r, -0.5L, 0.5L), 0};
             }},
            {"|f| 2^-70..2^-1",
             [](Random& r) {
                 return std::array<Extended, 2>{RandomSign(r, LogUniform(r, -70, -1)), 0};
             }},
        });
}

}  // namespace
}  // namespace zahlbrett
