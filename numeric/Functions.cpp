// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Functions.h"

#include <cmath>
#include <cstdint>

#include "Circular.h"
#include "Elementary.h"
#include "Faults.h"
#include "Fpu.h"
#include "LibraryMath.h"
#include "Operators.h"

namespace zahlbrett {

namespace {

// Above it acosh and asinh use their large-argument form.
constexpr Extended kLargeArgument = 1e10L;
// Beyond it tanh is exactly +-1.
constexpr Extended kTanhSaturation = 5678.22249441322L;
// What atanh gives at magnitude 1 and above.
constexpr Extended kAtanhLimit = 1.1e4932L;
Extended Sqrt(Extended x) {
    // As with the logarithm, glibc's error path would leave no x87 flag.
    if (x < 0)
        RaiseFault(FaultKind::InvalidOp);
    return libm::Sqrt(x);
}

// ln(1 + y): for 0 <= y < 0.25 without rounding 1 + y first.
Extended Ln1p(Extended y) {
    if (y < 0 || y >= 0.25L)
        return Ln(fpu::Add(1, y));
    return Log1p(y);
}

// ln(t) + ln(2), the large-argument form of acosh and asinh.
Extended LnPlusLn2(Extended t) { return fpu::Add(Ln(t), Ln(2)); }

// sqrt(1 - x*x), the other leg of asin and acos.
Extended Cathetus(Extended x) { return Sqrt(fpu::Sub(1, fpu::Mul(x, x))); }

Extended Acosh(Extended x) {
    if (x <= 1)
        return 0;
    if (x > kLargeArgument)
        return LnPlusLn2(x);
    return Ln(fpu::Add(x, Sqrt(fpu::Mul(fpu::Sub(x, 1), fpu::Add(x, 1)))));
}

Extended Asinh(Extended x) {
    if (x == 0)
        return 0;
    const Extended t = Abs(x);
    Extended result;
    if (t > kLargeArgument) {
        result = LnPlusLn2(t);
    } else {
        const Extended q = fpu::Mul(t, t);
        result = Ln1p(fpu::Add(t, fpu::Div(q, fpu::Add(Sqrt(fpu::Add(q, 1)), 1))));
    }
    return x < 0 ? -result : result;
}

Extended Atanh(Extended x) {
    if (x == 0)
        return 0;
    const Extended t = Abs(x);
    const Extended result =
        t >= 1 ? kAtanhLimit : fpu::Mul(0.5L, Ln1p(fpu::Div(fpu::Mul(2, t), fpu::Sub(1, t))));
    return x < 0 ? -result : result;
}

// Half the exponential, the common start of cosh and sinh.
Extended HalfExp(Extended r) { return fpu::Div(Exp(r), 2); }

Extended Tanh(Extended r) {
    if (r > kTanhSaturation)
        return 1;
    if (r < -kTanhSaturation)
        return -1;
    Extended u = Exp(r);
    u = fpu::Mul(u, u);
    return fpu::Div(fpu::Sub(u, 1), fpu::Add(u, 1));
}

// sin or cos of a radian argument; 0 where the argument is too large to reduce.
template <typename Circular>
Extended Periodic(Extended r, Circular circular) {
    if (Abs(r) >= kReductionLimit)
        return 0;
    return circular(r);
}

Extended Tan(Extended r) {
    if (Abs(r) >= kReductionLimit)
        RaiseFault(FaultKind::InvalidOp);
    return Tangent(r);
}

Extended Compute(FunctionId id, Extended x, Extended secondOperand, AngleUnit unit) {
    const auto toRadians = [&] { return ToRadians(x, unit); };
    const auto fromRadians = [&](Extended radians) { return FromRadians(radians, unit); };
    switch (id) {
    case FunctionId::Abs: return Abs(x);
    case FunctionId::Acos: return fromRadians(Atan2(Cathetus(x), x));
    case FunctionId::Acosh: return fromRadians(Acosh(x));
    case FunctionId::Asin: return fromRadians(Atan2(x, Cathetus(x)));
    case FunctionId::Asinh: return fromRadians(Asinh(x));
    case FunctionId::Atan: return fromRadians(Atan2(x, 1));
    case FunctionId::Atanh: return fromRadians(Atanh(x));
    case FunctionId::Cos: return Periodic(toRadians(), Cosine);
    case FunctionId::Cosh: {
        const Extended h = HalfExp(toRadians());
        return fpu::Add(fpu::Div(0.25L, h), h);
    }
    case FunctionId::Ln: return Ln(x);
    case FunctionId::Max: return x > secondOperand ? x : secondOperand;
    case FunctionId::Min: return x < secondOperand ? x : secondOperand;
    case FunctionId::Sin: return Periodic(toRadians(), Sine);
    case FunctionId::Sinh: {
        const Extended h = HalfExp(toRadians());
        return fpu::Add(fpu::Div(-0.25L, h), h);
    }
    case FunctionId::Sqr: return Sqrt(x);
    case FunctionId::Tan: return Tan(toRadians());
    case FunctionId::Tanh: return Tanh(toRadians());
    }
    return x;
}

}  // namespace

Extended ToRadians(Extended x, AngleUnit unit) {
    // The product is rounded before the quotient, never x * (pi / 180).
    switch (unit) {
    case AngleUnit::Degrees: return fpu::Div(fpu::Mul(x, kPi), 180);
    case AngleUnit::Radians: return x;
    case AngleUnit::Gradians: return fpu::Div(fpu::Mul(x, kPi), 200);
    }
    return x;
}

Extended FromRadians(Extended x, AngleUnit unit) {
    switch (unit) {
    case AngleUnit::Degrees: return fpu::Div(fpu::Mul(x, 180), kPi);
    case AngleUnit::Radians: return x;
    case AngleUnit::Gradians: return fpu::Div(fpu::Mul(x, 200), kPi);
    }
    return x;
}

Extended FunctionValue(FunctionId id, Extended x, Extended secondOperand, AngleUnit unit,
                       bool& error) {
    // Every fault inside a function becomes an error of the expression. The
    // steps leave their faults in the sticky flags (or throw where a routine
    // tests them itself); one test at the end finds any of them.
    try {
        const Extended result = fpu::Pin(Compute(id, x, secondOperand, unit));
        fpu::ThrowIfFaulted();
        return result;
    } catch (...) {
        fpu::ClearFlags();
        error = true;
        return 0;
    }
}

}  // namespace zahlbrett
