// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Evaluation.h"

namespace zahlbrett::eval {

// What one run of zahlbrett-eval evaluates with.
struct EvalOptions {
    Mode mode = Mode::Math;
    AngleUnit unit = AngleUnit::Degrees;
    // The decimal mark of the results, "." unless --mark says otherwise, since
    // scripts read them.
    char decimalMark = '.';
    // The decimal mark of the notes: --mark's, or 0 where the locale's is to
    // be taken (LocaleDecimalMark), as the window's notes take it.
    char noteMark = 0;
    // The texts typed into the variable fields a to d; an empty text reads as 0.
    std::array<std::string_view, kVariables.size()> variableTexts;
    // Whether each text's notes go to standard error.
    bool notes = false;
};

// One thing to evaluate, in the order of the arguments.
struct EvalInput {
    bool standardInput = false;   // every line of standard input
    std::string_view expression;  // otherwise this one text, as the whole field text
};

struct CommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    EvalOptions options;
    std::vector<EvalInput> inputs;  // standard input alone when no expression is given
    std::string error;              // what was wrong, for Action::UsageError
};

// An option as zahlbrett-eval reads it: its name and the values it takes
// (none listed: a variable takes any text), or that it takes none.
struct OptionSpelling {
    std::string_view name;
    std::vector<std::string_view> values;
    bool takesValue = true;
};

// Every option the parser accepts; --help and the manual page describe each.
std::span<const OptionSpelling> Options();

// Reads the arguments after the program name. The texts in the result point
// into `arguments`.
CommandLine ParseCommandLine(std::span<char* const> arguments);

// The usage message, ending with a line break.
std::string_view UsageText();

// The line that follows the reason of a usage error, ending with a line break.
std::string_view UsageHint();

// The values of the variable texts, read as the variable fields read them.
// Throws the EMathError of a text whose value does not fit.
Variables ReadVariables(const EvalOptions& options);

}  // namespace zahlbrett::eval
