// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the software arithmetic of Float80.h, computed by the x87
// unit itself, so the software backend's build can be run on an x86 until
// the real implementation replaces this file. Each operation runs between a
// flag clear and a status word read, its operands and result tied there
// through empty asm statements.

#include <cstring>

#include "Float80.h"

namespace zahlbrett::soft {

namespace {

// The x87's memory layout is the significand in bytes 0 to 7, then sign and exponent in bytes 8
// and 9. The fields are copied one by one, so the padding of either type plays no part.
long double Value(Float80 a) {
    long double x = 0;
    std::memcpy(&x, &a.significand, sizeof a.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &a.signAndExponent,
                sizeof a.signAndExponent);
    return x;
}

Float80 Fields(long double x) {
    Float80 a;
    std::memcpy(&a.significand, &x, sizeof a.significand);
    std::memcpy(&a.signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8,
                sizeof a.signAndExponent);
    return a;
}

// Forces x into st(0) at this point and hides its value from the compiler, which can then neither
// fold the operation nor move it past the neighbouring volatile asm statements.
long double Pin(long double x) {
    asm volatile("" : "+t"(x));
    return x;
}

void Clear() { asm volatile("fnclex"); }

// ORs into flags, so what earlier operations raised stays set although Clear has wiped the unit's
// own copy.
void Collect(Flags& flags) {
    unsigned short status;
    asm volatile("fnstsw %0" : "=a"(status));
    flags |= status & (kInvalid | kDenormal | kZeroDivide | kOverflow | kUnderflow | kInexact);
}

// The operation comes as a callable so that it runs after Clear; an already computed value would
// have raised its flags too early. Pinning the result makes it complete before the status is read.
template <typename Operation>
Float80 Run(Flags& flags, Operation operation) {
    Clear();
    const long double result = Pin(operation());
    Collect(flags);
    return Fields(result);
}

Ordering Comparison(Float80 a, Float80 b, Flags& flags, bool quiet) {
    Clear();
    bool below, equal, unordered;
    if (quiet)
        asm volatile("fucomi %%st(1), %%st"
                     : "=@ccb"(below), "=@ccz"(equal), "=@ccp"(unordered)
                     : "t"(Value(a)), "u"(Value(b)));
    else
        asm volatile("fcomi %%st(1), %%st"
                     : "=@ccb"(below), "=@ccz"(equal), "=@ccp"(unordered)
                     : "t"(Value(a)), "u"(Value(b)));
    Collect(flags);
    // An unordered comparison sets the carry, zero and parity flags together, so below and equal
    // mean something only once this case is ruled out.
    if (unordered)
        return Ordering::Unordered;
    return below ? Ordering::Less : equal ? Ordering::Equal : Ordering::Greater;
}

template <typename Integer>
Integer Converted(Float80 a, Flags& flags) {
    Clear();
    auto result = static_cast<Integer>(Pin(Value(a)));
    // Needs the finished integer in a register, which holds the conversion ahead of the status
    // read.
    asm volatile("" : "+r"(result));
    Collect(flags);
    return result;
}

}  // namespace

// The operands are pinned inside the lambda, after the clear, so the arithmetic that depends on
// them cannot start before it.
Float80 Add(Float80 a, Float80 b, Flags& flags) {
    return Run(flags, [&] { return Pin(Value(a)) + Pin(Value(b)); });
}
Float80 Sub(Float80 a, Float80 b, Flags& flags) {
    return Run(flags, [&] { return Pin(Value(a)) - Pin(Value(b)); });
}
Float80 Mul(Float80 a, Float80 b, Flags& flags) {
    return Run(flags, [&] { return Pin(Value(a)) * Pin(Value(b)); });
}
Float80 Div(Float80 a, Float80 b, Flags& flags) {
    return Run(flags, [&] { return Pin(Value(a)) / Pin(Value(b)); });
}
Float80 Sqrt(Float80 a, Flags& flags) {
    return Run(flags, [&] {
        long double x = Value(a);
        asm volatile("fsqrt" : "+t"(x));
        return x;
    });
}
Float80 RoundToInteger(Float80 a, Flags& flags) {
    return Run(flags, [&] {
        long double x = Value(a);
        asm volatile("frndint" : "+t"(x));
        return x;
    });
}
Float80 Scale(Float80 a, Float80 n, Flags& flags) {
    return Run(flags, [&] {
        long double result;
        // fscale replaces st(0) and leaves n in st(1), so n is an input only and the compiler
        // removes it from the register stack.
        asm volatile("fscale" : "=t"(result) : "0"(Value(a)), "u"(Value(n)));
        return result;
    });
}

Ordering Compare(Float80 a, Float80 b, Flags& flags) { return Comparison(a, b, flags, false); }
Ordering CompareQuiet(Float80 a, Float80 b, Flags& flags) { return Comparison(a, b, flags, true); }

// A 64-bit significand holds every 64-bit integer exactly, so there are no flags to collect.
Float80 FromInt64(std::int64_t value) { return Fields(static_cast<long double>(value)); }
Float80 FromUint64(std::uint64_t value) { return Fields(static_cast<long double>(value)); }
std::int32_t ToInt32(Float80 a, Flags& flags) { return Converted<std::int32_t>(a, flags); }
std::int64_t ToInt64(Float80 a, Flags& flags) { return Converted<std::int64_t>(a, flags); }
std::uint64_t ToUint64(Float80 a, Flags& flags) { return Converted<std::uint64_t>(a, flags); }

Float80 FromDouble(double value, Flags& flags) {
    return Run(flags, [&] {
        // The volatile read makes the load from a 64-bit operand happen here, between clear and
        // status read, where a signaling NaN raises invalid.
        volatile double source = value;
        return static_cast<long double>(source);
    });
}
double ToDouble(Float80 a, Flags& flags) {
    Clear();
    // The rounding to double, and any overflow, happens in the store to memory; volatile keeps
    // that store before Collect.
    volatile double result = static_cast<double>(Pin(Value(a)));
    Collect(flags);
    return result;
}

}  // namespace zahlbrett::soft
