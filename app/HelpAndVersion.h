// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zahlbrett {

// Answers --help and --version on standard output and ends the program, before
// any window or display is needed. Every other argument is left to Qt, which
// takes its own options (-platform, -style, ...) when the application starts.
// The application's name and version must be set.
void AnswerHelpOrVersion(int argc, char* argv[]);

}  // namespace zahlbrett
