// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Extended computed in software, for processors without an x87 unit: a
// class holding the ten bytes' fields, whose operators call the functions
// of soft/Float80.h. They OR their flags into a sticky status word of the
// thread, which SoftUnit.h reads and clears as the unit's. The build that
// computes with it names it Extended (Extended.h); the x87 build compiles
// it too, so that its tests hold it to long double on the unit itself.
//
// The operators are those g++ emits for long double on x86: <, <=, >, >=
// compare as fcomi (a NaN is an invalid operation), == and != as fucomi
// (only a signaling NaN is).

#include <array>
#include <bit>
#include <cfloat>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <type_traits>

#include "Format80.h"
#include "soft/Arithmetic.h"

namespace zahlbrett {

namespace soft {
// The status word the operations raise their flags in.
inline thread_local Flags statusWord = 0;

// A host long double's value as fields, by its bits alone, so that a literal
// costs the same at run time as at compile time: where the host format is
// the x87's, its own ten bytes; where it is IEEE binary128 (arm64), which
// has the same exponent bias and range, the 112-bit fraction rounded to
// nearest even at 63 bits.
constexpr Float80 FromHostLongDouble(long double x);
// Exactly, on every host (its long double holds every value of the format).
long double ToHostLongDouble(Float80 x);
}  // namespace soft

class SoftExtended {
public:
    SoftExtended() = default;
    constexpr SoftExtended(long double x) : fields_(soft::FromHostLongDouble(x)) {}
    constexpr SoftExtended(double x) : fields_{} {
        if (std::is_constant_evaluated())
            fields_ = soft::FromHostLongDouble(x);
        else
            fields_ = soft::FromDouble(x, soft::statusWord);
    }
    template <std::integral T>
    constexpr SoftExtended(T x) : fields_{} {
        if (std::is_constant_evaluated())
            fields_ = soft::FromHostLongDouble(static_cast<long double>(x));
        else if constexpr (std::is_signed_v<T>)
            fields_ = soft::FromInt64(x);
        else
            fields_ = soft::FromUint64(x);
    }

    static constexpr SoftExtended OfFields(soft::Float80 fields) {
        SoftExtended x;
        x.fields_ = fields;
        return x;
    }
    constexpr soft::Float80 Fields() const { return fields_; }

    // Toward zero, as g++'s casts: fistp into 32 bits for the narrower
    // signed types, into 64 bits for unsigned int.
    template <std::integral T>
    explicit operator T() const {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= 4)
            return static_cast<T>(soft::ToInt32(fields_, soft::statusWord));
        else if constexpr (std::is_signed_v<T> || sizeof(T) <= 4)
            return static_cast<T>(soft::ToInt64(fields_, soft::statusWord));
        else
            return static_cast<T>(soft::ToUint64(fields_, soft::statusWord));
    }
    explicit operator double() const { return soft::ToDouble(fields_, soft::statusWord); }
    // Exact, for test oracles and printing.
    explicit operator long double() const { return soft::ToHostLongDouble(fields_); }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b) {
        return OfFields(soft::Add(a.fields_, b.fields_, soft::statusWord));
    }
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) {
        return OfFields(soft::Sub(a.fields_, b.fields_, soft::statusWord));
    }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b) {
        return OfFields(soft::Mul(a.fields_, b.fields_, soft::statusWord));
    }
    friend SoftExtended operator/(SoftExtended a, SoftExtended b) {
        return OfFields(soft::Div(a.fields_, b.fields_, soft::statusWord));
    }
    // fchs: the sign alone, no flag.
    constexpr SoftExtended operator-() const {
        return OfFields({fields_.significand,
                         static_cast<std::uint16_t>(fields_.signAndExponent ^ format80::kSignBit)});
    }
    SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend bool operator<(SoftExtended a, SoftExtended b) {
        return Ordered(a, b) == soft::Ordering::Less;
    }
    friend bool operator>(SoftExtended a, SoftExtended b) {
        return Ordered(a, b) == soft::Ordering::Greater;
    }
    friend bool operator<=(SoftExtended a, SoftExtended b) {
        const soft::Ordering ordering = Ordered(a, b);
        return ordering == soft::Ordering::Less || ordering == soft::Ordering::Equal;
    }
    friend bool operator>=(SoftExtended a, SoftExtended b) {
        const soft::Ordering ordering = Ordered(a, b);
        return ordering == soft::Ordering::Greater || ordering == soft::Ordering::Equal;
    }
    friend bool operator==(SoftExtended a, SoftExtended b) {
        return soft::CompareQuiet(a.fields_, b.fields_, soft::statusWord) == soft::Ordering::Equal;
    }

