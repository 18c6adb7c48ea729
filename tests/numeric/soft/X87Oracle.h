// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The x87 unit itself doing what the software does: each operation runs
// between a flag clear and a status word read, its operands and result
// pinned so that it runs there, at run time (see numeric/X87.h). The unit
// must be in the calculator's state first: fpu::ResetEnvironment().

#include <cstdint>

#include "numeric/X87.h"
#include "numeric/soft/Float80.h"

namespace zahlbrett::x87 {

struct Outcome {
    soft::Float80 value;
    soft::Flags flags;
};

inline Extended ToExtended(soft::Float80 x) {
    unsigned char bytes[format80::kBytes];
    format80::Encode(x, bytes);
    return fpu::LoadTenBytes(bytes);
}

inline soft::Float80 FromExtended(Extended e) { return FieldsOf(e); }

// The x87 status word numbers its flags as soft::Flags does.
inline soft::Flags FlagsRaised() { return fpu::StatusWord() & 0x3f; }

// A non-x87 result (an integer, a double, a comparison's flags) produced
// before the status word is read: volatile asm statements keep their order.
template <typename T>
T PinResult(T value) {
    asm volatile("" : "+r"(value));
    return value;
}

template <typename Operation>
Outcome Run(Operation operation) {
    fpu::ClearFlags();
    const Extended result = fpu::Pin(operation());
    return {FromExtended(result), FlagsRaised()};
}

inline Outcome Add(soft::Float80 a, soft::Float80 b) {
    return Run([&] { return fpu::Pin(ToExtended(a)) + fpu::Pin(ToExtended(b)); });
}
inline Outcome Sub(soft::Float80 a, soft::Float80 b) {
    return Run([&] { return fpu::Pin(ToExtended(a)) - fpu::Pin(ToExtended(b)); });
}
inline Outcome Mul(soft::Float80 a, soft::Float80 b) {
    return Run([&] { return fpu::Pin(ToExtended(a)) * fpu::Pin(ToExtended(b)); });
}
inline Outcome Div(soft::Float80 a, soft::Float80 b) {
    return Run([&] { return fpu::Pin(ToExtended(a)) / fpu::Pin(ToExtended(b)); });
}
inline Outcome Sqrt(soft::Float80 a) {
    return Run([&] {
        Extended result;
        asm("fsqrt" : "=t"(result) : "0"(fpu::Pin(ToExtended(a))));
        return result;
    });
}
inline Outcome RoundToInteger(soft::Float80 a) {
    return Run([&] {
        Extended result;
        asm("frndint" : "=t"(result) : "0"(fpu::Pin(ToExtended(a))));
        return result;
    });
}
inline Outcome Scale(soft::Float80 a, soft::Float80 n) {
    return Run([&] { return fpu::ScaleByPowerOfTwo(ToExtended(a), ToExtended(n)); });
}

// fcomi or fucomi of a with b: the ordering in CF, ZF and PF.
template <bool kQuiet>
std::pair<soft::Ordering, soft::Flags> CompareWith(soft::Float80 a, soft::Float80 b) {
    bool below;
    bool equal;
    bool unordered;
    fpu::ClearFlags();
    if constexpr (kQuiet)
        asm volatile("fucomi %%st(1), %%st"
                     : "=@ccb"(below), "=@ccz"(equal), "=@ccp"(unordered)
                     : "t"(fpu::Pin(ToExtended(a))), "u"(fpu::Pin(ToExtended(b))));
    else
        asm volatile("fcomi %%st(1), %%st"
                     : "=@ccb"(below), "=@ccz"(equal), "=@ccp"(unordered)
                     : "t"(fpu::Pin(ToExtended(a))), "u"(fpu::Pin(ToExtended(b))));
    const soft::Flags flags = FlagsRaised();
    const soft::Ordering ordering = unordered ? soft::Ordering::Unordered
                                    : equal   ? soft::Ordering::Equal
                                    : below   ? soft::Ordering::Less
                                              : soft::Ordering::Greater;
    return {ordering, flags};
}

// The casts as g++ compiles them.
template <typename Integer>
std::pair<Integer, soft::Flags> ToInteger(soft::Float80 a) {
    fpu::ClearFlags();
    const Integer result = PinResult(static_cast<Integer>(fpu::Pin(ToExtended(a))));
    return {result, FlagsRaised()};
}

inline std::pair<double, soft::Flags> ToDouble(soft::Float80 a) {
    fpu::ClearFlags();
    double result = static_cast<double>(fpu::Pin(ToExtended(a)));
    asm volatile("" : "+m"(result));
    return {result, FlagsRaised()};
}

inline Outcome FromDouble(double value) {
    return Run([&] {
        asm volatile("" : "+m"(value));
        return static_cast<Extended>(value);
    });
}

template <typename Integer>
Outcome FromInteger(Integer value) {
    return Run([&] { return static_cast<Extended>(PinResult(value)); });
}

}  // namespace zahlbrett::x87
