// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Operations.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cinttypes>
#include <cstdio>
#include <stdexcept>

#include <gtest/gtest.h>

#include "RandomOperands.h"
#include "X87Oracle.h"
#include "numeric/Pair.h"
#include "numeric/PowersOfTen.h"

namespace zahlbrett::softtest {
namespace {

// Builds the table that sets operations of the software arithmetic beside the x87's, and the tools
// that compare them. A row's two functions take the same Operands and reduce their outcome to a
// Result through Of, so one bitwise comparison serves extended values, doubles, integers and
// orderings alike. Operands come from the row's random generator or from GridValues; Mismatches
// runs both functions on them, counts the differences and reports the first few. Flags outside
// kFaults are masked off, so a difference there is no mismatch.
Result Of(soft::Float80 value, soft::Flags flags) {
    return {value.significand, value.signAndExponent, static_cast<soft::Flags>(flags & kFaults)};
}
Result Of(x87::Outcome outcome) { return Of(outcome.value, outcome.flags); }
template <typename T>
Result Of(std::pair<T, soft::Flags> outcome) {
    std::uint64_t bits;
    if constexpr (std::is_same_v<T, double>)
        bits = std::bit_cast<std::uint64_t>(outcome.first);
    else
        bits = static_cast<std::uint64_t>(outcome.first);
    return {bits, 0, static_cast<soft::Flags>(outcome.second & kFaults)};
}

template <soft::Float80 (*operation)(soft::Float80, soft::Float80, soft::Flags&)>
Result SoftBinary(const Operands& x) {
    soft::Flags flags = 0;
    // The result gets its own statement so that flags is read after the operation has written it;
    // as two arguments of one call, their order of evaluation would be unspecified.
    const soft::Float80 result = operation(x.a, x.b, flags);
    return Of(result, flags);
}

template <soft::Float80 (*operation)(soft::Float80, soft::Flags&)>
Result SoftUnary(const Operands& x) {
    soft::Flags flags = 0;
    const soft::Float80 result = operation(x.a, flags);
    return Of(result, flags);
}

template <auto operation>
Result SoftToNumber(const Operands& x) {
    soft::Flags flags = 0;
    const auto result = operation(x.a, flags);
    return Of(std::pair{result, flags});
}

template <soft::Ordering (*compare)(soft::Float80, soft::Float80, soft::Flags&)>
Result SoftCompare(const Operands& x) {
    soft::Flags flags = 0;
    const soft::Ordering ordering = compare(x.a, x.b, flags);
    return Of(std::pair{static_cast<int>(ordering), flags});
}

// A product and the error of its rounding, as TwoProduct (numeric/Pair.h)
// gives them.
struct ProductParts {
    soft::Float80 product;
    soft::Float80 error;
    soft::Flags flags;
};

// This build's TwoProduct: Dekker's steps on the x87.
ProductParts DekkerOnTheX87(const Operands& x) {
    // Clearing first keeps earlier flags out of FlagsRaised, which the braced return evaluates
    // last. The flags therefore cover the whole sequence of steps, not the product alone.
    fpu::ClearFlags();
    const zahlbrett::Pair parts =
        DekkerProduct(fpu::Pin(x87::ToExtended(x.a)), fpu::Pin(x87::ToExtended(x.b)));
    const Extended product = fpu::Pin(parts.hi);
    const Extended error = fpu::Pin(parts.lo);
    return {x87::FromExtended(product), x87::FromExtended(error), x87::FlagsRaised()};
}

// The software build's TwoProduct: the parts read off the exact product.
// Where MulWithError does not hold, it runs Dekker's steps themselves on the
// software arithmetic, whose every operation the other rows compare.
ProductParts SoftTwoProduct(const Operands& x) {
    ProductParts parts{};
    // On success flags keeps the 0 from the empty initializer, so a match also requires that
    // Dekker's steps on the x87 raised none of kFaults. Otherwise both columns of the row run the
    // same x87 code and agree.
    if (soft::MulWithError(x.a, x.b, parts.product, parts.error))
        return parts;
    return DekkerOnTheX87(x);
}

Result ProductOf(const ProductParts& parts) { return Of(parts.product, parts.flags); }
Result ErrorOf(const ProductParts& parts) { return Of(parts.error, parts.flags); }

// From here on this function's name hides the type zahlbrett::Pair, which has to be written
// qualified.
Operands Pair(Random& random) { return RandomPair(random); }
Operands One(Random& random) { return {RandomValue(random), {}}; }
// Braces evaluate left to right, so a is drawn before b and a seed gives the same operands with
// any compiler.
Operands ScalePair(Random& random) { return {RandomValue(random), RandomScale(random)}; }
Operands NearLimit(Random& random) { return {RandomNearLimit(random), {}}; }
Operands DoubleBits(Random& random) { return {{RandomDoubleBits(random), 0}, {}}; }
Operands IntegerBits(Random& random) { return {{RandomIntegerBits(random), 0}, {}}; }
// A whole number and a nonzero divisor, a power of ten half the time.
Operands WholeNumbers(Random& random) {
    const std::uint64_t n = RandomIntegerBits(random);
    // The max keeps the divisor from being 0. Twenty powers of ten, 10^0 to 10^19, fit in 64 bits,
    // hence the index range.
    const std::uint64_t d = random() % 2 ? std::max<std::uint64_t>(RandomIntegerBits(random), 1)
                                         : powers_of_ten::kWhole[random() % 20];
    return {{n, 0}, {d, 0}};
}

// Rows give the name, the arity, the software function, the x87 function and the random generator.
// Names must be unique, as OperationNamed returns the first match. The arity must be Two if either
// function reads b, or CompareOnEvery would try just a zero b.
const std::vector<Operation> kOperations = {
    {"Add", Arity::Two, SoftBinary<soft::Add>,
     [](const Operands& x) { return Of(x87::Add(x.a, x.b)); }, Pair},
    {"Sub", Arity::Two, SoftBinary<soft::Sub>,
     [](const Operands& x) { return Of(x87::Sub(x.a, x.b)); }, Pair},
    {"Mul", Arity::Two, SoftBinary<soft::Mul>,
     [](const Operands& x) { return Of(x87::Mul(x.a, x.b)); }, Pair},
    {"Div", Arity::Two, SoftBinary<soft::Div>,
     [](const Operands& x) { return Of(x87::Div(x.a, x.b)); }, Pair},
    {"TwoProduct", Arity::Two, [](const Operands& x) { return ProductOf(SoftTwoProduct(x)); },
     [](const Operands& x) { return ProductOf(DekkerOnTheX87(x)); }, Pair},
    {"TwoProductError", Arity::Two, [](const Operands& x) { return ErrorOf(SoftTwoProduct(x)); },
     [](const Operands& x) { return ErrorOf(DekkerOnTheX87(x)); }, Pair},
    {"Sqrt", Arity::One, SoftUnary<soft::Sqrt>,
     [](const Operands& x) { return Of(x87::Sqrt(x.a)); }, One},
    {"RoundToInteger", Arity::One, SoftUnary<soft::RoundToInteger>,
     [](const Operands& x) { return Of(x87::RoundToInteger(x.a)); }, NearLimit},
    {"Scale", Arity::Two, SoftBinary<soft::Scale>,
     [](const Operands& x) { return Of(x87::Scale(x.a, x.b)); }, ScalePair},
    {"Compare", Arity::Two, SoftCompare<soft::Compare>,
     [](const Operands& x) {
         const auto [ordering, flags] = x87::CompareWith<false>(x.a, x.b);
         return Of(std::pair{static_cast<int>(ordering), flags});
     },
     Pair},
    {"CompareQuiet", Arity::Two, SoftCompare<soft::CompareQuiet>,
     [](const Operands& x) {
         // The invalid flag is part of the Result, so a NaN operand must give the right ordering
         // and the right flag to match.
         const auto [ordering, flags] = x87::CompareWith<true>(x.a, x.b);
         return Of(std::pair{static_cast<int>(ordering), flags});
     },
     Pair},
    {"ToInt32", Arity::One, SoftToNumber<soft::ToInt32>,
     [](const Operands& x) { return Of(x87::ToInteger<std::int32_t>(x.a)); }, NearLimit},
    {"ToInt64", Arity::One, SoftToNumber<soft::ToInt64>,
     [](const Operands& x) { return Of(x87::ToInteger<std::int64_t>(x.a)); }, NearLimit},
    {"ToUint64", Arity::One, SoftToNumber<soft::ToUint64>,
     [](const Operands& x) { return Of(x87::ToInteger<std::uint64_t>(x.a)); }, NearLimit},
    {"ToDouble", Arity::One, SoftToNumber<soft::ToDouble>,
     [](const Operands& x) { return Of(x87::ToDouble(x.a)); }, One},
    {"FromDouble", Arity::One,
     [](const Operands& x) {
         soft::Flags flags = 0;
         const soft::Float80 result =
             soft::FromDouble(std::bit_cast<double>(x.a.significand), flags);
         return Of(result, flags);
     },
     [](const Operands& x) { return Of(x87::FromDouble(std::bit_cast<double>(x.a.significand))); },
     DoubleBits},
    {"FromInt64", Arity::One,
     [](const Operands& x) {
         // The flags are a plain 0 because a 64-bit significand holds any 64-bit integer exactly,
         // -2^63 included, so the conversion has nothing to round or report. FromUint64 below does
         // the same.
         return Of(soft::FromInt64(static_cast<std::int64_t>(x.a.significand)), 0);
     },
     [](const Operands& x) {
         return Of(x87::FromInteger(static_cast<std::int64_t>(x.a.significand)));
     },
     IntegerBits},
    // A whole number over a nonzero one (a grid's zero divisor read as 1).
    {"WholeQuotient", Arity::Two,
     [](const Operands& x) {
         soft::Flags flags = 0;
         const soft::Float80 result = soft::WholeQuotient(
             x.a.significand, std::max<std::uint64_t>(x.b.significand, 1), flags);
         return Of(result, flags);
     },
     [](const Operands& x) {
         // Both conversions to Extended are exact, so the division is the one rounding, as
         // WholeQuotient must give it: 1 over 3 yields 3ffd:aaaaaaaaaaaaaaab.
         return Of(x87::Run([&] {
             return fpu::Pin(static_cast<Extended>(x87::PinResult(x.a.significand))) /
                    fpu::Pin(static_cast<Extended>(
                        x87::PinResult(std::max<std::uint64_t>(x.b.significand, 1))));
         }));
     },
     WholeNumbers},
    {"FromUint64", Arity::One,
     [](const Operands& x) { return Of(soft::FromUint64(x.a.significand), 0); },
     [](const Operands& x) { return Of(x87::FromInteger(x.a.significand)); }, IntegerBits},
};

constexpr std::array<std::uint16_t, 11> kExponents = {
    0x0000, 0x0001, 0x3fbf, 0x3ffd, 0x3ffe, 0x3fff, 0x4000, 0x4001, 0x403e, 0x7ffe, 0x7fff};
// Below the leading bit, which every exponent but 0 sets.
constexpr std::array<std::uint64_t, 4> kSignificandTails = {0, 1, 0x7fffffffffffffff,
                                                            0x7ffffffffffffffe};

}  // namespace

std::vector<soft::Float80> GridValues() {
    std::vector<soft::Float80> values;
    for (const std::uint16_t sign : {0x0000, 0x8000})
        for (const std::uint16_t exponent : kExponents)
            for (const std::uint64_t tail : kSignificandTails) {
                // The x87 rejects a nonzero exponent without the leading bit as an invalid
                // encoding, while exponent 0 needs it clear for zero and the denormals. Tail 0
                // thus gives zero at exponent 0, 1.0 at 0x3fff and infinity at 0x7fff, where the
                // other tails give NaNs.
                const std::uint64_t leading = exponent ? std::uint64_t{1} << 63 : 0;
                values.push_back({leading | tail, static_cast<std::uint16_t>(sign | exponent)});
            }
    return values;
}

const std::vector<Operation>& Operations() { return kOperations; }

const Operation& OperationNamed(const std::string& name) {
    for (const Operation& operation : kOperations)
        if (name == operation.name)
            return operation;
    throw std::invalid_argument("no operation " + name);
}

std::string Describe(soft::Float80 x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, x.signAndExponent, x.significand);
    return text;
}

