// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// MPFR as an independent oracle for values that must be the Extended
// nearest to a real number.

#include <mpfr.h>

#include <string>

#include "numeric/Extended.h"

namespace zahlbrett::test {

// x exactly: the host's long double holds every Extended.
inline void SetExtended(mpfr_ptr target, Extended x) {
    mpfr_set_ld(target, static_cast<long double>(x), MPFR_RNDN);
}

// The value rounded to an Extended in the direction given. A normal one
// where the host's long double is wider than 64 bits.
Extended ExtendedOf(mpfr_srcptr value, mpfr_rnd_t rounding);

class MpfrValue {
public:
    explicit MpfrValue(mpfr_prec_t precision = 256) { mpfr_init2(value_, precision); }
    ~MpfrValue() { mpfr_clear(value_); }
    MpfrValue(const MpfrValue&) = delete;
    MpfrValue& operator=(const MpfrValue&) = delete;

    mpfr_ptr get() { return value_; }

    // The Extended nearest to the value (ties to even).
    Extended Nearest() const { return ExtendedOf(value_, MPFR_RNDN); }

private:
    mpfr_t value_;
};

// The Extended nearest to 10^k.
Extended NearestPowerOfTen(long k);

// The error of `computed` against `exact`, in units of the last place of the
// Extended nearest to `exact`; `scratch` holds the difference.
double UlpError(Extended computed, mpfr_srcptr exact, mpfr_ptr scratch);

// The first `count` significant decimal digits of |x|, correctly rounded
// to nearest, and the exponent E with |x| ~ 0.digits * 10^E.
std::string DecimalDigits(Extended x, int count, long& exponent);

}  // namespace zahlbrett::test
