// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zahlbrett::eval {

// The decimal mark of the user's locale (LC_NUMERIC), "," or ".", as the
// window takes it: the notes name the same misreadings as the window's
// there ("12.000" is 12 under a "," locale).
char LocaleDecimalMark();

}  // namespace zahlbrett::eval
