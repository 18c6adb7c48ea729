// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help/HelpFile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/help/QStringPrinter.h"

#include <cctype>
#include <ostream>
#include <string>

namespace zahlbrett {
namespace {

// Checks how help text is cut into topics and how failures are reported. A header line "@thema", a
// number and a title opens a topic, and the lines up to the next header are its HTML. Parse works
// on bytes and Read on a path; both return a HelpFile that carries its own error and line instead
// of throwing, which DescribeHelpFileError turns into German text. The last test applies the same
// calls to the shipped file.
struct MalformedCase {
    const char* name;
    const char* content;
    HelpFileError error;
    // Counts from 1; 0 means that the error belongs to no single line, as with NoTopics or
    // NotUtf8.
    int line;
};

std::ostream& operator<<(std::ostream& out, const MalformedCase& c) { return out << c.name; }

class MalformedHelpFile : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedHelpFile, IsRejectedWithItsLine) {
    const MalformedCase& c = GetParam();
    const HelpFile file = HelpFile::Parse(QByteArray(c.content));
    EXPECT_FALSE(file.IsValid()) << "content: " << c.content;
    EXPECT_EQ(file.Error(), c.error) << "content: " << c.content;
    EXPECT_EQ(file.ErrorLine(), c.line) << "content: " << c.content;
    EXPECT_EQ(file.Topic(1), nullptr);
}

const MalformedCase kMalformed[] = {
    {"empty", "", HelpFileError::NoTopics, 0},
    {"blank lines only", "\n  \n\n", HelpFileError::NoTopics, 0},
    {"text before the first topic", "\nHilfe\n@thema 1 Inhalt\n",
     HelpFileError::TextBeforeFirstTopic, 2},
    {"header without number", "@thema Inhalt\n", HelpFileError::BadHeader, 1},
    {"header without title", "@thema 1\n", HelpFileError::BadHeader, 1},
    {"header with blank title", "@thema 1    \n", HelpFileError::BadHeader, 1},
    {"context zero", "@thema 0 Null\n", HelpFileError::BadHeader, 1},
    {"negative context", "@thema -3 Minus\n", HelpFileError::BadHeader, 1},
    {"context beyond int", "@thema 99999999999 Riesig\n", HelpFileError::BadHeader, 1},
    {"context with a fraction", "@thema 1.5 Halb\n", HelpFileError::BadHeader, 1},
    {"duplicate context", "@thema 1 A\nx\n@thema 2 B\n@thema 1 C\n",
     HelpFileError::DuplicateContext, 4},
    {"latin-1 umlaut",
     "@thema 1 Gr\xf6\xdf"
     "e\n",
     HelpFileError::NotUtf8, 0},
    {"binary file of another format", "?_\x03\x01\x10", HelpFileError::TextBeforeFirstTopic, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, MalformedHelpFile, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "latin-1 umlaut" becomes "latin_1_umlaut". Names
                             // must stay distinct after this replacement.
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // char values other than EOF.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

// The input mixes a byte order mark, CRLF and LF. The mark disappears, CRLF becomes LF in the
// HTML, and the trailing empty line stays. In a title the blanks after the number go, while double
// blanks inside it remain.
TEST(HelpFileParse, SplitsTopicsAtHeadersAndKeepsTheirHtml) {
    const HelpFile file = HelpFile::Parse(
        "\xef\xbb\xbf\r\n@thema 1 Inhalt\r\n<p>Siehe <a href=\"thema:20\">Tasten</a></p>\r\n"
        "@thema 20   Tastenkürzel  und mehr\n<p>Alt+T</p>\n\n");
    ASSERT_TRUE(file.IsValid());
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(file.Contexts(), (QList<int>{1, 20}));

    const HelpTopic* contents = file.Topic(1);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->title, QStringLiteral("Inhalt"));
    EXPECT_EQ(contents->html, QStringLiteral("<p>Siehe <a href=\"thema:20\">Tasten</a></p>\n"));

    const HelpTopic* keys = file.Topic(20);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->title, QStringLiteral("Tastenkürzel  und mehr"));
    EXPECT_EQ(keys->html, QStringLiteral("<p>Alt+T</p>\n\n"));

    EXPECT_EQ(file.Topic(2), nullptr);
}

// A longer word such as "@themen" or a blank before "@thema" makes the line ordinary text of the
// current topic.
TEST(HelpFileParse, OnlyTheWholeHeaderWordStartsATopic) {
    const HelpFile file =
        HelpFile::Parse("@thema 1 Inhalt\n@themen sind hier Text\n @thema 2 auch\n");
    ASSERT_TRUE(file.IsValid());
    EXPECT_EQ(file.Contexts(), QList<int>{1});
    EXPECT_EQ(file.Topic(1)->html, QStringLiteral("@themen sind hier Text\n @thema 2 auch\n"));
}

class HelpFileOnDisk : public ::testing::Test {
protected:
    // The file is closed when out goes out of scope, so the content is on disk before the caller
    // reads the returned path.
    QString Write(const char* name, const QByteArray& content) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return path;
    }

