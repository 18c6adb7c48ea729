// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/NoteLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QTextLayout>

#include <algorithm>
#include <optional>

namespace zahlbrett {

namespace {

// Orca reads out a notification when it shows; a label only when it has the
// focus, which this one never takes.
class NotificationInterface : public QAccessibleWidget {
public:
    explicit NotificationInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
};

QAccessibleInterface* NotificationFactory(const QString&, QObject* object) {
    if (auto* line = qobject_cast<NoteLine*>(object))
        return new NotificationInterface(line);
    return nullptr;
}

// `text` broken into lines `width` wide; none where it takes more than two.
std::optional<QString> InTwoLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (lines.size() > 2)
        return std::nullopt;
    return lines.join(u'\n');
}

// The longest of `lengths` 0 to `longest` for which `fits(length)`, if one does.
template <class Fits>
std::optional<qsizetype> Longest(qsizetype longest, Fits fits) {
    if (!fits(0))
        return std::nullopt;
    qsizetype low = 0;
    qsizetype high = longest;
    while (low < high) {
        const qsizetype middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// `text` and `count` in two lines: as they are where they fit; else with the
// first quotation shortened in its middle (the input restated, the least
// needed); else with its middle left out, from the quotation to a word of
// its end, since a note ends with what to write instead.
QString Fitted(const QString& text, const QString& count, const QFont& font, int width) {
    if (const auto lines = InTwoLines(text + count, font, width))
        return *lines;
    const QString ellipsis = QStringLiteral("…");
    const qsizetype open = text.indexOf(u'„');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'“', open + 1);
    QString shortened = text;
    // A quotation of a few characters gains nothing by an ellipsis.
    constexpr qsizetype kShortestCut = 5;
    if (close - open - 1 >= kShortestCut) {
        const QString quoted = text.mid(open + 1, close - open - 1);
        const auto withQuote = [&](qsizetype kept) {
            kept = std::max<qsizetype>(kept, 2);
            const qsizetype head = (kept + 1) / 2;
            return text.left(open + 1) + quoted.left(head) + ellipsis + quoted.right(kept - head) +
                   text.mid(close);
        };
        const auto kept = Longest(quoted.size() - 1, [&](qsizetype length) {
            return InTwoLines(withQuote(length) + count, font, width).has_value();
        });
        if (kept)
            return *InTwoLines(withQuote(*kept) + count, font, width);
        shortened = withQuote(2);
    }
    // The input restated, then the end from a word on: what to write instead.
    const qsizetype quoteEnd = shortened.indexOf(u'“');
    QString head = quoteEnd < 0 ? QString() : shortened.left(quoteEnd + 1) + u' ';
    if (!InTwoLines(head + ellipsis + count, font, width))
        head.clear();
    const QString rest = shortened.mid(head.size());
    const auto tail = [&](qsizetype length) {
        QString end = rest.right(length);
        // A whole word, where the cut falls inside one.
        if (length < rest.size() && !rest.at(rest.size() - length - 1).isSpace())
            end = end.mid(end.indexOf(u' ') + 1);
        return head + ellipsis + u' ' + end + count;
    };
    const auto kept = Longest(rest.size(), [&](qsizetype length) {
        return InTwoLines(tail(length), font, width).has_value();
    });
    return InTwoLines(tail(kept.value_or(0)), font, width).value_or(count);
}

// The name while the line is empty, and hidden.
const QString kNothingToSay = QStringLiteral("Keine Hinweise");

}  // namespace

NoteLine::NoteLine(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(NotificationFactory), true);
    Q_UNUSED(factoryInstalled);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(kNothingToSay);
    hide();
}

void NoteLine::Show(const QString& text, const QString& count) {
    if (text == text_ && count == count_)
        return;
    // Showing the line tells screen readers by itself.
    const bool wasShown = !isHidden();
    text_ = text;
    count_ = count;
    setAccessibleName(text.isEmpty() ? kNothingToSay : Text());
    Fit();
    setVisible(!text.isEmpty());
    if (wasShown && !text.isEmpty())
        Announce();
}

void NoteLine::SetBaseline(int y) {
    baseline_ = y;
    Fit();
}

void NoteLine::Fit() {
    const QString shown = Fitted(text_, count_, font(), width());
    // One line stands on the baseline; two fill the height from the top.
    const int top = shown.contains(u'\n') || baseline_ < 0
                        ? 0
                        : std::max(0, baseline_ - y() - QFontMetrics(font()).ascent());
    setContentsMargins(0, top, 0, 0);
    setText(shown);
}

// Qt 6.4 has no announcement, and its AT-SPI bridge passes no alert on; a
// notification that shows is what screen readers speak, so each new text
// says so, also while the line is on screen already.
void NoteLine::Announce() {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void NoteLine::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void NoteLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void NoteLine::moveEvent(QMoveEvent* event) {
    QLabel::moveEvent(event);
    Fit();
}

}  // namespace zahlbrett
