// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/CommandLine.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "numeric/NumberText.h"

namespace zahlbrett::tools {

namespace {

template <class T>
using NameTable = std::initializer_list<std::pair<std::string_view, T>>;

const NameTable<Mode> kModes = {{"math", Mode::Math}, {"pocket", Mode::Pocket}};
const NameTable<AngleUnit> kUnits = {
    {"deg", AngleUnit::Degrees}, {"rad", AngleUnit::Radians}, {"grad", AngleUnit::Gradians}};
const NameTable<char> kDecimalMarks = {{".", '.'}, {",", ','}};

template <class T>
std::optional<T> Named(const NameTable<T>& table, std::string_view name) {
    for (const auto& [tableName, value] : table)
        if (tableName == name)
            return value;
    return std::nullopt;
}

// Index into EvalOptions::variableTexts of "--a" to "--d".
std::optional<std::size_t> VariableIndex(std::string_view option) {
    if (option.size() == 3 && option.starts_with("--") && option[2] >= 'a' && option[2] <= 'd')
        return option[2] - 'a';
    return std::nullopt;
}

template <class T>
bool Assign(T& target, std::optional<T> value) {
    if (value)
        target = *value;
    return value.has_value();
}

// Stores `value` of `option`; false when the option takes no such value.
bool SetOption(EvalOptions& options, std::string_view option, std::string_view value) {
    if (option == "--mode")
        return Assign(options.mode, Named(kModes, value));
    if (option == "--unit")
        return Assign(options.unit, Named(kUnits, value));
    if (option == "--mark")
        return Assign(options.decimalMark, Named(kDecimalMarks, value));
    options.variableTexts[*VariableIndex(option)] = value;
    return true;
}

CommandLine UsageError(std::string error) {
    return {.action = CommandLine::Action::UsageError, .options = {}, .error = std::move(error)};
}

}  // namespace

CommandLine ParseCommandLine(std::span<char* const> arguments) {
    CommandLine command;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option == "--help")
            return {.action = CommandLine::Action::Help, .options = {}, .error = {}};
        const bool known = option == "--mode" || option == "--unit" || option == "--mark" ||
                           VariableIndex(option).has_value();
        if (!known)
            return UsageError("unknown option '" + std::string(option) + "'");
        if (i + 1 == arguments.size())
            return UsageError("option '" + std::string(option) + "' needs a value");
        const std::string_view value = arguments[++i];
        if (!SetOption(command.options, option, value))
            return UsageError("bad value '" + std::string(value) + "' for option '" +
                              std::string(option) + "'");
    }
    return command;
}

std::string_view UsageText() {
    return "usage: zahlbrett-eval [--mode math|pocket] [--unit deg|rad|grad] [--mark .|,]\n"
           "                      [--a TEXT] [--b TEXT] [--c TEXT] [--d TEXT]\n"
           "\n"
           "Evaluates each line of standard input as the whole text of the input field and\n"
           "writes one line for it: the value, \"Error\", \"Fehler\", or \"! \" and the report\n"
           "of a floating-point fault. In a line, \\n, \\r, \\t and \\\\ stand for a line\n"
           "feed, a carriage return, a tab and a backslash.\n"
           "\n"
           "  --mode   math (with precedence, the default) or pocket (left to right)\n"
           "  --unit   angle unit: deg (the default), rad or grad\n"
           "  --mark   decimal mark of the results: . (the default) or ,\n"
           "  --a..--d text of the variable field; variables are 0 by default\n"
           "\n"
           "Exit status: 0 done, 2 a variable text faults, 64 bad usage.\n";
}

Variables ReadVariables(const EvalOptions& options) {
    const auto& texts = options.variableTexts;
    return {ReadNumber(texts[0]), ReadNumber(texts[1]), ReadNumber(texts[2]), ReadNumber(texts[3])};
}

}  // namespace zahlbrett::tools
