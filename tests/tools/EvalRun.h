// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace zahlbrett::eval::testing {

// What one run of zahlbrett-eval gave.
struct EvalRun {
    int exitStatus = -1;  // -1 when it did not exit normally
    std::string output;
    std::string errors;
};

// Runs zahlbrett-eval with `arguments`, `input` on its standard input.
// Standard output and error each to a file of its own, or both to one file,
// opened twice, as a shell's "> f 2> f" does (`output` then holds both).
enum class Streams { Apart, OneFile };

EvalRun RunEval(const std::vector<std::string>& arguments, std::string_view input,
                Streams streams = Streams::Apart);

// zahlbrett-eval with a pipe on each side, driven as a program drives it: a
// line sent, then its answer awaited.
class EvalSession {
public:
    explicit EvalSession(const std::vector<std::string>& arguments);
    ~EvalSession();
    EvalSession(const EvalSession&) = delete;
    EvalSession& operator=(const EvalSession&) = delete;

    void Send(std::string_view text);
    // The next output line with its line break, or nothing when none came
    // within `bound`.
    std::optional<std::string> ReceiveLine(std::chrono::milliseconds bound);
    // Ends the input; the exit status.
    int Finish();

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string received_;
};

}  // namespace zahlbrett::eval::testing
