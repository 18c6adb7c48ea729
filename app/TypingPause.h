// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace zahlbrett {

// Typing has paused when no key came for this long. A note on what the user
// is visibly still typing waits for it, and what is typed after it is an
// undo step of its own. Quick typists take a fifth of a second a key, and
// someone hunting for "*" or "(" a half: under a second, so a note that
// stays shows before the eye turns to the result.
inline constexpr std::chrono::milliseconds kTypingPause{750};

}  // namespace zahlbrett
