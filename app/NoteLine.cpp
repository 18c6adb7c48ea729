// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/NoteLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QTextLayout>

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

// `text` broken into lines `width` wide: the first as it breaks, the rest in
// a second line, cut short with "…" where it is longer.
QString InTwoLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (!first.isValid()) {
        layout.endLayout();
        return text;
    }
    first.setLineWidth(width);
    const qsizetype firstLength = first.textStart() + first.textLength();
    layout.endLayout();
    const QString rest = text.mid(firstLength);
    if (rest.isEmpty())
        return text;
    return text.left(firstLength).trimmed() + u'\n' +
           QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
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

void NoteLine::Show(const QString& text) {
    if (text == text_)
        return;
    // Showing the line tells screen readers by itself.
    const bool wasShown = !isHidden();
    text_ = text;
    setAccessibleName(text.isEmpty() ? kNothingToSay : text);
    Fit();
    setVisible(!text.isEmpty());
    if (wasShown && !text.isEmpty())
        Announce();
}

void NoteLine::Fit() { setText(InTwoLines(text_, font(), contentsRect().width())); }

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

}  // namespace zahlbrett
