// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zahlbrett::tools::testing {

// What one run of zahlbrett-eval gave.
struct EvalRun {
    int exitStatus = -1;  // -1 when it did not exit normally
    std::string output;
    std::string errors;
};

// Runs zahlbrett-eval with `arguments`, `input` on its standard input.
EvalRun RunEval(const std::vector<std::string>& arguments, std::string_view input);

}  // namespace zahlbrett::tools::testing
