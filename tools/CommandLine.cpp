// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/CommandLine.h"

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "numeric/NumberText.h"

namespace zahlbrett::eval {

namespace {

// Turns the arguments of zahlbrett-eval into a CommandLine and holds its usage texts. The name
// tables serve two sides: SetOption looks values up in them, and Options() lists the same names.
// ParseCommandLine checks each option against Options() before SetOption stores its value, so an
// option that takes a value needs a place in both. Errors come back as a CommandLine with a
// message, not as exceptions. ReadVariables is a separate step that turns the stored variable
// texts into numbers.
template <class T>
using NameTable = std::initializer_list<std::pair<std::string_view, T>>;

// An initializer_list only refers to its elements; at namespace scope the array behind it lasts as
// long as the program, so the tables can be read at any later time.
const NameTable<Mode> kModes = {{"math", Mode::Math}, {"pocket", Mode::Pocket}};
const NameTable<AngleUnit> kUnits = {
    {"deg", AngleUnit::Degrees}, {"rad", AngleUnit::Radians}, {"grad", AngleUnit::Gradians}};
const NameTable<char> kDecimalMarks = {{".", '.'}, {",", ','}};

// Names match exactly, case included: "math" is found, "Math" gives nothing.
template <class T>
std::optional<T> Named(const NameTable<T>& table, std::string_view name) {
    for (const auto& [tableName, value] : table)
        if (tableName == name)
            return value;
    return std::nullopt;
}

// "--a" to "--d": an option for each variable, named after it.
const std::array<std::string, kVariables.size()>& VariableOptions() {
    // Built once and kept, because Options() hands out views into these strings.
    static const auto options = [] {
        std::array<std::string, kVariables.size()> names;
        for (std::size_t i = 0; i < kVariables.size(); ++i)
            names[i] = "--" + std::string(kVariables[i].name);
        return names;
    }();
    return options;
}

// Index into EvalOptions::variableTexts of a variable's option.
std::optional<std::size_t> VariableIndex(std::string_view option) {
    // The index follows the order of kVariables, the same order in which ReadVariables goes
    // through the texts.
    for (std::size_t i = 0; i < kVariables.size(); ++i)
        if (VariableOptions()[i] == option)
            return i;
    return std::nullopt;
}

// Without a value the target keeps what it had, and the result tells the caller to report an
// error.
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
    if (option == "--mark") {
        // An unknown mark puts 0 here, but the next line then returns false and the parser drops
        // these options altogether.
        options.noteMark = Named(kDecimalMarks, value).value_or(0);
        return Assign(options.decimalMark, Named(kDecimalMarks, value));
    }
    // The dereference relies on the caller having found the option in Options() with takesValue
    // set: past the three names above, only the variables' options are left. Another option with a
    // value needs its own branch before this line.
    options.variableTexts[*VariableIndex(option)] = value;
    return true;
}

// The views point to the string literals of the table, not to the returned vector's own storage.
template <class T>
std::vector<std::string_view> NamesOf(const NameTable<T>& table) {
    std::vector<std::string_view> names;
    for (const auto& entry : table)
        names.push_back(entry.first);
    return names;
}

// Only full names match, so "--mod" is unknown. The pointer stays valid because Options() refers
// to a static vector.
const OptionSpelling* Known(std::string_view option) {
    for (const OptionSpelling& known : Options())
        if (known.name == option)
            return &known;
    return nullptr;
}

// "--name", "--name=value" and "-x" are options; "-" alone and "-5", "-(2)"
// and the like are not.
bool IsOption(std::string_view argument) {
    if (argument.starts_with("--"))
        return argument.size() > 2;
    // The cast matters because isalpha is undefined for negative char values, which bytes beyond
    // ASCII can have. An expression such as "-sin(30)" counts as an option here and needs "--"
    // before it.
    return argument.size() > 1 && argument[0] == '-' && std::isalpha(uint8_t(argument[1]));
}

// Starts from empty options and inputs, so nothing read before the error reaches the caller.
CommandLine UsageError(std::string error) {
    return {.action = CommandLine::Action::UsageError,
            .options = {},
            .inputs = {},
            .error = std::move(error)};
}

CommandLine JustDo(CommandLine::Action action) {
    return {.action = action, .options = {}, .inputs = {}, .error = {}};
}

}  // namespace

std::span<const OptionSpelling> Options() {
    // Built on the first call and kept, so the returned span and the pointers from Known stay
    // valid.
    static const std::vector<OptionSpelling> options = [] {
        std::vector<OptionSpelling> all = {
            {"--mode", NamesOf(kModes), true},
            {"--unit", NamesOf(kUnits), true},
            {"--mark", NamesOf(kDecimalMarks), true},
        };
        for (const std::string& variable : VariableOptions())
            all.push_back({variable, {}, true});
        all.insert(all.end(),
                   {{"--notes", {}, false}, {"--help", {}, false}, {"--version", {}, false}});
        return all;
    }();
    return options;
}

