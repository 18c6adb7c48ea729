// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "Mpfr.h"
#include "numeric/NumberText.h"
#include "numeric/PowersOfTen.h"
#include "testsupport/AtRunTime.h"

namespace zahlbrett {
namespace {

using test::NearestPowerOfTen;

TEST(PowersOfTen, EveryEntryIsTheNearestExtended) {
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(powers_of_ten::P1[i], NearestPowerOfTen(i)) << "10^" << i;
    for (int j = 1; j < 16; ++j)
        EXPECT_EQ(powers_of_ten::P32[j], NearestPowerOfTen(32 * j)) << "10^" << 32 * j;
    for (int j = 1; j < 10; ++j)
        EXPECT_EQ(powers_of_ten::P512[j], NearestPowerOfTen(512 * j)) << "10^" << 512 * j;
}

TEST(PowersOfTen, EntriesUpTo10To27AreExact) {
    Extended exact = 1;
    for (int i = 0; i <= 27; ++i, exact *= 10)
        EXPECT_EQ(powers_of_ten::P1[i], exact) << "10^" << i;
}

// Scale multiplies by up to three table entries, rounding after each: the
// result is that chain, not the power of ten correctly rounded.
TEST(Scale, RoundsAfterEachTableStep) {
    using powers_of_ten::P1;
    using powers_of_ten::P32;
    using powers_of_ten::P512;
    const Extended m = AtRunTime(1.0625L);
    EXPECT_EQ(Scale(m, 4932), (m * P1[4] * P32[10]) * P512[9]);
    EXPECT_EQ(Scale(m, -4932), (m / P1[4] / P32[10]) / P512[9]);
    EXPECT_EQ(Scale(m, 33), m * P1[1] * P32[1]);
    EXPECT_EQ(Scale(m, 512), m * P512[1]);
    EXPECT_EQ(Scale(m, 0), m);
}

TEST(Scale, LimitsGiveInfinityOrZeroWhateverTheValue) {
    EXPECT_EQ(Scale(0, 5120), std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(Scale(1, 6000), std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(Scale(1e4000L, -5120), 0);
}

}  // namespace
}  // namespace zahlbrett
