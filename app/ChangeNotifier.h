// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <utility>

#include "app/EventGuard.h"

namespace zahlbrett {

// Delivers the change notification of one control. A change the user makes
// reaches us from inside Qt, so its handler runs under the event guard. A
// change the program makes runs its handler directly once the change is
// done, so a fault travels on to the handler that made the change.
class ChangeNotifier {
public:
    explicit ChangeNotifier(EventGuard& guard) : guard_(guard) {}

    void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    // The control reports each real change of its content here.
    void Changed() {
        if (inProgramChange_)
            programChanged_ = true;
        else if (handler_)
            guard_.Run(handler_);
    }

    // A change that throws still ends the program change, so the user's
    // next edit is reported again.
    template <class Change>
    void ProgramChange(Change&& change) {
        programChanged_ = false;
        {
            const ProgramChangeScope scope(inProgramChange_);
            change();
        }
        if (programChanged_ && handler_)
            handler_();
    }

private:
    class ProgramChangeScope {
    public:
        explicit ProgramChangeScope(bool& flag) : flag_(flag) { flag_ = true; }
        ~ProgramChangeScope() { flag_ = false; }
        ProgramChangeScope(const ProgramChangeScope&) = delete;
        ProgramChangeScope& operator=(const ProgramChangeScope&) = delete;

    private:
        bool& flag_;
    };

    EventGuard& guard_;
    std::function<void()> handler_;
    bool inProgramChange_ = false;
    bool programChanged_ = false;
};

}  // namespace zahlbrett