std::string Describe(const Operands& operands) {
    return Describe(operands.a) + " " + Describe(operands.b);
}

std::string Describe(const Result& result) {
    char text[32];
    std::snprintf(text, sizeof text, " flags %x", result.faults);
    // Doubles, integers and orderings have high 0 and print in the same form: the integer -1 shows
    // as 0000:ffffffffffffffff.
    return Describe(soft::Float80{result.low, result.high}) + text;
}

void Mismatches::Compare(const Operands& operands) {
    constexpr int kShown = 10;
    const Result expected = operation_.x87(operands);
    const Result actual = operation_.soft(operands);
    if (expected == actual) [[likely]]
        return;
    // The count rises for every mismatch, including those past the tenth that are not printed, so
    // Count gives the full total. ADD_FAILURE does not end the test, and the comparison goes on.
    if (++count_ <= kShown)
        ADD_FAILURE() << operation_.name << "(" << Describe(operands) << "): x87 "
                      << Describe(expected) << ", software " << Describe(actual);
}

void Mismatches::CompareOnEvery(const std::vector<soft::Float80>& values) {
    for (const soft::Float80 a : values) {
        // One call per value is enough here, since b is not read. For two operands the loop below
        // covers both orders and equal pairs: 88 grid values make 7744 comparisons.
        if (operation_.arity == Arity::One) {
            Compare({a, {}});
            continue;
        }
        for (const soft::Float80 b : values)
            Compare({a, b});
    }
}

}  // namespace zahlbrett::softtest