    // Each test gets its own folder, which is removed with its files when the fixture is
    // destroyed.
    QTemporaryDir folder;
};

TEST_F(HelpFileOnDisk, ReadsAValidFile) {
    const HelpFile file = HelpFile::Read(Write("Zahlbrett.hlp", "@thema 1 Inhalt\n<p>Hallo</p>\n"));
    ASSERT_TRUE(file.IsValid());
    EXPECT_EQ(file.Topic(1)->title, QStringLiteral("Inhalt"));
}

TEST_F(HelpFileOnDisk, MissingFileAndFolderAreUnreadable) {
    EXPECT_EQ(HelpFile::Read(folder.filePath("fehlt.hlp")).Error(), HelpFileError::Unreadable);
    EXPECT_EQ(HelpFile::Read(folder.path()).Error(), HelpFileError::Unreadable);
}

// The header is valid, so only the size, just over 5 MiB, can cause the refusal.
TEST_F(HelpFileOnDisk, RefusesAFileFarLargerThanAnyHelpText) {
    const QByteArray header = "@thema 1 Inhalt\n";
    const QByteArray filler(5 * 1024 * 1024, 'x');
    EXPECT_EQ(HelpFile::Read(Write("riesig.hlp", header + filler)).Error(),
              HelpFileError::TooLarge);
}

TEST(HelpFileErrorText, NamesTheFileAndTheLineInGerman) {
    const QString path = QStringLiteral("/nirgends/Zahlbrett.hlp");
    EXPECT_EQ(
        DescribeHelpFileError(HelpFile::Read(path), path),
        QStringLiteral("Die Hilfedatei „/nirgends/Zahlbrett.hlp“ konnte nicht geöffnet werden."));
    // Parse never sees a path; the one passed here only supplies the name in the message.
    EXPECT_EQ(DescribeHelpFileError(HelpFile::Parse("@thema 1 A\n@thema 1 B\n"), path),
              QStringLiteral("Die Hilfedatei „/nirgends/Zahlbrett.hlp“ ist fehlerhaft: Die "
                             "Kontextnummer in Zeile 2 kommt schon vorher vor."));
    // A valid file yields an empty text, so callers can tell it from an error.
    EXPECT_TRUE(DescribeHelpFileError(HelpFile::Parse("@thema 1 A\n"), path).isEmpty());
}

TEST(ShippedHelpFile, HasTheContentsTopicAndEveryLinkLeadsToATopic) {
    const HelpFile file = HelpFile::Read(QStringLiteral(ZAHLBRETT_SHIPPED_HELP_FILE));
    // Must be an ASSERT, since the code below dereferences topics; the description is streamed
    // only on failure.
    ASSERT_TRUE(file.IsValid())
        << DescribeHelpFileError(file, ZAHLBRETT_SHIPPED_HELP_FILE).toStdString();
    ASSERT_NE(file.Topic(1), nullptr);

    const QRegularExpression link(QStringLiteral("href=\"thema:(\\d+)\""));
    for (int context : file.Contexts()) {
        for (const auto& match : link.globalMatch(file.Topic(context)->html)) {
            // A number too large for int makes toInt return 0, which is no valid context, so such
            // a link fails as well.
            EXPECT_NE(file.Topic(match.captured(1).toInt()), nullptr)
                << "topic " << context << " links to " << match.captured(0).toStdString();
        }
    }
}

}  // namespace
}  // namespace zahlbrett
