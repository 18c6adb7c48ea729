// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help/HelpFile.h"

#include <QFile>
#include <QStringDecoder>

namespace zahlbrett {
namespace {

// Our help text is a few dozen kilobytes; anything this large is not one.
constexpr qint64 kMaxHelpFileBytes = 4 * 1024 * 1024;

constexpr QStringView kHeaderWord = u"@thema";

bool IsHeader(QStringView line) {
    // The size is compared first, so that the index stays inside the line. "@themas" is ordinary
    // text, while the bare word is a header, which ParseHeader then refuses.
    return line.startsWith(kHeaderWord) &&
           (line.size() == kHeaderWord.size() || line[kHeaderWord.size()].isSpace());
}

// The context number and title of a header line; false where either is missing.
bool ParseHeader(QStringView line, HelpTopic& topic) {
    const QStringView rest = line.mid(kHeaderWord.size()).trimmed();
    // "@thema 12 Erste Schritte" leaves "12 Erste Schritte" here: the gap at 2 parts context 12
    // from the title. Only a blank counts as the gap, so a number with nothing after it fails.
    const qsizetype gap = rest.indexOf(u' ');
    if (gap < 0) {
        return false;
    }
    bool isNumber = false;
    // `topic` is filled in even when the header turns out bad, so the caller may use it only after
    // true. Text that is no number, or one too large for int, clears isNumber.
    topic.context = rest.left(gap).toInt(&isNumber);
    topic.title = rest.mid(gap + 1).trimmed().toString();
    return isNumber && topic.context > 0 && !topic.title.isEmpty();
}

}  // namespace

// Starts from a fresh object, so that topics read before the error are not handed out along with
// it.
HelpFile HelpFile::Failure(HelpFileError error, int line) {
    HelpFile file;
    file.error_ = error;
    file.errorLine_ = line;
    return file;
}

HelpFile HelpFile::Parse(const QByteArray& content) {
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder.decode(content);
    if (decoder.hasError()) {
        return Failure(HelpFileError::NotUtf8);
    }

    // The lines are views into `text`, which has to outlive the loop; what a topic keeps is copied
    // out of them.
    QStringView lines(text);
    if (lines.endsWith(u'\n')) {
        lines.chop(1);  // a final line break ends the last line, it starts no new one
    }
    HelpFile file;
    HelpTopic* current = nullptr;
    int lineNumber = 0;
    for (QStringView line : lines.split(u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (IsHeader(line)) {
            HelpTopic topic;
            if (!ParseHeader(line, topic)) {
                return Failure(HelpFileError::BadHeader, lineNumber);
            }
            // Tested before inserting, since insert would silently replace the earlier topic of
            // that number.
            if (file.topics_.contains(topic.context)) {
                return Failure(HelpFileError::DuplicateContext, lineNumber);
            }
            // Points at the entry inside the map, and is set anew with each insertion, so the text
            // lines that follow go to the latest topic.
            current = &file.topics_.insert(topic.context, topic).value();
        } else if (current) {
            current->html += line;
            current->html += u'\n';
        } else if (!line.trimmed().isEmpty()) {
            // Blank lines may stand before the first header; anything else there means that this
            // is no help file.
            return Failure(HelpFileError::TextBeforeFirstTopic, lineNumber);
        }
    }
    if (file.topics_.isEmpty()) {
        return Failure(HelpFileError::NoTopics);
    }
    return file;
}

HelpFile HelpFile::Read(const QString& path) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        return Failure(HelpFileError::Unreadable);
    }
    if (source.size() > kMaxHelpFileBytes) {
        return Failure(HelpFileError::TooLarge);
    }
    // The read is bounded as well, so a file that grows after the size test cannot fill the
    // memory.
    const QByteArray content = source.read(kMaxHelpFileBytes + 1);
    // read returns just the bytes, so a failure shows only in error(). An empty file passes here
    // and ends as NoTopics in Parse.
    if (source.error() != QFileDevice::NoError) {
        return Failure(HelpFileError::Unreadable);
    }
    return Parse(content);
}

const HelpTopic* HelpFile::Topic(int context) const {
    const auto found = topics_.constFind(context);
    // The pointer leads into this object's map and is good only while the HelpFile lives
    // unchanged; null for an unknown context.
    return found == topics_.cend() ? nullptr : &found.value();
}

QString DescribeHelpFileError(const HelpFile& file, const QString& path) {
    const QString name = QStringLiteral("„%1“").arg(path);
    const QString line = QString::number(file.ErrorLine());
    switch (file.Error()) {
    case HelpFileError::None: return {};
    case HelpFileError::Unreadable:
        return QStringLiteral("Die Hilfedatei %1 konnte nicht geöffnet werden.").arg(name);
    case HelpFileError::TooLarge: return QStringLiteral("Die Hilfedatei %1 ist zu groß.").arg(name);
    case HelpFileError::NotUtf8:
        return QStringLiteral("Die Hilfedatei %1 ist kein UTF-8-Text.").arg(name);
    // Both values go into one arg call, which replaces the markers in a single pass: a path that
    // itself contains "%2" is shown as it is.
    case HelpFileError::TextBeforeFirstTopic:
        return QStringLiteral(
                   "Die Datei %1 ist keine Zahlbrett-Hilfedatei: Zeile %2 gehört zu "
                   "keinem Thema.")
            .arg(name, line);
    case HelpFileError::BadHeader:
        return QStringLiteral(
                   "Die Hilfedatei %1 ist fehlerhaft: Zeile %2 nennt keine gültige "
                   "Kontextnummer mit Titel.")
            .arg(name, line);
    case HelpFileError::DuplicateContext:
        return QStringLiteral(
                   "Die Hilfedatei %1 ist fehlerhaft: Die Kontextnummer in Zeile %2 "
                   "kommt schon vorher vor.")
            .arg(name, line);
    case HelpFileError::NoTopics:
        return QStringLiteral("Die Hilfedatei %1 enthält keine Themen.").arg(name);
    }
    return {};
}

QString TopicAddress(int context) {
    return QStringLiteral("%1:%2").arg(QLatin1String(kTopicScheme)).arg(context);
}

}  // namespace zahlbrett
