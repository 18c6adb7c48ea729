// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pass defers the fault tests of the operators to its end and runs again,
// testing each operation, when a fault is pending. Over random expressions
// full of faults, errors and functions, both must end alike.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "engine/CheckedPass.h"
#include "engine/Evaluation.h"
#include "numeric/Fpu.h"
#include "testsupport/SameOutcome.h"

namespace zahlbrett {
namespace {

constexpr std::array<std::string_view, 29> kPieces = {
    "1",   "2.5", "0",  "1755", "4932", "a",   "b",  "c",  "d",     "e",
    "+",   "-",   "*",  "/",    "^",    "!",   "(",  ")",  ";",     " ",
    "sin", "sqr", "ln", "max",  "cosh", "tan", "(-", "10", "atanh",
};

std::string RandomExpression(std::mt19937& random) {
    std::string text;
    const int length = 1 + static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i)
        text += kPieces[random() % kPieces.size()];
    return text;
}

TEST(DeferredChecks, EndAsCheckingEveryOperationDoes) {
    std::mt19937 random(4711);
    PassInputs inputs;
    // A huge value, infinity and a tiny one make faults of every kind common.
    inputs.variables = {1e4000L, std::numeric_limits<Extended>::infinity(), 1e-4000L, -3};
    constexpr AngleUnit kUnits[] = {AngleUnit::Degrees, AngleUnit::Radians, AngleUnit::Gradians};
    int faults = 0;
    for (int i = 0; i < 40000; ++i) {
        const std::string text = RandomExpression(random);
        inputs.unit = kUnits[i % 3];
        for (Mode mode : {Mode::Math, Mode::Pocket}) {
            const PassOutcome deferred = EvaluatePass(text, mode, inputs);
            fpu::ClearFlags();
            const PassOutcome checked = EvaluatePassChecked(text, mode, inputs);
            ASSERT_TRUE(SameOutcome(deferred, checked))
                << "'" << text << "' in " << (mode == Mode::Math ? "math" : "pocket") << " mode";
            faults += deferred.kind == PassOutcome::Kind::Fault;
        }
    }
    // The comparison means something only if faults are frequent.
    EXPECT_GT(faults, 5000);
}

}  // namespace
}  // namespace zahlbrett
