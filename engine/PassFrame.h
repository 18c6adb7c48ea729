// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Evaluation.h"
#include "engine/MathMode.h"
#include "engine/PassContext.h"
#include "engine/PocketMode.h"
#include "numeric/Fpu.h"

// The frame that every form of the pass shares: the mode for a Mode, how a
// mode's end becomes the pass's outcome, the checked run, and the run with
// the operators' fault tests deferred.

namespace zahlbrett {

// Calls `visit` with a PocketMode or a MathMode, as `mode` says: the one
// place where the mode of the window becomes the mode's code.
template <class Visit>
decltype(auto) WithMode(Mode mode, Visit visit) {
    if (mode == Mode::Pocket)
        return visit(PocketMode{});
    return visit(MathMode{});
}

// An outcome with the pass's notes, placed in lines and columns.
inline PassOutcome WithNotes(PassOutcome::Kind kind, Extended value, const PassContext& context) {
    PassOutcome outcome;
    outcome.kind = kind;
    outcome.value = value;
    // Most passes have nothing to say: no copy, no search.
    if (!context.notes.Empty()) [[unlikely]] {
        outcome.notes = context.notes;
        outcome.notes.Place(context.text, context.lines);
    }
    return outcome;
}

inline PassOutcome EndOfPass(Extended value, const PassContext& context) {
    if (context.errorFlag)
        return WithNotes(PassOutcome::Kind::Error, 0, context);
    return WithNotes(PassOutcome::Kind::Value, value, context);
}

inline PassOutcome EndOfPass(const MathOutcome& outcome, const PassContext& context) {
    switch (outcome.end) {
    case MathOutcome::End::Unmatched:
        return WithNotes(PassOutcome::Kind::UnmatchedParenthesis, 0, context);
    case MathOutcome::End::TooDeep: return WithNotes(PassOutcome::Kind::Error, 0, context);
    case MathOutcome::End::Value: break;
    }
    return EndOfPass(outcome.value, context);
}

// Runs `run` (PassContext& -> PassOutcome) testing the flags after every
// operation, so a fault ends it exactly where it arises. Expects flags clear
// of faults.
template <class Run>
PassOutcome RunChecked(const PassInputs& inputs, Run run) {
    PassContext context;
    context.inputs = inputs;
    try {
        return run(context);
    } catch (const EMathError& fault) {
        PassOutcome outcome;
        outcome.kind = PassOutcome::Kind::Fault;
        outcome.fault = fault.Kind();
        return outcome;
    }
}

// Runs `deferredRun` (PassContext& -> PassOutcome) with the operators' fault
// tests deferred (see PassContext), and `checkedRun` (-> PassOutcome) if a
// fault is pending after it.
template <class DeferredRun, class CheckedRun>
PassOutcome RunDeferringFaultTests(const PassInputs& inputs, DeferredRun deferredRun,
                                   CheckedRun checkedRun) {
    // The flags are sticky and each check reads them all: whatever an earlier
    // computation left there would be taken for a fault of this pass. Reading
    // them costs a third of clearing them, and they are nearly always clear.
    if (fpu::StatusWord() & fpu::kFaultFlags)
        fpu::ClearFlags();

    PassContext deferred;
    deferred.inputs = inputs;
    deferred.deferOperatorChecks = true;
    try {
        const PassOutcome outcome = deferredRun(deferred);
        if (!(fpu::StatusWord() & fpu::kFaultFlags))
            return outcome;
    } catch (const EMathError&) {
    }
    fpu::ClearFlags();
    return checkedRun();
}

}  // namespace zahlbrett
