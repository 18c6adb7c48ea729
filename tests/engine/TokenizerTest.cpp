// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A lookahead takes the blanks before the token it looks at, and the next
// token must start there without a second scan: the same tokens, places and
// classes as without the lookahead, one scan for blanks per token.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Tokenizer.h"

namespace zahlbrett {
namespace {

using CountingTokenizer = BasicTokenizer<true, true>;

struct Seen {
    char kind;
    std::string text;
    bool operator==(const Seen&) const = default;
};

// The tokens of `text` with, after each, the lookahead's class where
// `lookAhead` is set.
std::vector<Seen> Tokens(const std::string& text, bool lookAhead, std::vector<char>* classes,
                         std::size_t* scans) {
    CountingTokenizer tokens(text);
    std::vector<Seen> seen;
    for (;;) {
        const Token token = tokens.NextUnclassified();
        seen.push_back({token.kind, std::string(token.text)});
        if (tokens.Finished())
            break;
        if (lookAhead)
            classes->push_back(tokens.LookaheadClass());
    }
    *scans = tokens.BlankScans();
    return seen;
}

// Runs of blanks, tabs and line breaks of every length up to past two words
// of eight bytes, before and after operators, numbers, words and a stray
// character, and at the end of the text.
std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const std::string run : {"", " ", "\t", " \r\n ", "        ", "  \t  \n    \t         "})
        for (const std::string token : {"12.5", "sin", "+", "(", "#", "x"})
            texts.push_back(run + token + run + "3" + run + "*" + run + token + run);
    for (int length = 0; length <= 20; ++length)
        texts.push_back(std::string(1, '1').append(length, ' ').append("+2").append(length, '\n'));
    return texts;
}

TEST(Tokenizer, LookaheadGivesTheSameTokensScanningEachRunOfBlanksOnce) {
    for (const std::string& text : Texts()) {
        std::vector<char> classes;
        std::size_t scansWithout = 0;
        std::size_t scansWith = 0;
        const std::vector<Seen> without = Tokens(text, false, nullptr, &scansWithout);
        const std::vector<Seen> with = Tokens(text, true, &classes, &scansWith);
        EXPECT_EQ(with, without) << "'" << text << "'";
        ASSERT_EQ(classes.size() + 1, without.size());
        for (std::size_t i = 0; i < classes.size(); ++i)
            EXPECT_EQ(classes[i], without[i + 1].kind) << "'" << text << "', token " << i + 1;
        EXPECT_EQ(scansWith, without.size()) << "'" << text << "'";
    }
}

// A long run of blanks goes eight bytes at a time, whoever takes it: only
// the bytes after the last whole eight are stepped over one by one.
TEST(Tokenizer, TakesLongRunsOfBlanksEightAtATime) {
    for (const std::size_t length : {7, 8, 9, 16, 17, 40, 1000}) {
        const std::string run(length, ' ');
        const std::string text = "1" + run + "+" + run + "2" + run + "*3";
        CountingTokenizer tokens(text);
        for (tokens.NextUnclassified(); !tokens.Finished(); tokens.NextUnclassified())
            tokens.LookaheadClass();
        EXPECT_LE(tokens.SingleSteps(), 3 * (length % 8)) << length << " blanks";
    }
}

}  // namespace
}  // namespace zahlbrett
