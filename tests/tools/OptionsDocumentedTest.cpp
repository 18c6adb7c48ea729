// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every option the parser accepts, and every value it takes, is in --help and
// in the manual page: an option added to the parser alone fails here.

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Notes.h"
#include "tools/CommandLine.h"

namespace zahlbrett::eval::testing {
namespace {

// The manual page's source as its reader sees the names: "\-" is a minus.
std::string ManualPageText() {
    std::ifstream file(ZAHLBRETT_EVAL_MAN_PAGE);
    std::stringstream source;
    source << file.rdbuf();
    std::string text = source.str();
    for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at))
        text.erase(at, 1);
    return text;
}

TEST(OptionsDocumented, InHelpAndManualPage) {
    const std::string manual = ManualPageText();
    ASSERT_NE(manual.find(".SH OPTIONS"), std::string::npos) << ZAHLBRETT_EVAL_MAN_PAGE;
    const std::string_view help = UsageText();
    for (const OptionSpelling& option : Options()) {
        EXPECT_NE(help.find(option.name), std::string_view::npos) << option.name << " in --help";
        EXPECT_NE(manual.find(option.name), std::string::npos) << option.name << " in the page";
        for (std::string_view value : option.values) {
            EXPECT_NE(help.find(value), std::string_view::npos) << option.name << " " << value;
            EXPECT_NE(manual.find(value), std::string::npos) << option.name << " " << value;
        }
    }
}

// The page says how many notes of a text have a line, as many as a pass keeps.
TEST(OptionsDocumented, KeptNotesAsManyAsAPassKeeps) {
    const std::string said = "the first " + std::to_string(PassNotes::kKept) + " notes";
    EXPECT_NE(ManualPageText().find(said), std::string::npos) << said;
}

TEST(OptionsDocumented, ParserTakesEachListedValue) {
    for (const OptionSpelling& option : Options()) {
        for (std::string_view value : option.values) {
            const std::string argument = std::string(option.name) + "=" + std::string(value);
            char* const arguments[] = {const_cast<char*>(argument.c_str())};
            EXPECT_EQ(ParseCommandLine(arguments).action, CommandLine::Action::Run) << argument;
        }
    }
}

}  // namespace
}  // namespace zahlbrett::eval::testing
