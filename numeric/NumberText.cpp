// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "Fpu.h"
#include "LibraryMath.h"
#include "NumberChars.h"
#include "PowersOfTen.h"

namespace zahlbrett {

namespace {

constexpr std::size_t npos = std::string_view::npos;

using powers_of_ten::P1;
using powers_of_ten::P32;
using powers_of_ten::P512;

constexpr int kScaleLimit = 5120;

// Scale without the overflow test, for callers that test once for a group
// or cannot overflow.
Extended ScaleUnchecked(Extended m, int k) {
    if (k == 0)
        return m;
    if (k >= kScaleLimit)
        return std::numeric_limits<Extended>::infinity();
    if (k <= -kScaleLimit)
        return 0;
    const bool divide = k < 0;
    const unsigned n = divide ? -k : k;
    const auto step = [divide](Extended value, Extended power) {
        return divide ? fpu::Div(value, power) : fpu::Mul(value, power);
    };
    m = step(m, P1[n % 32]);
    if (const unsigned j = (n / 32) % 16; j != 0)
        m = step(m, P32[j]);
    if (const unsigned j = n / 512; j != 0)
        m = step(m, P512[j]);
    return m;
}

// The mantissa digits as one whole number, each step m := m * 10 + d rounded
// to Extended. While the exact value stays below 2^64 every such step is
// exact, so a 64-bit integer gives the same value faster.
class DigitAccumulator {
public:
    void Add(unsigned digit) {
        if (!wide_) {
            if (whole_ <= kExactLimit) {
                whole_ = whole_ * 10 + digit;
                return;
            }
            wide_ = true;
            value_ = static_cast<Extended>(whole_);
        }
        // Beyond 2^64 the product and the sum round; an overflow leaves
        // infinity, which stays infinite without a further flag.
        value_ = fpu::Add(fpu::Mul(value_, 10), digit);
    }

    Extended Value() const { return wide_ ? value_ : static_cast<Extended>(whole_); }

    // Whether the value went through rounded (and possibly overflowing) steps.
    bool Wide() const { return wide_; }

private:
    static constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;
    std::uint64_t whole_ = 0;
    bool wide_ = false;
    Extended value_ = 0;
};

// Reads the exponent digits from `pos` (just behind "E"). Returns where the
// text stops fitting the syntax from there on, or npos when it fits to its
// end. The magnitude saturates at kLargestInteger, so a huge exponent still
// reads as infinity or zero.
std::size_t ReadExponent(std::string_view text, std::size_t pos, std::int64_t& exponent) {
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    if (pos == text.size() || !IsDigit(text[pos]))
        return pos;
    std::int64_t magnitude = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos)
        magnitude = std::min(magnitude * 10 + (text[pos] - '0'), std::int64_t{kLargestInteger});
    if (pos != text.size())
        return pos;
    exponent = negative ? -magnitude : magnitude;
    return std::string_view::npos;
}

}  // namespace

Extended Scale(Extended m, int k) {
    const Extended result = ScaleUnchecked(m, k);
    fpu::ThrowIfFaulted();
    return result;
}

Extended ReadNumber(std::string_view text) { return ReadNumberText(text).value; }

NumberReading ReadNumberText(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    // Blanks after the number count as little as those before it.
    while (text.size() > pos && text.back() == ' ')
        text.remove_suffix(1);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    const std::size_t mantissaStart = pos;

    DigitAccumulator mantissa;
    bool point = false;
    std::int64_t fractionDigits = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            mantissa.Add(c - '0');
            fractionDigits += point;
        } else if (IsDecimalPoint(c) && !point) {
            point = true;
        } else {
            break;
        }
    }

    std::int64_t exponent = 0;
    std::size_t malformedAt = pos == text.size() && pos > mantissaStart ? npos : pos;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e'))
        malformedAt = ReadExponent(text, pos + 1, exponent);
    const bool wellFormed = malformedAt == npos;

    // A malformed text is worth its mantissa digits as one whole number; the
    // sign, the point and any exponent are dropped.
    Extended value = mantissa.Value();
    std::int64_t scale = 0;
    if (wellFormed) {
        scale = std::clamp<std::int64_t>(exponent - fractionDigits, -kScaleLimit, kScaleLimit);
        value = ScaleUnchecked(value, static_cast<int>(scale));
    }
    // One test covers the digit accumulation and the scaling: both can only
    // overflow, and an infinity stays infinite without a further flag. A
    // mantissa that stayed exact, divided by powers of ten, cannot overflow:
    // the usual number needs no test.
    if (mantissa.Wide() || scale > 0)
        fpu::ThrowIfFaulted();
    if (!wellFormed)
        return {value, malformedAt};
    return {negative ? -value : value, std::nullopt};
}