private:
    static soft::Ordering Ordered(SoftExtended a, SoftExtended b) {
        return soft::Compare(a.fields_, b.fields_, soft::statusWord);
    }

    soft::Float80 fields_;
};

// The size of long double on x86-64, so a layout of values stays the same.
static_assert(sizeof(SoftExtended) == 16 && std::is_trivially_copyable_v<SoftExtended>);

namespace soft {

constexpr Float80 FromHostLongDouble(long double x) {
#if LDBL_MANT_DIG == 64
    const auto bytes = std::bit_cast<std::array<unsigned char, sizeof x>>(x);
    return format80::Decode(bytes.data());
#elif LDBL_MANT_DIG == 113
    using namespace format80;
    constexpr int kFractionBits = 112;
    constexpr int kDroppedBits = kFractionBits - 63;
    const auto bits = std::bit_cast<unsigned __int128>(x);
    const auto sign = static_cast<std::uint16_t>(bits >> 127 ? kSignBit : 0);
    int exponent = static_cast<int>(bits >> kFractionBits) & kMaxExponent;
    const unsigned __int128 fraction =
        bits & ((static_cast<unsigned __int128>(1) << kFractionBits) - 1);
    auto significand = static_cast<std::uint64_t>(fraction >> kDroppedBits);
    if (exponent == kMaxExponent) {
        if (fraction != 0)
            significand |= kQuietBit;
        return {kLeadingBit | significand, static_cast<std::uint16_t>(sign | kMaxExponent)};
    }
    if (exponent != 0)
        significand |= kLeadingBit;
    const auto rest = static_cast<std::uint64_t>(fraction) << (64 - kDroppedBits);
    if (RoundsUp(significand, rest) && ++significand == 0) {
        significand = kLeadingBit;
        ++exponent;
    }
    // A denormal that rounds up to the leading bit is the smallest normal.
    if (exponent == 0 && (significand & kLeadingBit))
        exponent = 1;
    if (exponent == kMaxExponent)
        return {kLeadingBit, static_cast<std::uint16_t>(sign | kMaxExponent)};
    return {significand, static_cast<std::uint16_t>(sign | exponent)};
#else
#error "long double is neither the x87 format nor IEEE binary128"
#endif
}

inline long double ToHostLongDouble(Float80 x) {
#if LDBL_MANT_DIG == 64
    std::array<unsigned char, sizeof(long double)> bytes{};
    format80::Encode(x, bytes.data());
    return std::bit_cast<long double>(bytes);
#else
    using namespace format80;
    int exponent = x.signAndExponent & kMaxExponent;
    // A pseudo-denormal has the smallest normals' scale.
    if (exponent == 0 && (x.significand & kLeadingBit))
        exponent = 1;
    const std::uint64_t fraction = x.significand & ~kLeadingBit;
    return std::bit_cast<long double>(static_cast<unsigned __int128>(x.signAndExponent >> 15)
                                          << 127 |
                                      static_cast<unsigned __int128>(exponent) << 112 |
                                      static_cast<unsigned __int128>(fraction) << 49);
#endif
}

}  // namespace soft

// As the stream writes a long double: for tests' and tools' messages.
std::ostream& operator<<(std::ostream& out, SoftExtended x);

inline bool SameBits(SoftExtended x, SoftExtended y) { return x.Fields() == y.Fields(); }

inline int BinaryExponent(SoftExtended x) {
    return (x.Fields().signAndExponent & format80::kMaxExponent) - format80::kBias;
}

inline std::uint64_t IntegerSignificand(SoftExtended x) { return x.Fields().significand; }

inline SoftExtended WithBinaryExponent(SoftExtended x, int exponent) {
    return SoftExtended::OfFields(
        {x.Fields().significand,
         static_cast<std::uint16_t>((exponent + format80::kBias) & format80::kMaxExponent)});
}

