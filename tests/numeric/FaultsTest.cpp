// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <type_traits>

#include "numeric/Faults.h"

namespace zahlbrett {
namespace {

// Pins down the contract between fault kinds, exception classes and their German texts. Each
// FaultCase is raised through RaiseFault and caught as EMathError, where kind, message and what()
// must agree; a separate test then asks for the specific class of each kind. ReportText is checked
// both on these messages and on its own edge cases.
struct FaultCase {
    FaultKind kind;
    const char* message;
};

class FaultKinds : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultKinds, CarryTheirGermanMessageAndReportText) {
    const FaultCase& c = GetParam();
    EXPECT_EQ(FaultMessage(c.kind), c.message);
    EXPECT_EQ(ReportText(c.message), std::string(c.message) + ".");
    try {
        // RaiseFault must not return; if it did, FAIL would end the test here. Catching the base
        // class by reference shows that a handler for EMathError gets the kind without knowing the
        // derived class.
        RaiseFault(c.kind);
        FAIL() << "no fault raised for " << c.message;
    } catch (const EMathError& fault) {
        EXPECT_EQ(fault.Kind(), c.kind);
        EXPECT_EQ(fault.Message(), c.message);
        EXPECT_STREQ(fault.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, FaultKinds,
    ::testing::Values(FaultCase{FaultKind::InvalidOp, "Ungültige Gleitkommaoperation"},
                      FaultCase{FaultKind::ZeroDivide, "Gleitkommadivision durch Null"},
                      FaultCase{FaultKind::Overflow, "Gleitkommaüberlauf"},
                      FaultCase{FaultKind::Underflow, "Gleitkommaunterlauf"}));

// The family as the handlers that catch faults rely on it.
static_assert(std::is_base_of_v<Exception, EExternal> && std::is_base_of_v<EExternal, EMathError>);
static_assert(std::is_base_of_v<EMathError, EInvalidOp> &&
              std::is_base_of_v<EMathError, EZeroDivide> &&
              std::is_base_of_v<EMathError, EOverflow> &&
              std::is_base_of_v<EMathError, EUnderflow>);

// EXPECT_THROW also accepts classes derived from the one named, so naming EMathError here would
// not tell the kinds apart.
TEST(FaultClasses, EachKindRaisesItsOwnClass) {
    EXPECT_THROW(RaiseFault(FaultKind::InvalidOp), EInvalidOp);
    EXPECT_THROW(RaiseFault(FaultKind::ZeroDivide), EZeroDivide);
    EXPECT_THROW(RaiseFault(FaultKind::Overflow), EOverflow);
    EXPECT_THROW(RaiseFault(FaultKind::Underflow), EUnderflow);
}

// The last character decides: '/' directly follows '.' in ASCII and gets a point, while '!' sorts
// below it and gets none. An empty text has no last character and stays empty.
TEST(ReportText, AddsAPointOnlyAfterACharacterAboveIt) {
    EXPECT_EQ(ReportText(""), "");
    EXPECT_EQ(ReportText("Fertig."), "Fertig.");
    EXPECT_EQ(ReportText("Speicher voll!"), "Speicher voll!");
    EXPECT_EQ(ReportText("Ende/"), "Ende/.");
    EXPECT_EQ(ReportText("Wert 0"), "Wert 0.");
    EXPECT_EQ(ReportText("bad_alloc"), "bad_alloc.");
}

}  // namespace
}  // namespace zahlbrett