// Options go into one EvalOptions for the whole run, so they hold for the expressions before them
// too, and a repeated option's last value wins.
CommandLine ParseCommandLine(std::span<char* const> arguments) {
    CommandLine command;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only the first "--" ends the options; a second one is taken as an expression.
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !IsOption(argument)) {
            // "-" means standard input even after "--".
            if (argument == "-")
                command.inputs.push_back({.standardInput = true, .expression = {}});
            else
                command.inputs.push_back({.standardInput = false, .expression = argument});
            continue;
        }
        // Splits at the first "=", so "--a=1=2" sets a to "1=2". Without "=", find gives npos and
        // substr returns the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view option = argument.substr(0, equals);
        const bool inlineValue = equals != std::string_view::npos;
        const OptionSpelling* known = Known(option);
        if (!known)
            return UsageError("unknown option '" + std::string(option) + "'");
        if (!known->takesValue) {
            // Even an empty value is refused, as in "--notes=".
            if (inlineValue)
                return UsageError("option '" + std::string(option) + "' takes no value");
            // Returns at once, so arguments after --help or --version are not checked, while an
            // error before them has already been reported.
            if (option == "--help" || option == "--version")
                return JustDo(option == "--help" ? CommandLine::Action::Help
                                                 : CommandLine::Action::Version);
            command.options.notes = true;
            continue;
        }
        if (!inlineValue && i + 1 == arguments.size())
            return UsageError("option '" + std::string(option) + "' needs a value");
        // The next argument is taken whatever it looks like: "--a -5" sets a to "-5", and "--mode
        // --notes" reports "--notes" as a bad value. The increment keeps the loop from reading it
        // again.
        const std::string_view value = inlineValue ? argument.substr(equals + 1) : arguments[++i];
        if (!SetOption(command.options, option, value))
            return UsageError("bad value '" + std::string(value) + "' for option '" +
                              std::string(option) + "'");
    }
    // Tests the inputs, not the argument count, so options alone still read standard input.
    if (command.inputs.empty())
        command.inputs.push_back({.standardInput = true, .expression = {}});
    return command;
}

// OptionsDocumentedTest searches this text for each name and value in Options(), so a new one has
// to be added here as well.
std::string_view UsageText() {
    return "usage: zahlbrett-eval [OPTION]... [EXPRESSION | -]...\n"
           "\n"
           "Evaluates each EXPRESSION as the whole text of the input field, in order, and\n"
           "writes one line for it: the value, \"Error\", \"Fehler\", or \"! \" and the report\n"
           "of a floating-point fault. \"-\", or no EXPRESSION at all, evaluates each line\n"
           "of standard input; in such a line, \\n, \\r, \\t and \\\\ stand for a line feed,\n"
           "a carriage return, a tab and a backslash.\n"
           "\n"
           "  --mode math|pocket     with precedence (the default) or strictly left to right\n"
           "  --unit deg|rad|grad    angle unit, degrees by default\n"
           "  --mark .|,             decimal mark of the results, \".\" by default\n"
           "  --a|--b|--c|--d TEXT   text of the variable field a, b, c or d; 0 by default\n"
           "  --notes                after each text's line, its notes on standard error:\n"
           "                         what the value left out or read otherwise than\n"
           "                         written, and why it is \"Error\" or \"Fehler\"\n"
           "  --help                 show this text and exit\n"
           "  --version              show the version and exit\n"
           "\n"
           "An option's value may also follow it after \"=\", as in --mode=pocket. An\n"
           "argument that starts with \"-\" and a letter is an option; after \"--\", every\n"
           "argument is an EXPRESSION.\n"
           "\n"
           "With --notes, each note is one line N:LINE:COLUMN: WEIGHT: TEXT, in German:\n"
           "N counts the evaluated texts from 1, LINE and COLUMN are the place in that\n"
           "text; WEIGHT is \"ursache\" (why it is Error or Fehler), \"warnung\" (the\n"
           "value is not what the text seems to say) or \"hinweis\" (something harmless\n"
           "was skipped), and the notes come in that order. A variable text read\n"
           "otherwise than written has its letter in place of N and comes before the\n"
           "first output line. Beyond the first 32 notes of a text, one line N: ...\n"
           "tells how many more there are. The notes take the decimal mark of the\n"
           "locale (LC_NUMERIC) unless --mark sets one, as the window does.\n"
           "\n"
           "Exit status: 0 done, 1 reading or writing failed, 2 a variable text faults,\n"
           "64 bad usage.\n";
}

std::string_view UsageHint() { return "Try 'zahlbrett-eval --help' for more information.\n"; }

Variables ReadVariables(const EvalOptions& options) {
    Variables variables;
    // Each entry of kVariables holds a pointer to its member of Variables, which pairs text i with
    // the right field without a branch per variable.
    for (std::size_t i = 0; i < kVariables.size(); ++i)
        variables.*kVariables[i].value = ReadNumber(options.variableTexts[i]);
    return variables;
}

}  // namespace zahlbrett::eval
