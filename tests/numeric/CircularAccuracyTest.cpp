// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sine, Cosine and Tangent against MPFR, next to the C library's functions on
// the same arguments: over a million arguments spread over the whole range
// below 2^63, reached from each angle unit as the evaluation converts it,
// and over the Extended values nearest to the multiples of pi/2 (and the
// conversions of the multiples of 90 degrees and 100 gradians), where a
// reduction cancels the most bits. The largest error in units of the last
// place may be no larger than the C library's in any group. Prints the
// table, and how many 15-digit display texts differ from the C library's.

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mpfr.h"
#include "numeric/Circular.h"
#include "numeric/Functions.h"
#include "numeric/NumberText.h"
#include "numeric/Unit.h"

namespace zahlbrett {
namespace {

constexpr int kRandomArguments = 1'000'000;

struct Circular {
    const char* name;
    Extended (*ours)(Extended);
    Extended (*library)(Extended);
};

const std::array<Circular, 3> kCirculars = {{
    {"sin", Sine, [](Extended r) -> Extended { return std::sin(static_cast<long double>(r)); }},
    {"cos", Cosine, [](Extended r) -> Extended { return std::cos(static_cast<long double>(r)); }},
    {"tan", Tangent, [](Extended r) -> Extended { return std::tan(static_cast<long double>(r)); }},
}};

using test::UlpError;

// One row of the table: the largest errors of each function, ours and the
// library's, and how the display texts compare.
struct Row {
    std::string name;
    long arguments = 0;
    std::array<double, 3> oursMax{};
    std::array<double, 3> libraryMax{};
    long textsDiffer = 0;         // ours and the library's 15-digit texts differ
    long oursTextCorrect = 0;     // ... and ours is the text of the nearest Extended
    long libraryTextCorrect = 0;  // ... and the library's is
};

class Measurement {
public:
    void Measure(Row& row, Extended r) {
        test::SetExtended(argument_.get(), r);
        mpfr_sin_cos(exact_[0].get(), exact_[1].get(), argument_.get(), MPFR_RNDN);
        mpfr_div(exact_[2].get(), exact_[0].get(), exact_[1].get(), MPFR_RNDN);
        ++row.arguments;
        for (std::size_t f = 0; f < kCirculars.size(); ++f) {
            const Extended ours = kCirculars[f].ours(r);
            const Extended library = kCirculars[f].library(r);
            row.oursMax[f] =
                std::max(row.oursMax[f], UlpError(ours, exact_[f].get(), scratch_.get()));
            row.libraryMax[f] =
                std::max(row.libraryMax[f], UlpError(library, exact_[f].get(), scratch_.get()));
            if (ours == library)
                continue;
            const std::string oursText = FormatNumber(ours, '.');
            const std::string libraryText = FormatNumber(library, '.');
            if (oursText == libraryText)
                continue;
            const std::string nearestText = FormatNumber(exact_[f].Nearest(), '.');
            std::printf("  %s(%La) [%s]: ours %s (%.3f ulp), library %s (%.3f ulp), nearest %s\n",
                        kCirculars[f].name, static_cast<long double>(r), row.name.c_str(),
                        oursText.c_str(), UlpError(ours, exact_[f].get(), scratch_.get()),
                        libraryText.c_str(), UlpError(library, exact_[f].get(), scratch_.get()),
                        nearestText.c_str());
            ++row.textsDiffer;
            row.oursTextCorrect += oursText == nearestText;
            row.libraryTextCorrect += libraryText == nearestText;
        }
    }

private:
    // 128 bits: the reference is rounded far below an Extended's last place
    // (MPFR reduces the argument exactly itself).
    test::MpfrValue argument_{64};
    std::array<test::MpfrValue, 3> exact_{test::MpfrValue(128), test::MpfrValue(128),
                                          test::MpfrValue(128)};
    test::MpfrValue scratch_{128};
};

// Magnitude bands of the radian argument.
constexpr std::array<Extended, 7> kBandEnds = {
    kPiOver4, 0x1p4L, 0x1p10L, 0x1p16L, kShortReductionLimit, 0x1p40L, kReductionLimit};
const std::array<const char*, 7> kBandNames = {
    "..pi/4", "pi/4..16", "16..2^10", "2^10..2^16", "2^16..2^20", "2^20..2^40", "2^40..2^63"};

// The band of r; the first and the last also take what lies beyond them.
std::size_t Band(Extended r) {
    std::size_t band = 0;
    while (band + 1 < kBandEnds.size() && Abs(r) >= kBandEnds[band])
        ++band;
    return band;
}

// A thousand Extended values on each side of the ends of the short
// reduction's range, where another path takes over, and below the end of
// the whole range, with both signs.
// The neighbours of a positive normal x.
Extended NextAbove(Extended x) {
    return x + fpu::ScaleByPowerOfTwo(1, BinaryExponent(x) - (kSignificandBits - 1));
}
Extended NextBelow(Extended x) {
    // Below a power of two the spacing is half as wide.
    const bool powerOfTwo = IntegerSignificand(x) == std::uint64_t{1} << (kSignificandBits - 1);
    return x - fpu::ScaleByPowerOfTwo(1, BinaryExponent(x) - (kSignificandBits - 1) - powerOfTwo);
}

void MeasureRangeEnds(Measurement& measurement, std::vector<Row>& bands) {
    const auto measure = [&](Extended r) {
        measurement.Measure(bands[Band(r)], r);
        measurement.Measure(bands[Band(r)], -r);
    };
    for (const Extended end : {kPiOver4, kShortReductionLimit, kReductionLimit}) {
        Extended below = end;
        Extended above = end;
        for (int step = 0; step < 1000; ++step) {
            below = NextBelow(below);
            above = NextAbove(above);
            measure(below);
            if (above < kReductionLimit)
                measure(above);
        }
    }
}

struct Unit {
    const char* name;
    AngleUnit unit;
    Extended quarterTurn;  // a quarter turn in the unit
};

const std::array<Unit, 3> kUnits = {{
    {"rad", AngleUnit::Radians, 0},
    {"deg", AngleUnit::Degrees, 90},
    {"grad", AngleUnit::Gradians, 100},
}};

void PrintTable(const std::vector<Row>& rows) {
    std::printf("%-28s %9s | %-13s %-13s %-13s | %s\n", "arguments", "count", "sin ours/libc",
                "cos ours/libc", "tan ours/libc", "texts differ (ours right, libc right)");
    for (const Row& row : rows) {
        std::printf("%-28s %9ld |", row.name.c_str(), row.arguments);
        for (std::size_t f = 0; f < kCirculars.size(); ++f)
            std::printf(" %5.3f/%5.3f  ", row.oursMax[f], row.libraryMax[f]);
        std::printf("| %ld (%ld, %ld)\n", row.textsDiffer, row.oursTextCorrect,
                    row.libraryTextCorrect);
    }
}

void ExpectNoWorse(const std::vector<Row>& rows) {
    for (const Row& row : rows)
        for (std::size_t f = 0; f < kCirculars.size(); ++f)
            EXPECT_LE(row.oursMax[f], row.libraryMax[f]) << kCirculars[f].name << " " << row.name;
}

TEST(CircularAccuracy, NoWorseThanTheLibraryAnywhereInTheRange) {
    Measurement measurement;
    std::vector<Row> rows;
    std::mt19937_64 random(20261216);
    for (const Unit& unit : kUnits) {
        std::vector<Row> bands(kBandEnds.size());
        for (std::size_t b = 0; b < bands.size(); ++b)
            bands[b].name = std::string(unit.name) + " " + kBandNames[b];
        // Log-uniform magnitudes, so that each band gets its share.
        const Extended toRadians = ToRadians(1, unit.unit);
        std::uniform_real_distribution<double> logMagnitude(
            std::log2(0x1p-8 / static_cast<double>(toRadians)),
            std::log2(static_cast<double>(kReductionLimit / toRadians)));
        for (int i = 0; i < kRandomArguments / static_cast<int>(kUnits.size()); ++i) {
            const Extended x = Extended(std::exp2(static_cast<long double>(logMagnitude(random)))) *
                               (random() % 2 == 0 ? 1 : -1);
            const Extended r = ToRadians(x, unit.unit);
            if (Abs(r) < kReductionLimit)
                measurement.Measure(bands[Band(r)], r);
        }
        if (unit.unit == AngleUnit::Radians)
            MeasureRangeEnds(measurement, bands);
        rows.insert(rows.end(), bands.begin(), bands.end());
    }

    PrintTable(rows);
    ExpectNoWorse(rows);
}

TEST(CircularAccuracy, NoWorseThanTheLibraryNearTheMultiplesOfPiOverTwo) {
    Measurement measurement;
    std::vector<Row> rows;
    test::MpfrValue multiple(256);
    for (const Unit& unit : kUnits) {
        Row row{.name = std::string(unit.name) + " nearest k*pi/2"};
        for (long k = 1;; ++k) {
            std::vector<Extended> arguments;
            if (unit.unit == AngleUnit::Radians) {
                mpfr_const_pi(multiple.get(), MPFR_RNDN);
                mpfr_mul_si(multiple.get(), multiple.get(), k, MPFR_RNDN);
                mpfr_div_2ui(multiple.get(), multiple.get(), 1, MPFR_RNDN);
                arguments = {test::ExtendedOf(multiple.get(), MPFR_RNDD),
                             test::ExtendedOf(multiple.get(), MPFR_RNDU)};
            } else {
                arguments = {ToRadians(unit.quarterTurn * k, unit.unit)};
            }
            if (arguments.front() >= kShortReductionLimit)
                break;
            // Both signs, each on every other multiple.
            for (const Extended r : arguments)
                measurement.Measure(row, k % 2 == 0 ? r : -r);
        }
        rows.push_back(row);
    }
    // Beyond the short reduction: the neighbours of random multiples.
    Row large{.name = "rad nearest k*pi/2, k > 2^19"};
    std::mt19937_64 random(20261216);
    for (int i = 0; i < kRandomArguments / 10; ++i) {
        const long k = static_cast<long>(random() >> (2 + random() % 43)) | (1L << 19);
        mpfr_const_pi(multiple.get(), MPFR_RNDN);
        mpfr_mul_si(multiple.get(), multiple.get(), k, MPFR_RNDN);
        mpfr_div_2ui(multiple.get(), multiple.get(), 1, MPFR_RNDN);
        for (const mpfr_rnd_t direction : {MPFR_RNDD, MPFR_RNDU}) {
            const Extended r = test::ExtendedOf(multiple.get(), direction);
            if (r < kReductionLimit)
                measurement.Measure(large, i % 2 == 0 ? r : -r);
        }
    }
    rows.push_back(large);

    PrintTable(rows);
    ExpectNoWorse(rows);
}

}  // namespace
}  // namespace zahlbrett