namespace {

// 18 significant decimal digits of |x| and its decimal exponent E, such
// that |x| is about 0.d1...d18 * 10^E.
struct Digits18 {
    std::uint64_t digits;
    int exponent;
};

Digits18 EighteenDigits(Extended magnitude) {
    constexpr Extended kTen17 = 1e17L;
    constexpr Extended kTen18 = 1e18L;
    // floor(e * log10(2)) + 1, with log10(2) as 19728 / 65536.
    int exponent = ((BinaryExponent(magnitude) * 19728) >> 16) + 1;
    Extended v = libm::Rint(ScaleUnchecked(magnitude, 18 - exponent));
    if (v >= kTen18) {
        v = libm::Rint(fpu::Div(v, 10));
        ++exponent;
    }
    if (v < kTen17) {
        --exponent;
        v = libm::Rint(ScaleUnchecked(magnitude, 18 - exponent));
    }
    return {static_cast<std::uint64_t>(v), exponent};
}

// Writes the decimal digits of `value` (no leading zeros) and returns the count.
std::size_t WriteDigits(std::uint64_t value, char* out) {
    char reversed[20];
    std::size_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = reversed[count - 1 - i];
    return count;
}

}  // namespace

std::size_t FormatNumber(Extended x, char decimalMark, char* out) {
    char* p = out;
    const bool negative = SignBit(x);
    if (IsInfinite(x)) {
        if (negative)
            *p++ = '-';
        std::memcpy(p, "INF", 3);
        return p + 3 - out;
    }
    if (IsNaN(x)) {
        std::memcpy(p, "NAN", 3);
        return 3;
    }
    const Extended magnitude = negative ? -x : x;
    if (magnitude < std::numeric_limits<Extended>::min()) {
        *p = '0';
        return 1;
    }

    // Half-up to 15 digits on the 18-digit string.
    Digits18 d18 = EighteenDigits(magnitude);
    std::uint64_t digits15 = d18.digits / 1000;
    if (d18.digits % 1000 >= 500)
        ++digits15;
    int exponent = d18.exponent;
    if (digits15 == 1000000000000000ULL) {
        digits15 = 1;
        ++exponent;
    }
    while (digits15 % 10 == 0)
        digits15 /= 10;
    char digits[16];
    const std::size_t count = WriteDigits(digits15, digits);

    if (negative)
        *p++ = '-';
    if (exponent > 15 || exponent < -3) {
        *p++ = digits[0];
        if (count > 1) {
            *p++ = decimalMark;
            std::memcpy(p, digits + 1, count - 1);
            p += count - 1;
        }
        *p++ = 'E';
        const int shown = exponent - 1;
        if (shown < 0)
            *p++ = '-';
        p += WriteDigits(static_cast<std::uint64_t>(shown < 0 ? -shown : shown), p);
    } else if (exponent >= 1) {
        const std::size_t whole = static_cast<std::size_t>(exponent);
        for (std::size_t i = 0; i < whole; ++i)
            *p++ = i < count ? digits[i] : '0';
        if (count > whole) {
            *p++ = decimalMark;
            std::memcpy(p, digits + whole, count - whole);
            p += count - whole;
        }
    } else {
        *p++ = '0';
        *p++ = decimalMark;
        for (int i = 0; i < -exponent; ++i)
            *p++ = '0';
        std::memcpy(p, digits, count);
        p += count;
    }
    return p - out;
}

std::string FormatNumber(Extended x, char decimalMark) {
    char text[kMaxNumberTextLength];
    return std::string(text, FormatNumber(x, decimalMark, text));
}

}  // namespace zahlbrett
