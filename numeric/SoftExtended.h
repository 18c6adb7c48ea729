// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Extended computed in software, for processors without an x87 unit: a
// class holding the ten bytes' fields, whose operators call the functions
// of soft/Float80.h. They OR their flags into a sticky status word of the
// thread, which SoftUnit.h reads and clears as the unit's. Included by
// Extended.h.
//
// The operators are those g++ emits for long double on x86: <, <=, >, >=
// compare as fcomi (a NaN is an invalid operation), == and != as fucomi
// (only a signaling NaN is).

#include <bit>
#include <cfloat>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <limits>
#include <type_traits>

#include "soft/Arithmetic.h"

namespace zahlbrett {

namespace soft {
// The status word the operations raise their flags in.
inline thread_local Flags statusWord = 0;

inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint16_t kExponentMask = 0x7fff;
inline constexpr int kExponentBias = 16383;
inline constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// The fields of a host long double, exactly where the host format is the
// x87's, rounded to nearest even at 64 bits where it is wider (IEEE
// binary128 on arm64). Usable at compile time, for the constants.
constexpr Float80 FieldsOf(long double x);
Float80 FieldsAtRunTime(long double x);
}  // namespace soft

class Extended {
public:
    Extended() = default;
    constexpr Extended(long double x)
        : fields_(std::is_constant_evaluated() ? soft::FieldsOf(x) : soft::FieldsAtRunTime(x)) {}
    constexpr Extended(double x) : fields_{} {
        if (std::is_constant_evaluated())
            fields_ = soft::FieldsOf(x);
        else
            fields_ = soft::FromDouble(x, soft::statusWord);
    }
    template <std::integral T>
    constexpr Extended(T x) : fields_{} {
        if (std::is_constant_evaluated())
            fields_ = soft::FieldsOf(static_cast<long double>(x));
        else if constexpr (std::is_signed_v<T>)
            fields_ = soft::FromInt64(x);
        else
            fields_ = soft::FromUint64(x);
    }

