// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace zahlbrett {

// One topic of the help file: reached by its context number, shown as HTML.
struct HelpTopic {
    int context = 0;
    QString title;
    QString html;
};

// Why a help file could not be used.
enum class HelpFileError {
    None,
    Unreadable,  // missing, a folder, or no read permission
    TooLarge,    // larger than any help text we ship by far
    NotUtf8,
    TextBeforeFirstTopic,  // the file does not start with a topic header
    BadHeader,             // a header without a positive context number or a title
    DuplicateContext,
    NoTopics,
};

// The help file format: UTF-8 text; each topic starts with a header line
//   @thema <context number> <title>
// and its body is HTML up to the next header. Blank lines may precede the
// first header; nothing else may. Links between topics use "thema:<number>".
class HelpFile {
public:
    static HelpFile Parse(const QByteArray& content);
    static HelpFile Read(const QString& path);

    bool IsValid() const { return error_ == HelpFileError::None; }
    HelpFileError Error() const { return error_; }
    int ErrorLine() const { return errorLine_; }  // 1-based, 0 where no line is to blame

    const HelpTopic* Topic(int context) const;
    QList<int> Contexts() const { return topics_.keys(); }

private:
    static HelpFile Failure(HelpFileError error, int line = 0);

    QMap<int, HelpTopic> topics_;
    HelpFileError error_ = HelpFileError::None;
    int errorLine_ = 0;
};

// The German message for a help file that cannot be used, naming the file.
QString DescribeHelpFileError(const HelpFile& file, const QString& path);

// The scheme of links between topics, and the address of one topic.
inline constexpr char kTopicScheme[] = "thema";
QString TopicAddress(int context);

}  // namespace zahlbrett
