// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual pages and the help file name every function of the table of
// names, each in its own markup, so a new function cannot be left out of them.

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

}  // namespace
}  // namespace zahlbrett
