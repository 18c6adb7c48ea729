// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every operation of the software arithmetic beside the same operation on
// the x87 unit, with results in one comparable form.

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "numeric/soft/Arithmetic.h"

namespace zahlbrett::softtest {

// The operands of any operation: a conversion from an integer or a double
// takes its 64 bits from a.significand.
struct Operands {
    soft::Float80 a;
    soft::Float80 b;
};

// A result's bits (ten bytes, a double's or an integer's eight, an ordering)
// and the flags that must match: invalid, division by zero, overflow.
struct Result {
    std::uint64_t low;
    std::uint16_t high;
    soft::Flags faults;
    bool operator==(const Result&) const = default;
};

inline constexpr soft::Flags kFaults = soft::kInvalid | soft::kZeroDivide | soft::kOverflow;

using Random = std::mt19937_64;

// Whether an operation reads b; the others take a (or its bits) alone.
enum class Arity : std::uint8_t { One, Two };

struct Operation {
    const char* name;
    Arity arity;
    Result (*soft)(const Operands&);
    Result (*x87)(const Operands&);
    // Operands biased to the operation's hard cases.
    Operands (*random)(Random&);
};

inline void PrintTo(const Operation& operation, std::ostream* stream) { *stream << operation.name; }

const std::vector<Operation>& Operations();

// 88 values: the exponents where results cross a boundary (zero and the
// denormals, the smallest normals, 1 and its neighbours 64 bits below, the
// integer range's top, the largest finite values, infinity and the NaNs) with
// either sign, each with the significands that round hardest (the leading bit
// alone, plus its last bit, all ones, all ones but the last).
std::vector<soft::Float80> GridValues();
const Operation& OperationNamed(const std::string& name);

std::string Describe(soft::Float80 x);
std::string Describe(const Operands& operands);
std::string Describe(const Result& result);

// The software against the x87 on one operand set after another; the first
// few that differ are reported as failures of the running test.
class Mismatches {
public:
    explicit Mismatches(const Operation& operation) : operation_(operation) {}
    void Compare(const Operands& operands);
    // Each value, or for Arity::Two each pair of values.
    void CompareOnEvery(const std::vector<soft::Float80>& values);
    std::uint64_t Count() const { return count_; }

private:
    const Operation& operation_;
    std::uint64_t count_ = 0;
};

}  // namespace zahlbrett::softtest
