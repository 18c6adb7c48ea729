#include "Operators.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Faults.h"
#include "Fpu.h"

namespace zahlbrett {

namespace {

// log2(e) and ln(2), each the nearest Extended.
constexpr Extended kLog2E = 1.44269504088896340735992468100189214L;
constexpr Extended kLn2 = 0.693147180559945309417232121458176568L;

constexpr Extended kLargestWholeExponent = 2147483647;

// The integer power by the bits of n, lowest first; each product rounded.
Extended IntegerPower(Extended base, std::uint32_t n) {
    Extended result = 1;
    Extended p = base;
    while (n != 0) {
        if (n & 1)
            result = fpu::CheckedMul(result, p);
        n >>= 1;
        if (n != 0)
            p = fpu::CheckedMul(p, p);
    }
    return result;
}

// x * 2^n for a whole n of any size: the x87 scale step, which overflows
// or underflows like any other operation.
Extended ScaleByPowerOfTwo(Extended x, Extended n) {
    Extended result;
    asm("fscale" : "=t"(result) : "0"(fpu::Pin(x)), "u"(fpu::Pin(n)));
    return fpu::Pin(result);
}

}  // namespace

Extended Factorial(Extended x, PassContext& context) {
    if (x < 1) {
        context.errorFlag = true;
        return 1;
    }
    // Infinity minus one is infinity again: the falling product would never end.
    if (std::isinf(x))
        return x;
    Extended product = 1;
    while (x > 1) {
        product = fpu::CheckedMul(product, x);
        x = fpu::Sub(x, 1);
    }
    return product;
}

Extended Power(Extended base, Extended exponent) {
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    // The fractional part, as the exponent minus its truncation toward zero:
    // for an infinite exponent this is infinity minus infinity, a fault.
    const Extended fraction = fpu::CheckedSub(exponent, fpu::Pin(std::trunc(fpu::Pin(exponent))));
    if (fraction == 0 && std::fabs(exponent) <= kLargestWholeExponent) {
        // The positive power comes first, so its overflow or underflow shows
        // even where the reciprocal would be in range.
        const Extended power = IntegerPower(base, static_cast<std::uint32_t>(std::fabs(exponent)));
        return exponent < 0 ? fpu::CheckedDiv(1, power) : power;
    }
    return Exp(fpu::CheckedMul(exponent, Ln(base)));
}

Extended Exp(Extended y) {
    // e^y = 2^t with t = y * log2(e), split into a whole n and |f| <= 1/2.
    const Extended t = fpu::CheckedMul(y, kLog2E);
    const Extended n = fpu::Pin(std::nearbyint(fpu::Pin(t)));
    const Extended f = fpu::CheckedSub(t, n);
    // exp2l(f) - 1 stands for the x87 step f2xm1 (2^f - 1 for |f| <= 1/2).
    const Extended powerMinusOne = fpu::Sub(fpu::Pin(std::exp2(fpu::Pin(f))), 1);
    const Extended result = ScaleByPowerOfTwo(fpu::Add(1, powerMinusOne), n);
    fpu::ThrowIfFaulted();
    return result;
}

Extended Ln(Extended x) {
    // glibc's error path for these two returns its value without the x87
    // flag, so the faults of the logarithm are raised here.
    if (x == 0)
        RaiseFault(FaultKind::ZeroDivide);
    if (x < 0)
        RaiseFault(FaultKind::InvalidOp);
    // log2l stands for the x87 step fyl2x (y * log2 x, here with y = 1).
    const Extended result = fpu::Mul(kLn2, fpu::Pin(std::log2(fpu::Pin(x))));
    fpu::ThrowIfFaulted();
    return result;
}

}  // namespace zahlbrett
