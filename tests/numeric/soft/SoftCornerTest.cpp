// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The corners of the arithmetic, one named row each with the result the x87
// gives: the row is checked against the unit itself and then against the
// software. Values are written as sign-and-exponent:significand.

#include <gtest/gtest.h>

#include <string>

#include "Operations.h"
#include "numeric/X87.h"

namespace zahlbrett::softtest {
namespace {

using soft::Float80;

// Checks the soft arithmetic on a fixed table of operands whose results are written out bit for
// bit. The test looks up each row's operation by name at run time, runs it on the x87 unit and
// then on the software, and holds both to the same expected encoding and fault flags. Small
// constexpr builders put values, integers and orderings into one Result shape, so a single test
// body serves arithmetic, casts and comparisons alike. The named constants serve as operands and
// as expected results, so a change to one of them can alter many rows at once.
constexpr soft::Flags kNone = 0;
// The result alone does not always show an invalid operation. In QuietNaNBeatsLargerSignaling the
// quiet NaN comes back unchanged, and only this flag tells that the other operand was signaling.
constexpr soft::Flags kInvalid = soft::kInvalid;
// Zero over zero raises kInvalid instead, and infinity over zero raises nothing and stays
// infinite.
constexpr soft::Flags kZeroDivide = soft::kZeroDivide;
// Judged in the format of the result: kLargest is finite here but overflows on its way to a
// double. It is joined with kInvalid in TwoProductSplitOverflows, where the split reaches infinity
// and then subtracts infinity from infinity.
constexpr soft::Flags kOverflow = soft::kOverflow;

// Takes sign and exponent first, as the values are written, while Float80 stores the significand
// first. The value is significand * 2^(exponent - 16383 - 63), with the sign in bit 15: 0x4000
// with 0xa000000000000000 is 1.25 * 2 = 2.5, and 0xc000 makes it -2.5. Exponent field 0 has the
// scale of field 1, and 0x7fff is kept for infinities and NaNs.
constexpr Float80 X(std::uint16_t signAndExponent, std::uint64_t significand) {
    return {significand, signAndExponent};
}
// A double's or an integer's bits as the operand of a conversion.
constexpr Float80 Bits(std::uint64_t bits) { return {bits, 0}; }

// Fills b for an operation with one operand. The bits are those of kZero; the separate name marks
// an operand that plays no part in the row.
constexpr Float80 kNone80{};
// The leading bit is stored, not implied as in a double, so a power of two has the significand
// 0x8000000000000000 and not 0. The last place of 1 is 2^-63, which makes a power of two with
// exponent 0x3fbf, 64 lower, exactly half a last place.
constexpr Float80 kOne = X(0x3fff, 0x8000000000000000);
// Its cast to 64 unsigned bits wraps to all ones without a fault, while its square root is
// invalid.
constexpr Float80 kMinusOne = X(0xbfff, 0x8000000000000000);
// Multiplying by it lowers the exponent and leaves a normal result exact. A denormal loses its
// last bit instead: 1 * 2^-16445 halved is a tie that goes to the even 0, and 3 halved is 1.5 and
// goes to 2. As a divisor it doubles, which takes kLargest out of range.
constexpr Float80 kHalfValue = X(0x3ffe, 0x8000000000000000);
// Also what a carry out of a full significand leaves: (2 - 2^-63) + 2^-63 needs a 65th bit, so the
// significand falls back to its leading bit and the exponent rises by one.
constexpr Float80 kTwo = X(0x4000, 0x8000000000000000);
constexpr Float80 kZero = X(0x0000, 0);
// Equal to kZero in a comparison but not in its bits, so only a check of the encoding sees the
// sign. The sign matters later on: 1 / -0 is minus infinity where 1 / +0 is plus infinity.
constexpr Float80 kMinusZero = X(0x8000, 0);
// The bits below the leading one must all be clear; with this exponent, a set bit among them makes
// a NaN, as in kSignalingNaN.
constexpr Float80 kInfinity = X(0x7fff, 0x8000000000000000);
// As the n of a scaling it takes a finite value to a zero of the same sign, leaves a zero as it
// is, and is invalid for an infinity.
constexpr Float80 kMinusInfinity = X(0xffff, 0x8000000000000000);
// (2^64 - 1) * 2^16320, so the last place is 2^16320. Adding half of that, exponent 0x7fbe, is a
// tie; the last bit is odd, so the sum rounds up, carries to 2^16384 and overflows. The next value
// below that half leaves kLargest unchanged.
constexpr Float80 kLargest = X(0x7ffe, 0xffffffffffffffff);
// 2^-16382. Exponent field 0 with the leading bit set encodes the same value; PseudoDenormalIsRead
// feeds in that form and expects this one back.
constexpr Float80 kSmallestNormal = X(0x0001, 0x8000000000000000);
// 2^-16382 - 2^-16445. Denormals share the last place of exponent 1, so adding kSmallestDenormal
// carries into the leading bit and gives kSmallestNormal without rounding.
constexpr Float80 kLargestDenormal = X(0x0000, 0x7fffffffffffffff);
// 2^-16445. Its square root lies far above the denormal range: the exponent is odd, which leaves
// sqrt(2) * 2^-8223, and 16383 - 8223 is the 0x1fe0 of the expected result.
constexpr Float80 kSmallestDenormal = X(0x0000, 0x0000000000000001);
// Negative, quiet and with no payload. The sign is part of what is checked: converted to double it
// must stay set, giving 0xfff8000000000000.
constexpr Float80 kDefaultNaN = X(0xffff, 0xc000000000000000);
// Positive and with a payload, unlike kDefaultNaN, so a row can tell a NaN that was passed through
// from one newly made.
constexpr Float80 kQuietNaN = X(0x7fff, 0xc000000000000123);
// Bit 62 is clear, which makes it signaling; the payload must then not be 0, or the bits would be
// those of infinity. Setting bit 62 gives exactly kQuietNaN. A double drops the low 11 bits of the
// significand, and 0x123 lies within them, so the converted NaN has no payload left.
constexpr Float80 kSignalingNaN = X(0x7fff, 0x8000000000000123);

// An aggregate that the rows fill by position. Neighbouring fields share a type, so swapping name
// with operation, or a with b, would still compile and change what the rows mean.
struct Corner {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    // A plain string, so the compiler cannot catch a misspelt operation; it shows only when the
    // row runs.
    const char* operation;
    // For the conversions from double and integers, and for WholeQuotient, the significand alone
    // carries the 64 source bits and the exponent field is 0.
    Float80 a;
    // The subtrahend, the divisor, or the n of a scaling where the order of operands matters.
    Float80 b;
    Result expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Corner.
// Without it a row would be printed as raw bytes, pointers included, which may differ from run to
// run.
void PrintTo(const Corner& corner, std::ostream* stream) { *stream << corner.name; }

constexpr Result Value(Float80 x, soft::Flags faults) {
    return {x.significand, x.signAndExponent, faults};
}
// Also carries the bits of a double. A 32-bit result is widened with its sign, so the indefinite
// -2^31 is written 0xffffffff80000000 and not 0x80000000.
constexpr Result Integer(std::uint64_t bits, soft::Flags faults) { return {bits, 0, faults}; }
// The enumerator's number takes the place of the significand, so an ordering is compared in the
// same way as a value.
constexpr Result Order(soft::Ordering ordering, soft::Flags faults) {
    return {static_cast<std::uint64_t>(ordering), 0, faults};
}

using enum soft::Ordering;

// Many rows stand in pairs on the two sides of a limit, so an error in rounding shows on one of
// them. TieRoundsToEvenDown adds 2^-64 to 1, half the last place 2^-63: the last bit is even and
// the sum stays 1. From 1 + 2^-63 the same addend is a tie again, but the last bit is odd, so the
// result is 1 + 2^-62. Inexact results, underflow and denormal operands leave the flags at kNone;
// rows name only invalid, division by zero and overflow.
const Corner kCorners[] = {
    // Rounding at the 64th bit.
    {"TieRoundsToEvenDown", "Add", kOne, X(0x3fbf, 0x8000000000000000), Value(kOne, kNone)},
    {"TieRoundsToEvenUp", "Add", X(0x3fff, 0x8000000000000001), X(0x3fbf, 0x8000000000000000),
     Value(X(0x3fff, 0x8000000000000002), kNone)},
    // (1 + 2^-63) + (2^-64 - 2^-128): a hair below the tie; rounding the sum
    // first to fewer extra bits would make it a tie and round up.
    // 1 + (2^-64 + 2^-127): the addend's last bit lies beyond the 128 bits
    // the sum is held in, and only its sticky bit lifts the sum above the tie.
    {"StickyBitBeyondTheSumLiftsAboveTheTie", "Add", kOne, X(0x3fbf, 0x8000000000000001),
     Value(X(0x3fff, 0x8000000000000001), kNone)},
    {"BelowTieByTwoToMinus128", "Add", X(0x3fff, 0x8000000000000001), X(0x3fbe, 0xffffffffffffffff),
     Value(X(0x3fff, 0x8000000000000001), kNone)},
    {"CarryIntoNewExponent", "Add", X(0x3fff, 0xffffffffffffffff), X(0x3fc0, 0x8000000000000000),
     Value(kTwo, kNone)},
    {"SubtractionBorrowsBelowTheLeadingBit", "Sub", kOne, X(0x3fbf, 0x8000000000000000) /* 2^-64 */,
     Value(X(0x3ffe, 0xffffffffffffffff) /* 1 - 2^-64 is exact */, kNone)},
    {"CancellationToOneUlp", "Sub", X(0x3fff, 0x8000000000000001), kOne,
     Value(X(0x3fc0, 0x8000000000000000), kNone)},
    {"ProductTieToEven", "Mul", X(0x3fff, 0x8000000000000001), X(0x3fff, 0x8000000000000001),
     Value(X(0x3fff, 0x8000000000000002), kNone)},
    // Zeros: x - x is +0, the sign of a zero sum is the AND of the signs.
    {"DifferenceOfEqualsIsPlusZero", "Sub", kMinusOne, kMinusOne, Value(kZero, kNone)},
    {"MinusZeroPlusMinusZero", "Add", kMinusZero, kMinusZero, Value(kMinusZero, kNone)},
    {"MinusZeroMinusPlusZero", "Sub", kMinusZero, kZero, Value(kMinusZero, kNone)},
    {"ZeroMinusZero", "Sub", kZero, kZero, Value(kZero, kNone)},
    {"ZeroTimesMinusOne", "Mul", kZero, kMinusOne, Value(kMinusZero, kNone)},
    // Overflow, and its edge.
    {"LargestTimesTwo", "Mul", kLargest, kTwo, Value(kInfinity, kOverflow)},
    {"LargestPlusLargest", "Add", kLargest, kLargest, Value(kInfinity, kOverflow)},
    {"LargestPlusHalfUlpTiesUpToInfinity", "Add", kLargest, X(0x7fbe, 0x8000000000000000),
     Value(kInfinity, kOverflow)},
    {"LargestPlusLessThanHalfUlp", "Add", kLargest, X(0x7fbd, 0xffffffffffffffff),
     Value(kLargest, kNone)},
    {"MinusLargestMinusLargest", "Sub", X(0xfffe, 0xffffffffffffffff), kLargest,
     Value(kMinusInfinity, kOverflow)},
    {"QuotientOverflows", "Div", kLargest, kHalfValue, Value(kInfinity, kOverflow)},
    // The denormal range: one rounding, at the denormal's last bit.
    {"SmallestDenormalTimesHalfTiesToZero", "Mul", kSmallestDenormal, kHalfValue,
     Value(kZero, kNone)},
    {"ThreeDenormalUlpsTimesHalfTiesToTwo", "Mul", X(0x0000, 3), kHalfValue,
     Value(X(0x0000, 2), kNone)},
    {"LargestDenormalPlusSmallestIsNormal", "Add", kLargestDenormal, kSmallestDenormal,
     Value(kSmallestNormal, kNone)},
    {"SmallestNormalMinusSmallestDenormal", "Sub", kSmallestNormal, kSmallestDenormal,
     Value(kLargestDenormal, kNone)},
    {"DenormalRoundsUpIntoSmallestNormal", "Mul", kSmallestNormal, X(0x3ffe, 0xffffffffffffffff),
     Value(kSmallestNormal, kNone)},
    // (2^-16382 + 2^-16445) * (1/4 + 2^-65): a tie at the denormal's last
    // bit but for the product's low bits, which only the sticky bit keeps.
    {"TinyProductAboveTheTieRoundsUp", "Mul", X(0x0001, 0x8000000000000001),
     X(0x3ffd, 0x8000000000000001), Value(X(0x0000, 0x2000000000000001), kNone)},
    {"TinyQuotient", "Div", kSmallestNormal, X(0x403e, 0x8000000000000000),
     Value(kSmallestDenormal, kNone)},
    {"PseudoDenormalIsRead", "Add", X(0x0000, 0x8000000000000000), kZero,
     Value(kSmallestNormal, kNone)},
    // A product and the error of its rounding (TwoProduct): an exact product's
    // error is +0 whatever the product's sign; rounded up, the error is
    // negative; a carry into the next exponent still leaves the error below
    // the old last place; the extremes of the exponents read off the exact
    // product; elsewhere Dekker's steps, whose split may overflow.
    {"TwoProductExactHasPlusZeroError", "TwoProductError", X(0xc000, 0xc000000000000000),
     kHalfValue, Value(kZero, kNone)},
    {"TwoProductRoundedDown", "TwoProductError", X(0x3fff, 0x8000000000000001),
     X(0x3fff, 0x8000000000000001), Value(X(0x3f81, 0x8000000000000000), kNone)},
    {"TwoProductRoundedUp", "TwoProductError", X(0x3fff, 0xffffffffffffffff),
     X(0xbfff, 0xc000000000000001), Value(X(0xbfbe, 0xfffffffffffffffc), kNone)},
    {"TwoProductTieToEven", "TwoProductError", X(0x3fff, 0x8000000000000001),
     X(0x3fff, 0xc000000000000000), Value(X(0xbfbf, 0x8000000000000000), kNone)},
    {"TwoProductCarries", "TwoProduct", X(0x3fff, 0x8000000000000001),
     X(0x3fff, 0xfffffffffffffffe), Value(kTwo, kNone)},
    {"TwoProductCarriesError", "TwoProductError", X(0x3fff, 0x8000000000000001),
     X(0x3fff, 0xfffffffffffffffe), Value(X(0xbf82, 0x8000000000000000), kNone)},
    {"TwoProductLowestExponents", "TwoProductError", X(0x3fff - 8000, 0xffffffffffffffff),
     X(0x3fff - 8000, 0xaaaaaaaaaaaaaaab), Value(X(0x013f, 0xaaaaaaaaaaaaaaaa), kNone)},
    {"TwoProductHighestExponents", "TwoProductError", X(0x3fff + 8000, 0xffffffffffffffff),
     X(0xbfff + 8000, 0xaaaaaaaaaaaaaaab), Value(X(0xfe3f, 0xaaaaaaaaaaaaaaaa), kNone)},
    {"TwoProductSplitOverflows", "TwoProductError", kLargest, kHalfValue,
     Value(kDefaultNaN, kInvalid | kOverflow)},
    {"TwoProductOfADenormal", "TwoProductError", kLargestDenormal, X(0x3fff, 0xc000000000000001),
     Value(kZero, kNone)},
    // Square roots.
    {"SqrtOfTwoTo64Minus1", "Sqrt", X(0x403e, 0xffffffffffffffff), kNone80,
     Value(X(0x401e, 0xffffffffffffffff), kNone)},
    {"SqrtOfSmallestDenormal", "Sqrt", kSmallestDenormal, kNone80,
     Value(X(0x1fe0, 0xb504f333f9de6484), kNone)},
    {"SqrtOfMinusZero", "Sqrt", kMinusZero, kNone80, Value(kMinusZero, kNone)},
    {"SqrtOfMinusOne", "Sqrt", kMinusOne, kNone80, Value(kDefaultNaN, kInvalid)},
    {"SqrtOfMinusDenormal", "Sqrt", X(0x8000, 1), kNone80, Value(kDefaultNaN, kInvalid)},
    {"SqrtOfMinusInfinity", "Sqrt", kMinusInfinity, kNone80, Value(kDefaultNaN, kInvalid)},
    {"SqrtOfInfinity", "Sqrt", kInfinity, kNone80, Value(kInfinity, kNone)},
    // Invalid operations give the real indefinite.
    {"ZeroTimesInfinity", "Mul", kZero, kInfinity, Value(kDefaultNaN, kInvalid)},
    {"InfinityMinusInfinity", "Sub", kInfinity, kInfinity, Value(kDefaultNaN, kInvalid)},
    {"InfinityPlusMinusInfinity", "Add", kInfinity, kMinusInfinity, Value(kDefaultNaN, kInvalid)},
    {"InfinityPlusInfinity", "Add", kInfinity, kInfinity, Value(kInfinity, kNone)},
    {"ZeroOverZero", "Div", kMinusZero, kZero, Value(kDefaultNaN, kInvalid)},
    {"InfinityOverInfinity", "Div", kInfinity, kMinusInfinity, Value(kDefaultNaN, kInvalid)},
    // Division by zero: only a finite nonzero dividend raises it.
    {"OneOverZero", "Div", kOne, kZero, Value(kInfinity, kZeroDivide)},
    {"OneOverMinusZero", "Div", kOne, kMinusZero, Value(kMinusInfinity, kZeroDivide)},
    {"DenormalOverZero", "Div", kSmallestDenormal, kZero, Value(kInfinity, kZeroDivide)},
    {"InfinityOverZero", "Div", kInfinity, kZero, Value(kInfinity, kNone)},
    {"OneOverInfinity", "Div", kMinusOne, kInfinity, Value(kMinusZero, kNone)},
    // NaNs: see numeric/soft/NaN.cpp for the rules.
    {"SignalingNaNIsQuietedAndInvalid", "Add", kSignalingNaN, kOne,
     Value(X(0x7fff, 0xc000000000000123), kInvalid)},
    {"QuietNaNPassesSilently", "Mul", kOne, kQuietNaN, Value(kQuietNaN, kNone)},
    {"QuietNaNBeatsLargerSignaling", "Add", X(0x7fff, 0xbfffffffffffffff), kQuietNaN,
     Value(kQuietNaN, kInvalid)},
    {"LargerSignificandWins", "Sub", X(0x7fff, 0xc000000000000001), X(0xffff, 0xc000000000000002),
     Value(X(0xffff, 0xc000000000000002), kNone)},
    {"EqualSignificandsGiveThePositive", "Div", X(0xffff, 0xc000000000000001),
     X(0x7fff, 0xc000000000000001), Value(X(0x7fff, 0xc000000000000001), kNone)},
    {"NaNTimesZero", "Mul", kQuietNaN, kZero, Value(kQuietNaN, kNone)},
    // Comparisons: fcomi rejects every NaN, fucomi only a signaling one.
    {"MinusZeroEqualsZero", "Compare", kMinusZero, kZero, Order(Equal, kNone)},
    {"PseudoDenormalEqualsSmallestNormal", "Compare", X(0x0000, 0x8000000000000000),
     kSmallestNormal, Order(Equal, kNone)},
    {"DenormalBelowSmallestNormal", "Compare", kLargestDenormal, kSmallestNormal,
     Order(Less, kNone)},
    {"MinusInfinityBelowMinusLargest", "Compare", kMinusInfinity, X(0xfffe, 0xffffffffffffffff),
     Order(Less, kNone)},
    {"QuietNaNCompareIsInvalid", "Compare", kQuietNaN, kOne, Order(Unordered, kInvalid)},
    {"QuietNaNQuietCompare", "CompareQuiet", kOne, kQuietNaN, Order(Unordered, kNone)},
    {"SignalingNaNQuietCompareIsInvalid", "CompareQuiet", kSignalingNaN, kOne,
     Order(Unordered, kInvalid)},
    // frndint: to nearest, ties to even, the sign kept.
    {"HalfRoundsToZero", "RoundToInteger", kHalfValue, kNone80, Value(kZero, kNone)},
    {"MinusQuarterRoundsToMinusZero", "RoundToInteger", X(0xbffd, 0x8000000000000000), kNone80,
     Value(kMinusZero, kNone)},
    {"OneAndAHalfRoundsToTwo", "RoundToInteger", X(0x3fff, 0xc000000000000000), kNone80,
     Value(kTwo, kNone)},
    {"TwoAndAHalfRoundsToTwo", "RoundToInteger", X(0x4000, 0xa000000000000000), kNone80,
     Value(kTwo, kNone)},
    {"TwoTo63MinusHalfRoundsUp", "RoundToInteger", X(0x403d, 0xffffffffffffffff), kNone80,
     Value(X(0x403e, 0x8000000000000000), kNone)},
    {"RoundDenormal", "RoundToInteger", kLargestDenormal, kNone80, Value(kZero, kNone)},
    // fscale: n truncated toward zero; infinite n by the table.
    {"ScaleByTwoPointNine", "Scale", kOne, X(0x4000, 0xb99999999999999a),
     Value(X(0x4001, 0x8000000000000000), kNone)},
    {"ScaleByMinusTwoPointNine", "Scale", kOne, X(0xc000, 0xb99999999999999a),
     Value(X(0x3ffd, 0x8000000000000000), kNone)},
    {"ScaleByAFraction", "Scale", kLargestDenormal, X(0xbffe, 0xffffffffffffffff),
     Value(kLargestDenormal, kNone)},
    {"ScaleToOverflow", "Scale", kOne, X(0x400d, 0x8000000000000000) /* 16384 */,
     Value(kInfinity, kOverflow)},
    {"ScaleByHugeN", "Scale", kMinusOne, X(0x7ffe, 0x8000000000000000),
     Value(kMinusInfinity, kOverflow)},
    {"ScaleToHalfTheSmallestDenormalTiesToZero", "Scale", kOne,
     X(0xc00d, 0x807c000000000000) /* -16446 */, Value(kZero, kNone)},
    {"ScaleByMinusHugeN", "Scale", kLargest, X(0xfffe, 0x8000000000000000), Value(kZero, kNone)},
    {"ScaleDenormalUp", "Scale", kSmallestDenormal, X(0x4005, 0xfc00000000000000) /* 126 */,
     Value(X(0x3fff - 16445 + 126, 0x8000000000000000), kNone)},
    {"ScaleOneByInfinity", "Scale", kOne, kInfinity, Value(kInfinity, kNone)},
    {"ScaleOneByMinusInfinity", "Scale", kMinusOne, kMinusInfinity, Value(kMinusZero, kNone)},
    {"ScaleZeroByInfinity", "Scale", kZero, kInfinity, Value(kDefaultNaN, kInvalid)},
    {"ScaleInfinityByMinusInfinity", "Scale", kInfinity, kMinusInfinity,
     Value(kDefaultNaN, kInvalid)},
    {"ScaleZeroByMinusInfinity", "Scale", kMinusZero, kMinusInfinity, Value(kMinusZero, kNone)},
    {"ScaleInfinityByMinusOne", "Scale", kMinusInfinity, kMinusOne, Value(kMinusInfinity, kNone)},
    {"ScaleNaNByInfinity", "Scale", kQuietNaN, kInfinity, Value(kQuietNaN, kNone)},
    // The casts: truncation, and the indefinite out of range.
    {"Int32Largest", "ToInt32", X(0x401d, 0xfffffffff0000000) /* 2^31 - 0.5 */, kNone80,
     Integer(0x7fffffff, kNone)},
    {"Int32TwoTo31", "ToInt32", X(0x401e, 0x8000000000000000), kNone80,
     Integer(0xffffffff80000000, kInvalid)},
    {"Int32MinusTwoTo31MinusAHalf", "ToInt32", X(0xc01e, 0x8000000080000000), kNone80,
     Integer(0xffffffff80000000, kNone)},
    {"Int32MinusTwoTo31MinusOne", "ToInt32", X(0xc01e, 0x8000000100000000), kNone80,
     Integer(0xffffffff80000000, kInvalid)},
    {"Int32NaN", "ToInt32", kQuietNaN, kNone80, Integer(0xffffffff80000000, kInvalid)},
    {"Int64TwoTo63", "ToInt64", X(0x403e, 0x8000000000000000), kNone80,
     Integer(0x8000000000000000, kInvalid)},
    {"Int64MinusTwoTo63", "ToInt64", X(0xc03e, 0x8000000000000000), kNone80,
     Integer(0x8000000000000000, kNone)},
    {"Int64MinusAlmostOne", "ToInt64", X(0xbffe, 0xffffffffffffffff), kNone80, Integer(0, kNone)},
    {"Uint64TwoTo63", "ToUint64", X(0x403e, 0x8000000000000000), kNone80,
     Integer(0x8000000000000000, kNone)},
    {"Uint64Largest", "ToUint64", X(0x403e, 0xffffffffffffffff), kNone80,
     Integer(0xffffffffffffffff, kNone)},
    {"Uint64TwoTo64IsZero", "ToUint64", X(0x403f, 0x8000000000000000), kNone80,
     Integer(0, kInvalid)},
    {"Uint64InfinityIsZero", "ToUint64", kInfinity, kNone80, Integer(0, kInvalid)},
    {"Uint64MinusOneWraps", "ToUint64", kMinusOne, kNone80, Integer(0xffffffffffffffff, kNone)},
    {"Uint64MinusTwoTo63", "ToUint64", X(0xc03e, 0x8000000000000000), kNone80,
     Integer(0x8000000000000000, kNone)},
    {"Uint64MinusInfinity", "ToUint64", kMinusInfinity, kNone80,
     Integer(0x8000000000000000, kInvalid)},
    {"Uint64NaN", "ToUint64", kQuietNaN, kNone80, Integer(0x8000000000000000, kInvalid)},
    {"Uint64FromTwoTo64Minus1", "FromUint64", Bits(0xffffffffffffffff), kNone80,
     Value(X(0x403e, 0xffffffffffffffff), kNone)},
    {"WholeQuotientOfZero", "WholeQuotient", Bits(0), Bits(7), Value(kZero, kNone)},
    {"WholeQuotientOfTheLargest", "WholeQuotient", Bits(0xffffffffffffffff),
     Bits(10000000000000000000u), Value(X(0x3fff, 0xec1e4a7db69561a4), kNone)},
    {"Int64FromSmallest", "FromInt64", Bits(0x8000000000000000), kNone80,
     Value(X(0xc03e, 0x8000000000000000), kNone)},
    // To and from double.
    {"DoubleTieToEven", "ToDouble", X(0x3fff, 0x8000000000000400) /* 1 + 2^-53 */, kNone80,
     Integer(0x3ff0000000000000, kNone)},
    {"DoubleLargestPlusHalfUlpOverflows", "ToDouble", X(0x43fe, 0xfffffffffffffc00), kNone80,
     Integer(0x7ff0000000000000, kOverflow)},
    {"DoubleOverflow", "ToDouble", kLargest, kNone80, Integer(0x7ff0000000000000, kOverflow)},
    {"DoubleDenormalTie", "ToDouble", X(0x3bcc, 0xc000000000000000) /* 1.5 * 2^-1075 */, kNone80,
     Integer(0x0000000000000001, kNone)},
    {"DoubleUnderflowsToZero", "ToDouble", kSmallestNormal, kNone80, Integer(0, kNone)},
    {"DoubleSignalingNaN", "ToDouble", kSignalingNaN, kNone80,
     Integer(0x7ff8000000000000, kInvalid)},
    {"DoubleDefaultNaN", "ToDouble", kDefaultNaN, kNone80, Integer(0xfff8000000000000, kNone)},
    {"FromDoubleSignalingNaN", "FromDouble", Bits(0x7ff0000000000001), kNone80,
     Value(X(0x7fff, 0xc000000000000800), kInvalid)},
    {"FromDoubleDenormal", "FromDouble", Bits(0x0000000000000001), kNone80,
     Value(X(0x3bcd, 0x8000000000000000), kNone)},
    {"FromDoubleMinusZero", "FromDouble", Bits(0x8000000000000000), kNone80,
     Value(kMinusZero, kNone)},
};

class SoftCorner : public ::testing::TestWithParam<Corner> {
protected:
    // Runs before every row, so that no row depends on the state of the unit that an earlier test
    // left behind.
    void SetUp() override { fpu::ResetEnvironment(); }
};

// Runs once for each row. Both sides are compared through Describe and not as numbers, since a NaN
// never equals itself and -0 equals +0.
TEST_P(SoftCorner, AsTheX87) {
    const Corner& corner = GetParam();
    const Operation& operation = OperationNamed(corner.operation);
    const Operands operands{corner.a, corner.b};
    // The unit is the authority for the table, so a failure here means that the expected result
    // was written down wrongly. EXPECT and not ASSERT lets the software check below run as well,
    // which shows whether both disagree with the row or only one.
    EXPECT_EQ(Describe(operation.x87(operands)), Describe(corner.expected)) << "the row is wrong";
    EXPECT_EQ(Describe(operation.soft(operands)), Describe(corner.expected));
}

// The generator turns the row's name into the last part of the test's name, as in
// Corners/SoftCorner.AsTheX87/OneOverZero, so a single corner can be picked with a filter. Without
// it the rows would be numbered, and inserting one would renumber those after it.
INSTANTIATE_TEST_SUITE_P(Corners, SoftCorner, ::testing::ValuesIn(kCorners),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zahlbrett::softtest
