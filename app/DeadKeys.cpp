// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DeadKeys.h"

#include <QKeyEvent>

#include <utility>

namespace zahlbrett {

// Turns key presses into the text a field should insert, keeping at most one accent in waiting_
// between calls. Typed must see the presses in order: it stores an accent that AccentOf
// recognises, or joins the stored one to the next text through Combined. Its empty optional means
// an accent now waits, while an empty string means the key types nothing.
std::optional<DeadKeys::Accent> DeadKeys::AccentOf(int key) {
    switch (key) {
    case Qt::Key_Dead_Circumflex: return Accent{u'^', QChar(0x0302)};
    case Qt::Key_Dead_Grave: return Accent{u'`', QChar(0x0300)};
    case Qt::Key_Dead_Acute: return Accent{QChar(0x00B4), QChar(0x0301)};
    case Qt::Key_Dead_Tilde: return Accent{u'~', QChar(0x0303)};
    case Qt::Key_Dead_Diaeresis: return Accent{QChar(0x00A8), QChar(0x0308)};
    case Qt::Key_Dead_Cedilla: return Accent{QChar(0x00B8), QChar(0x0327)};
    default: return std::nullopt;
    }
}

QString DeadKeys::Combined(const Accent& accent, const QString& text) {
    if (text == QLatin1String(" "))
        return QString(accent.spacing);
    if (text.size() == 1 && text[0].isLetter()) {
        // Form C merges letter and mark where Unicode has one character for both: "a" gives
        // U+00E2, but "w" gives U+0175, beyond 0xFF, and so becomes "^w".
        const QString letter = (text + accent.combining).normalized(QString::NormalizationForm_C);
        if (letter.size() == 1 && letter[0].unicode() <= 0xFF)
            return letter;
    }
    return accent.spacing + text;
}

std::optional<QString> DeadKeys::Typed(const QKeyEvent& press) {
    if (const std::optional<Accent> accent = AccentOf(press.key())) {
        if (waiting_) {
            // A second dead key types both accents.
            const QChar first = std::exchange(waiting_, std::nullopt)->spacing;
            return QString(first) + accent->spacing;
        }
        waiting_ = accent;
        return std::nullopt;
    }
    const QString text = press.text();
    if (!waiting_ || text.isEmpty())
        return text;
    // The accent is used up here, even if the key then drops it.
    const Accent accent = *std::exchange(waiting_, std::nullopt);
    // Backspace, Return, Esc and the like drop the accent and act as usual.
    if (!text[0].isPrint())
        return text;
    return Combined(accent, text);
}

}  // namespace zahlbrett
