// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zahlbrett-eval: evaluates expressions from standard input, one per line,
// exactly as the window's evaluation pass does.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <unistd.h>

#include "engine/Evaluation.h"
#include "numeric/Faults.h"
#include "numeric/Fpu.h"
#include "tools/CommandLine.h"
#include "tools/Escapes.h"
#include "tools/LineReader.h"
#include "tools/OutcomeLine.h"

namespace {

using namespace zahlbrett;

constexpr int kExitFailure = 1;
constexpr int kExitFault = 2;
constexpr int kExitUsage = 64;

// One output line per input line, flushed at once so that a program can
// drive the evaluator line by line.
int EvaluateLines(const tools::EvalOptions& options, const Variables& variables) {
    tools::LineReader reader(STDIN_FILENO);
    while (const auto line = reader.Next()) {
        const std::size_t length = tools::DecodeEscapes(line->data(), line->size());
        const PassOutcome outcome = EvaluatePass({line->data(), length}, options.mode,
                                                 PassContext{options.unit, variables});
        std::string text = tools::OutcomeLine(outcome, options.decimalMark);
        text += '\n';
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0) {
            std::perror("zahlbrett-eval: cannot write standard output");
            return kExitFailure;
        }
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    fpu::ResetEnvironment();

    const tools::CommandLine command = tools::ParseCommandLine({argv + 1, argv + argc});
    switch (command.action) {
    case tools::CommandLine::Action::Help:
        std::fputs(tools::UsageText().data(), stdout);
        return EXIT_SUCCESS;
    case tools::CommandLine::Action::UsageError:
        std::fprintf(stderr, "zahlbrett-eval: %s\n%s", command.error.c_str(),
                     tools::UsageText().data());
        return kExitUsage;
    case tools::CommandLine::Action::Run: break;
    }

    Variables variables;
    try {
        variables = tools::ReadVariables(command.options);
    } catch (const EMathError& fault) {
        std::fprintf(stderr, "%s\n", ReportText(FaultMessage(fault.Kind())).c_str());
        return kExitFault;
    }

    try {
        return EvaluateLines(command.options, variables);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "zahlbrett-eval: %s\n", failure.what());
        return kExitFailure;
    }
}
