// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The software value class against long double on the x87 unit: each
// operator, comparison, cast and conversion, on every value (pair) of the
// grid and a few more, must give the same bits and the same fault flags; and
// numeric_limits the same members. Where the software class is Extended,
// the rest of the program may then use it as it uses long double here.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "Operations.h"
#include "X87Oracle.h"
#include "numeric/SoftExtended.h"

namespace zahlbrett::softtest {
namespace {

// Evaluates one generic lambda per operation with SoftExtended and with long double, and compares
// the bits and fault flags. OnSoft and OnX87 each clear the flags, evaluate and only then read the
// flags, and ResultOf brings every result type into one Result. Of packs the two runs into an
// Operation, which the parameterized test applies to all values; a separate test compares
// numeric_limits. The assertion here stops the build if SoftExtended does not meet
// ExtendedInterface.
static_assert(ExtendedInterface<SoftExtended>);

// Only the flags in kFaults are kept, on both sides alike, so a difference in other status bits is
// no mismatch.
Result ResultOf(SoftExtended x, soft::Flags flags) {
    return {x.Fields().significand, x.Fields().signAndExponent,
            static_cast<soft::Flags>(flags & kFaults)};
}
// Moves the bits over through the fields, not by a conversion under test, and ends in the overload
// above.
Result ResultOf(long double x, soft::Flags flags) {
    return ResultOf(SoftExtended::OfFields(x87::FromExtended(x)), flags);
}
// Takes integers, bool and double. A long double also satisfies the constraint, but the plain
// overload above is preferred for an exact match.
template <typename T>
requires std::is_arithmetic_v<T> Result ResultOf(T x, soft::Flags flags) {
    std::uint64_t bits;
    // A double is taken bit by bit, so that -0 and NaN payloads count. Integers are widened by
    // value: the int -2^31 becomes 0xffffffff80000000, and a bool becomes 0 or 1.
    if constexpr (std::is_same_v<T, double>)
        bits = std::bit_cast<std::uint64_t>(x);
    else
        bits = static_cast<std::uint64_t>(x);
    return {bits, 0, static_cast<soft::Flags>(flags & kFaults)};
}

// A result of the unit, made before the status word is read.
long double Pinned(long double x) { return fpu::Pin(x); }
// The memory operand forces x to be stored as a double here. That store is where an 80-bit
// register is rounded to 53 bits and may overflow, so without it the flags could be read too
// early.
double Pinned(double x) {
    asm volatile("" : "+m"(x));
    return x;
}
// Serves the integer and bool results; the overloads above win for the two floating types.
template <typename T>
T Pinned(T x) {
    return x87::PinResult(x);
}

// One operation written once for both types; b is ignored by Arity::One.
template <typename Body>
Result OnSoft(const Operands& x) {
    // The flags accumulate, so without this reset a fault of an earlier operation would be charged
    // to this one.
    soft::statusWord = 0;
    const auto result = Body{}(SoftExtended::OfFields(x.a), SoftExtended::OfFields(x.b));
    return ResultOf(result, soft::statusWord);
}

template <typename Body>
Result OnX87(const Operands& x) {
    // Must come before the operands are pinned and the body runs, or their flags would be lost.
    fpu::ClearFlags();
    // Pinning the operands hides their values from the compiler, which could otherwise compute the
    // result at compile time and raise no flags. Pinning the result completes the operation before
    // FlagsRaised is called.
    const auto result =
        Pinned(Body{}(fpu::Pin(x87::ToExtended(x.a)), fpu::Pin(x87::ToExtended(x.b))));
    return ResultOf(result, x87::FlagsRaised());
}

// Body is a type, so OnSoft and OnX87 can be named as plain function pointers; a lambda without
// captures can be default-constructed there.
template <typename Body>
Operation Of(const char* name, Arity arity) {
    return {name, arity, OnSoft<Body>, OnX87<Body>, nullptr};
}

// A value's significand as the bits of the double or integer converted.
template <typename From>
auto Converted = [](auto a, auto) {
    // The grid's significands double as source bits: 0xc000000000000000 is -2.0 as a double and
    // -2^62 as a 64-bit signed integer. A cast to int keeps the low 32 bits, so 0x8000000080000000
    // gives -2^31.
    const std::uint64_t bits = IntegerSignificand(a);
    if constexpr (std::is_same_v<From, double>)
        return decltype(a)(std::bit_cast<double>(bits));
    else
        return decltype(a)(static_cast<From>(bits));
};

// The lambdas take their operands by value, so the compound assignments change a copy and return
// it. Helpers such as Abs need an overload for long double declared above, since
// argument-dependent lookup finds nothing for a built-in type.
const std::vector<Operation> kClassOperations = {
    Of<decltype([](auto a, auto b) { return a + b; })>("Plus", Arity::Two),
    Of<decltype([](auto a, auto b) { return a - b; })>("Minus", Arity::Two),
    Of<decltype([](auto a, auto b) { return a * b; })>("Times", Arity::Two),
    Of<decltype([](auto a, auto b) { return a / b; })>("Over", Arity::Two),
    Of<decltype([](auto a, auto b) { return a += b; })>("PlusAssign", Arity::Two),
    Of<decltype([](auto a, auto b) { return a -= b; })>("MinusAssign", Arity::Two),
    Of<decltype([](auto a, auto b) { return a *= b; })>("TimesAssign", Arity::Two),
    Of<decltype([](auto a, auto b) { return a /= b; })>("OverAssign", Arity::Two),
    Of<decltype([](auto a, auto b) { return a < b; })>("Less", Arity::Two),
    Of<decltype([](auto a, auto b) { return a <= b; })>("LessOrEqual", Arity::Two),
    Of<decltype([](auto a, auto b) { return a > b; })>("Greater", Arity::Two),
    Of<decltype([](auto a, auto b) { return a >= b; })>("GreaterOrEqual", Arity::Two),
    Of<decltype([](auto a, auto b) { return a == b; })>("Equal", Arity::Two),
    Of<decltype([](auto a, auto b) { return a != b; })>("NotEqual", Arity::Two),
    Of<decltype([](auto a, auto) { return -a; })>("Negate", Arity::One),
    Of<decltype([](auto a, auto) { return static_cast<int>(a); })>("ToInt", Arity::One),
    Of<decltype([](auto a, auto) { return static_cast<unsigned>(a); })>("ToUnsigned", Arity::One),
    Of<decltype([](auto a, auto) { return static_cast<std::int64_t>(a); })>("ToInt64", Arity::One),
    Of<decltype([](auto a, auto) { return static_cast<std::uint64_t>(a); })>("ToUint64",
                                                                             Arity::One),
    Of<decltype([](auto a, auto) { return static_cast<double>(a); })>("ToDouble", Arity::One),
    Of<decltype([](auto a, auto) { return static_cast<long double>(a); })>("ToLongDouble",
                                                                           Arity::One),
    Of<decltype(Converted<double>)>("FromDouble", Arity::One),
    Of<decltype(Converted<int>)>("FromInt", Arity::One),
    Of<decltype(Converted<std::int64_t>)>("FromInt64", Arity::One),
    Of<decltype(Converted<std::uint64_t>)>("FromUint64", Arity::One),
    Of<decltype([](auto a, auto) { return Abs(a); })>("Abs", Arity::One),
    Of<decltype([](auto a, auto) { return IsNaN(a); })>("IsNaN", Arity::One),
    Of<decltype([](auto a, auto) { return IsInfinite(a); })>("IsInfinite", Arity::One),
    Of<decltype([](auto a, auto) { return IsFinite(a); })>("IsFinite", Arity::One),
    Of<decltype([](auto a, auto) { return SignBit(a); })>("SignBit", Arity::One),
    Of<decltype([](auto a, auto b) { return SameBits(a, b); })>("SameBits", Arity::Two),
};

// The grid, and values where the casts to integers change their answer.
std::vector<soft::Float80> Values() {
    std::vector<soft::Float80> values = GridValues();
    // Each entry is significand first, then sign and exponent. 3e9 fits unsigned but not int,
    // -2^31 - 0.5 truncates to an int that still fits, and 1.5 * 2^64 is beyond both 64-bit types.
    values.insert(values.end(), {
                                    {0x8000000000000000, 0x401e},  // 2^31
                                    {0x8000000080000000, 0xc01e},  // -2^31 - 0.5
                                    {0xb2d05e0000000000, 0x401e},  // 3e9
                                    {0xcccccccccccccccd, 0x3ffb},  // 0.1
                                    {0x8000000000000000, 0xc03e},  // -2^63
                                    {0xc000000000000000, 0x403f},  // 1.5 * 2^64
                                });
    return values;
}

class SoftExtendedClass : public ::testing::TestWithParam<Operation> {
protected:
    // Gives every operation the same starting state of the unit, whichever test ran before.
    void SetUp() override { fpu::ResetEnvironment(); }
};

TEST_P(SoftExtendedClass, AsLongDoubleOnTheX87) {
    const Operation& operation = GetParam();
    Mismatches mismatches(operation);
    mismatches.CompareOnEvery(Values());
    // One check on the total, so a broken operator fails once and not once for each pair of
    // values.
    EXPECT_EQ(mismatches.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Operators, SoftExtendedClass, ::testing::ValuesIn(kClassOperations),
                         [](const auto& info) { return std::string(info.param.name); });

// The constants are compared as numbers, the functions by their encodings.
TEST(SoftExtendedLimits, AsLongDouble) {
    using Soft = std::numeric_limits<SoftExtended>;
    using X87 = std::numeric_limits<long double>;
    EXPECT_EQ(Soft::is_specialized, X87::is_specialized);
    EXPECT_EQ(Soft::digits, X87::digits);
    EXPECT_EQ(Soft::digits10, X87::digits10);
    // With 64 digits, digits10 is 18 and max_digits10 is 21, the count that brings a value back
    // unchanged from decimal.
    EXPECT_EQ(Soft::max_digits10, X87::max_digits10);
    EXPECT_EQ(Soft::is_signed, X87::is_signed);
    EXPECT_EQ(Soft::is_integer, X87::is_integer);
    EXPECT_EQ(Soft::is_exact, X87::is_exact);
    EXPECT_EQ(Soft::radix, X87::radix);
    // Counts from a significand below 1, so it is -16381 although the smallest normal value is
    // 2^-16382.
    EXPECT_EQ(Soft::min_exponent, X87::min_exponent);
    EXPECT_EQ(Soft::min_exponent10, X87::min_exponent10);
    EXPECT_EQ(Soft::max_exponent, X87::max_exponent);
    EXPECT_EQ(Soft::max_exponent10, X87::max_exponent10);
    EXPECT_EQ(Soft::has_infinity, X87::has_infinity);
    EXPECT_EQ(Soft::has_quiet_NaN, X87::has_quiet_NaN);
    EXPECT_EQ(Soft::has_signaling_NaN, X87::has_signaling_NaN);
    EXPECT_EQ(Soft::has_denorm, X87::has_denorm);
    EXPECT_EQ(Soft::has_denorm_loss, X87::has_denorm_loss);
    EXPECT_EQ(Soft::round_style, X87::round_style);
    EXPECT_EQ(Soft::is_iec559, X87::is_iec559);
    EXPECT_EQ(Soft::is_bounded, X87::is_bounded);
    EXPECT_EQ(Soft::is_modulo, X87::is_modulo);
    EXPECT_EQ(Soft::traps, X87::traps);
    EXPECT_EQ(Soft::tinyness_before, X87::tinyness_before);
    // Both lambdas end in the same text form, so the NaNs below can be compared at all, sign and
    // payload included.
    const auto bits = [](long double x) { return Describe(x87::FromExtended(x)); };
    const auto softBits = [](SoftExtended x) { return Describe(x.Fields()); };
    // The smallest positive normal value, not the most negative one; that is lowest().
    EXPECT_EQ(softBits(Soft::min()), bits(X87::min()));
    EXPECT_EQ(softBits(Soft::max()), bits(X87::max()));
    EXPECT_EQ(softBits(Soft::lowest()), bits(X87::lowest()));
    EXPECT_EQ(softBits(Soft::epsilon()), bits(X87::epsilon()));
    EXPECT_EQ(softBits(Soft::round_error()), bits(X87::round_error()));
    EXPECT_EQ(softBits(Soft::infinity()), bits(X87::infinity()));
    EXPECT_EQ(softBits(Soft::quiet_NaN()), bits(X87::quiet_NaN()));
    EXPECT_EQ(softBits(Soft::signaling_NaN()), bits(X87::signaling_NaN()));
    EXPECT_EQ(softBits(Soft::denorm_min()), bits(X87::denorm_min()));
}

}  // namespace
}  // namespace zahlbrett::softtest
