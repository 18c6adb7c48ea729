// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mpfr.h"

#include <cmath>
#include <limits>

namespace zahlbrett::test {

// Converts between MPFR values and Extended for the tests that use MPFR as a reference. Where long
// double has exactly kSignificandBits digits, mpfr_get_ld rounds directly; elsewhere the value is
// first rounded to that precision in the direction asked for, so the final conversion has nothing
// left to round.
Extended ExtendedOf(mpfr_srcptr value, mpfr_rnd_t rounding) {
    if constexpr (std::numeric_limits<long double>::digits == kSignificandBits) {
        return mpfr_get_ld(value, rounding);
    } else {
        // Rounded to 64 bits first, the long double holds it exactly.
        MpfrValue rounded(kSignificandBits);
        mpfr_set(rounded.get(), value, rounding);
        return mpfr_get_ld(rounded.get(), MPFR_RNDN);
    }
}

Extended NearestPowerOfTen(long k) {
    // 10^4932 has an odd part, 5^4932, of 11452 bits, so at this precision powers up to the top of
    // the Extended range are exact and a negative k rounds just once, in the division.
    MpfrValue power(20000);
    mpfr_set_ui(power.get(), 10, MPFR_RNDN);
    if (k >= 0)
        mpfr_pow_ui(power.get(), power.get(), static_cast<unsigned long>(k), MPFR_RNDN);
    else {
        mpfr_pow_ui(power.get(), power.get(), static_cast<unsigned long>(-k), MPFR_RNDN);
        mpfr_ui_div(power.get(), 1, power.get(), MPFR_RNDN);
    }
    return power.Nearest();
}

double UlpError(Extended computed, mpfr_srcptr exact, mpfr_ptr scratch) {
    SetExtended(scratch, computed);
    mpfr_sub(scratch, scratch, exact, MPFR_RNDN);
    // MPFR takes the significand from [1/2, 1), so one 64-bit unit in the last place of exact is
    // 2^(e - 64). For 1.5, e is 1 and the unit 2^-63. exact must not be zero, which has no
    // exponent.
    mpfr_mul_2si(scratch, scratch, 64 - mpfr_get_exp(exact), MPFR_RNDN);
    return std::fabs(mpfr_get_d(scratch, MPFR_RNDN));
}

std::string DecimalDigits(Extended x, int count, long& exponent) {
    MpfrValue value(64);
    // Dropping the sign keeps a '-' out of the digits, whose positions callers count.
    SetExtended(value.get(), x < 0 ? -x : x);
    mpfr_exp_t e = 0;
    char* text = mpfr_get_str(nullptr, &e, 10, static_cast<size_t>(count), value.get(), MPFR_RNDN);
    std::string digits(text);
    // MPFR allocated the text and must free it, after the copy.
    mpfr_free_str(text);
    exponent = static_cast<long>(e);
    return digits;
}

}  // namespace zahlbrett::test
