// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual pages and the help file name every function of the table of
// names, each in its own markup, and the golden corpus's script lists exactly
// the table's functions, so a new function cannot be left out of them.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Names.h"

namespace zahlbrett {
namespace {

struct Document {
    const char* path;
    // How the document marks a function name, with "%" for the name: a man
    // page sets it in bold on a line of its own, the help file as code.
    std::vector<std::string> markups;
};

void PrintTo(const Document& document, std::ostream* os) { *os << document.path; }

std::string Contents(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

std::string Marked(std::string markup, std::string_view name) {
    return markup.replace(markup.find('%'), 1, name);
}

class FunctionNames : public testing::TestWithParam<Document> {};

TEST_P(FunctionNames, AreEachListed) {
    const Document& document = GetParam();
    const std::string contents = Contents(document.path);
    ASSERT_FALSE(contents.empty()) << "cannot read " << document.path;
    for (const FunctionEntry& entry : kFunctions) {
        bool listed = false;
        for (const std::string& markup : document.markups)
            listed = listed || contents.find(Marked(markup, entry.name)) != std::string::npos;
        EXPECT_TRUE(listed) << entry.name << " is missing from " << document.path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, FunctionNames,
    testing::Values(Document{ZAHLBRETT_MAN_DIR "/zahlbrett.1", {"\n.B %\n", "\n.BR % "}},
                    Document{ZAHLBRETT_MAN_DIR "/zahlbrett-eval.1", {"\n.B %\n", "\n.BR % "}},
                    Document{ZAHLBRETT_HELP_FILE, {"<code>%</code>"}}));

// The names of the script's list `list = ["abs", "acos",\n ...]`.
std::vector<std::string_view> Listed(std::string_view script, std::string_view list) {
    std::vector<std::string_view> names;
    std::string opening = "\n";
    opening.append(list).append(" = [");
    const std::size_t start = script.find(opening);
    const std::size_t end = script.find(']', start);
    if (start == std::string_view::npos || end == std::string_view::npos)
        return names;
    for (std::size_t open = script.find('"', start); open < end;) {
        const std::size_t close = script.find('"', open + 1);
        names.push_back(script.substr(open + 1, close - open - 1));
        open = script.find('"', close + 1);
    }
    return names;
}

TEST(CorpusFunctions, AreTheTablesInItsOrder) {
    const std::string script = Contents(ZAHLBRETT_CORPUS_SCRIPT);
    ASSERT_FALSE(script.empty()) << "cannot read " << ZAHLBRETT_CORPUS_SCRIPT;
    std::vector<std::string_view> oneArgument;
    std::vector<std::string_view> furtherArguments;
    for (const FunctionEntry& entry : kFunctions)
        (entry.takesFurtherArguments ? furtherArguments : oneArgument).push_back(entry.name);
    EXPECT_EQ(Listed(script, "FUNCTIONS"), oneArgument) << ZAHLBRETT_CORPUS_SCRIPT;
    EXPECT_EQ(Listed(script, "FURTHER_ARGUMENTS"), furtherArguments) << ZAHLBRETT_CORPUS_SCRIPT;
}

}  // namespace
}  // namespace zahlbrett