    static constexpr Extended OfFields(soft::Float80 fields) {
        Extended x;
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
    // Exact on every host (its long double holds every Extended), for test
    // oracles and printing.
    explicit operator long double() const;

    friend Extended operator+(Extended a, Extended b) {
        return OfFields(soft::Add(a.fields_, b.fields_, soft::statusWord));
    }
    friend Extended operator-(Extended a, Extended b) {
        return OfFields(soft::Sub(a.fields_, b.fields_, soft::statusWord));
    }
    friend Extended operator*(Extended a, Extended b) {
        return OfFields(soft::Mul(a.fields_, b.fields_, soft::statusWord));
    }
    friend Extended operator/(Extended a, Extended b) {
        return OfFields(soft::Div(a.fields_, b.fields_, soft::statusWord));
    }
    // fchs: the sign alone, no flag.
    constexpr Extended operator-() const {
        return OfFields({fields_.significand,
                         static_cast<std::uint16_t>(fields_.signAndExponent ^ soft::kSignBit)});
    }
    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    friend bool operator<(Extended a, Extended b) { return Ordered(a, b) == soft::Ordering::Less; }
    friend bool operator>(Extended a, Extended b) {
        return Ordered(a, b) == soft::Ordering::Greater;
    }
    friend bool operator<=(Extended a, Extended b) {
        const soft::Ordering ordering = Ordered(a, b);
        return ordering == soft::Ordering::Less || ordering == soft::Ordering::Equal;
    }
    friend bool operator>=(Extended a, Extended b) {
        const soft::Ordering ordering = Ordered(a, b);
        return ordering == soft::Ordering::Greater || ordering == soft::Ordering::Equal;
    }
    friend bool operator==(Extended a, Extended b) {
        return soft::CompareQuiet(a.fields_, b.fields_, soft::statusWord) == soft::Ordering::Equal;
    }

private:
    static soft::Ordering Ordered(Extended a, Extended b) {
        return soft::Compare(a.fields_, b.fields_, soft::statusWord);
    }

    soft::Float80 fields_;
};

// The size of long double on x86-64, so a layout of values stays the same.
static_assert(sizeof(Extended) == 16 && std::is_trivially_copyable_v<Extended>);

namespace soft {

// 2^n for 0 <= n <= 16383, exactly, at compile time.
constexpr long double PowerOfTwo(int n) {
    long double result = 1;
    for (long double square = 2;; square *= square) {
        if (n & 1)
            result *= square;
        if ((n >>= 1) == 0)
            return result;
    }
}

constexpr Float80 FieldsOf(long double x) {
    const std::uint16_t sign = __builtin_signbit(x) ? kSignBit : 0;
    if (x != x)
        return {kLeadingBit | (kLeadingBit >> 1), static_cast<std::uint16_t>(sign | kExponentMask)};
    long double m = sign ? -x : x;
    if (m == 0)
        return {0, sign};
    if (m > std::numeric_limits<long double>::max())
        return {kLeadingBit, static_cast<std::uint16_t>(sign | kExponentMask)};
    // m * 2^exponent = |x| with m in [1, 2), by steps of halving size.
    int exponent = 0;
    // The largest step twice over: a denormal of binary128 reaches 2^-16494.
    for (int step = 8192; step != 0; step /= 2) {
        while (m >= PowerOfTwo(step)) {
            m /= PowerOfTwo(step);
            exponent += step;
        }
        while (m < 1 / PowerOfTwo(step - 1)) {
            m *= PowerOfTwo(step);
            exponent -= step;
        }
    }
    int biased = exponent + kExponentBias;
    // The significand's 64 bits as the whole part; a denormal has fewer.
    long double scaled = m * PowerOfTwo(63);
    for (int shift = biased; shift < 1; ++shift)
        scaled /= 2;
    std::uint64_t significand = static_cast<std::uint64_t>(scaled);
    const long double rest = scaled - static_cast<long double>(significand);
    if (rest > 0.5L || (rest == 0.5L && (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = kLeadingBit;
            ++biased;
        }
    }
    if (biased < 1)
        biased = (significand & kLeadingBit) ? 1 : 0;
    if (biased >= kExponentMask)
        return {kLeadingBit, static_cast<std::uint16_t>(sign | kExponentMask)};
    return {significand, static_cast<std::uint16_t>(sign | biased)};
}

// Where the host format is the x87's, its bits, without the arithmetic.
inline Float80 FieldsAtRunTime(long double x) {
#if LDBL_MANT_DIG == 64
    Float80 fields;
    std::memcpy(&fields.significand, &x, sizeof fields.significand);
    std::memcpy(&fields.signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8,
                sizeof fields.signAndExponent);
    return fields;
#else
    return FieldsOf(x);
#endif
}

}  // namespace soft

inline Extended::operator long double() const {
#if LDBL_MANT_DIG == 64
    long double x = 0;
    std::memcpy(&x, &fields_.significand, sizeof fields_.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &fields_.signAndExponent, 2);
    return x;
#else
    const int biased = fields_.signAndExponent & soft::kExponentMask;
    long double magnitude;
    if (biased == soft::kExponentMask)
        magnitude = (fields_.significand << 1) != 0 ? std::numeric_limits<long double>::quiet_NaN()
                                                    : std::numeric_limits<long double>::infinity();
    else
        magnitude = __builtin_ldexpl(static_cast<long double>(fields_.significand),
                                     (biased == 0 ? 1 : biased) - soft::kExponentBias - 63);
    return (fields_.signAndExponent & soft::kSignBit) ? -magnitude : magnitude;
#endif
}

// As the stream writes a long double: for tests' and tools' messages.
std::ostream& operator<<(std::ostream& out, Extended x);

inline bool SameBits(Extended x, Extended y) {
    return x.Fields().significand == y.Fields().significand &&
           x.Fields().signAndExponent == y.Fields().signAndExponent;
}

inline int BinaryExponent(Extended x) {
    return (x.Fields().signAndExponent & soft::kExponentMask) - soft::kExponentBias;
}

inline std::uint64_t IntegerSignificand(Extended x) { return x.Fields().significand; }

inline Extended WithBinaryExponent(Extended x, int exponent) {
    return Extended::OfFields(
        {x.Fields().significand,
         static_cast<std::uint16_t>((exponent + soft::kExponentBias) & soft::kExponentMask)});
}

inline bool IsNaN(Extended x) {
    return (x.Fields().signAndExponent & soft::kExponentMask) == soft::kExponentMask &&
           (x.Fields().significand << 1) != 0;
}
inline bool IsInfinite(Extended x) {
    return (x.Fields().signAndExponent & soft::kExponentMask) == soft::kExponentMask &&
           (x.Fields().significand << 1) == 0;
}
inline bool IsFinite(Extended x) {
    return (x.Fields().signAndExponent & soft::kExponentMask) != soft::kExponentMask;
}
inline bool SignBit(Extended x) { return (x.Fields().signAndExponent & soft::kSignBit) != 0; }
// a * b rounded and the error of that rounding, where the software product
// gives both exactly (soft::MulWithError); false elsewhere.
inline bool ProductWithError(Extended a, Extended b, Extended& product, Extended& error) {
    soft::Float80 productFields;
    soft::Float80 errorFields;
    if (!soft::MulWithError(a.Fields(), b.Fields(), productFields, errorFields)) [[unlikely]]
        return false;
    product = Extended::OfFields(productFields);
    error = Extended::OfFields(errorFields);
    return true;
}

// n / d rounded once for whole numbers, d nonzero (soft::WholeQuotient).
inline Extended WholeQuotient(std::uint64_t n, std::uint64_t d) {
    return Extended::OfFields(soft::WholeQuotient(n, d, soft::statusWord));
}

// fabs: the sign alone, no flag.
inline Extended Abs(Extended x) {
    return Extended::OfFields(
        {x.Fields().significand,
         static_cast<std::uint16_t>(x.Fields().signAndExponent & soft::kExponentMask)});
}

}  // namespace zahlbrett

template <>
struct std::numeric_limits<zahlbrett::Extended> {
    using Extended = zahlbrett::Extended;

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

    static constexpr Extended min() { return Of(zahlbrett::soft::kLeadingBit, 1); }
    static constexpr Extended max() { return Of(~std::uint64_t{0}, 0x7ffe); }
    static constexpr Extended lowest() { return Of(~std::uint64_t{0}, 0xfffe); }
    static constexpr Extended epsilon() { return Of(zahlbrett::soft::kLeadingBit, 16383 - 63); }
    static constexpr Extended round_error() { return Of(zahlbrett::soft::kLeadingBit, 16382); }
    static constexpr Extended infinity() { return Of(zahlbrett::soft::kLeadingBit, 0x7fff); }
    static constexpr Extended quiet_NaN() { return Of(0xC000000000000000, 0x7fff); }
    static constexpr Extended signaling_NaN() { return Of(0xA000000000000000, 0x7fff); }
    static constexpr Extended denorm_min() { return Of(1, 0); }

private:
    static constexpr Extended Of(std::uint64_t significand, std::uint16_t signAndExponent) {
        return Extended::OfFields({significand, signAndExponent});
    }
};
