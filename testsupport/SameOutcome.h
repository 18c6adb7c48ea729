// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Evaluation.h"
#include "numeric/Extended.h"

namespace zahlbrett {

// Whether two outcomes are the same, bit for bit: the kind, the value's bits
// (so 0 and -0 differ), the kind of a fault, and the notes.
inline bool SameOutcome(const PassOutcome& x, const PassOutcome& y) {
    if (x.kind != y.kind || !(x.notes == y.notes))
        return false;
    switch (x.kind) {
    case PassOutcome::Kind::Value: return SameBits(x.value, y.value);
    case PassOutcome::Kind::Fault: return x.fault == y.fault;
    default: return true;
    }
}

}  // namespace zahlbrett
