// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>
#include <functional>

#include "numeric/Faults.h"
#include "numeric/Fpu.h"

class QWidget;

namespace zahlbrett {

// Shows the report of a fault that escaped a handler.
using FaultReporter = std::function<void(const QString& text)>;

// The modal error box: critical icon, caption "Zahlbrett", one OK button.
FaultReporter MessageBoxReporter(QWidget* owner);

// Runs the handlers that Qt calls. No exception may cross a Qt frame, so every
// handler the toolkit starts runs inside Run: a fault ends the handler, is
// reported, and the event loop goes on.
class EventGuard {
public:
    explicit EventGuard(FaultReporter reporter) : reporter_(std::move(reporter)) {}

    template <class Handler>
    void Run(Handler&& handler) noexcept {
        // Each event starts with clean fault flags, whatever ran before it.
        if (fpu::StatusWord() & fpu::kFaultFlags)
            fpu::ClearFlags();
        try {
            handler();
        } catch (const Exception& fault) {
            Report(QString::fromStdString(ReportText(fault.Message())));
        } catch (const std::exception& failure) {
            Report(QString::fromStdString(ReportText(failure.what())));
        } catch (...) {
            Report(QString());
        }
    }

private:
    void Report(const QString& text) noexcept;

    FaultReporter reporter_;
};

}  // namespace zahlbrett
