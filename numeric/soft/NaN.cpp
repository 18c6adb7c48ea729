// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The x87's NaN results, as measured on the hardware for fadd, fsub, fmul,
// fdiv and fscale in either operand order (st(0) or st(i), fsub or fsubr):
// - a signaling NaN operand is an invalid operation, and the result is quiet;
// - one NaN operand: that NaN, quieted;
// - a quiet and a signaling NaN: the quiet one, whatever the significands;
// - two of the same kind: the one with the larger significand; with equal
//   significands the positive one (the signs ANDed).
// So the choice depends on the values only, never on which operand is which.

#include "Unpacked.h"

namespace zahlbrett::soft::internal {
namespace {

Float80 Quieted(Float80 x) { return {x.significand | kQuietBit, x.signAndExponent}; }

}  // namespace

Float80 PropagateNaN(Float80 a, Flags& flags) {
    if (!(a.significand & kQuietBit))
        flags |= kInvalid;
    return Quieted(a);
}

Float80 PropagateNaN(Float80 a, Float80 b, Flags& flags) {
    const bool aIsNaN = KindOf(a) == Kind::NaN;
    const bool bIsNaN = KindOf(b) == Kind::NaN;
    if (!bIsNaN)
        return PropagateNaN(a, flags);
    if (!aIsNaN)
        return PropagateNaN(b, flags);
    const bool aIsQuiet = a.significand & kQuietBit;
    const bool bIsQuiet = b.significand & kQuietBit;
    if (!aIsQuiet || !bIsQuiet)
        flags |= kInvalid;
    if (aIsQuiet != bIsQuiet)
        return Quieted(aIsQuiet ? a : b);
    if (a.significand != b.significand)
        return Quieted(a.significand > b.significand ? a : b);
    return Quieted(a.signAndExponent < b.signAndExponent ? a : b);
}

std::optional<Float80> NaNOperandResult(Float80 a, Float80 b, Flags& flags) {
    const Kind aKind = KindOf(a);
    const Kind bKind = KindOf(b);
    if (aKind == Kind::Unsupported || bKind == Kind::Unsupported)
        return Invalid(flags);
    if (aKind == Kind::NaN || bKind == Kind::NaN)
        return PropagateNaN(a, b, flags);
    return std::nullopt;
}

}  // namespace zahlbrett::soft::internal