// a * b rounded and the error of that rounding, where the software product
// gives both exactly (soft::MulWithError); false elsewhere.
inline bool ProductWithError(SoftExtended a, SoftExtended b, SoftExtended& product,
                             SoftExtended& error) {
    soft::Float80 productFields;
    soft::Float80 errorFields;
    if (!soft::MulWithError(a.Fields(), b.Fields(), productFields, errorFields)) [[unlikely]]
        return false;
    product = SoftExtended::OfFields(productFields);
    error = SoftExtended::OfFields(errorFields);
    return true;
}

// n / d rounded once for whole numbers, d nonzero (soft::WholeQuotient).
inline SoftExtended WholeQuotient(std::uint64_t n, std::uint64_t d) {
    return SoftExtended::OfFields(soft::WholeQuotient(n, d, soft::statusWord));
}

// fabs: the sign alone, no flag.
inline SoftExtended Abs(SoftExtended x) {
    return SoftExtended::OfFields(
        {x.Fields().significand,
         static_cast<std::uint16_t>(x.Fields().signAndExponent & format80::kMaxExponent)});
}

// As g++ compiles the C library's tests for the x87: a quiet comparison
// (fucomi), of x with itself or of |x| with the largest finite value, so a
// signaling NaN is an invalid operation.
inline bool IsNaN(SoftExtended x) {
    return soft::CompareQuiet(x.Fields(), x.Fields(), soft::statusWord) ==
           soft::Ordering::Unordered;
}
inline soft::Ordering MagnitudeAgainstLargest(SoftExtended x) {
    constexpr format80::Fields kLargest{~std::uint64_t{0}, format80::kMaxExponent - 1};
    return soft::CompareQuiet(Abs(x).Fields(), kLargest, soft::statusWord);
}
inline bool IsInfinite(SoftExtended x) {
    return MagnitudeAgainstLargest(x) == soft::Ordering::Greater;
}
inline bool IsFinite(SoftExtended x) {
    const soft::Ordering ordering = MagnitudeAgainstLargest(x);
    return ordering == soft::Ordering::Less || ordering == soft::Ordering::Equal;
}
inline bool SignBit(SoftExtended x) {
    return (x.Fields().signAndExponent & format80::kSignBit) != 0;
}

}  // namespace zahlbrett

// As the x87's long double, member for member.
template <>
struct std::numeric_limits<zahlbrett::SoftExtended> {
    using Extended = zahlbrett::SoftExtended;
    static constexpr bool is_specialized = true;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr float_denorm_style has_denorm = denorm_present;
    static constexpr bool has_denorm_loss = false;
    static constexpr float_round_style round_style = round_to_nearest;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;

    static constexpr Extended min() { return Of(kLeadingBit, 1); }
    static constexpr Extended max() { return Of(~std::uint64_t{0}, kMaxExponent - 1); }
    static constexpr Extended lowest() {
        return Of(~std::uint64_t{0}, kSignBit | (kMaxExponent - 1));
    }
    static constexpr Extended epsilon() { return Of(kLeadingBit, kBias - 63); }
    static constexpr Extended round_error() { return Of(kLeadingBit, kBias - 1); }
    static constexpr Extended infinity() { return Of(kLeadingBit, kMaxExponent); }
    // Positive, unlike the default NaN the arithmetic gives.
    static constexpr Extended quiet_NaN() { return Of(kLeadingBit | kQuietBit, kMaxExponent); }
    static constexpr Extended signaling_NaN() {
        return Of(kLeadingBit | kQuietBit >> 1, kMaxExponent);
    }
    static constexpr Extended denorm_min() { return Of(1, 0); }

private:
    static constexpr std::uint64_t kLeadingBit = zahlbrett::format80::kLeadingBit;
    static constexpr std::uint64_t kQuietBit = zahlbrett::format80::kQuietBit;
    static constexpr std::uint16_t kSignBit = zahlbrett::format80::kSignBit;
    static constexpr int kMaxExponent = zahlbrett::format80::kMaxExponent;
    static constexpr int kBias = zahlbrett::format80::kBias;

    static constexpr Extended Of(std::uint64_t significand, int signAndExponent) {
        return Extended::OfFields({significand, static_cast<std::uint16_t>(signAndExponent)});
    }
};
