// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class QKeyEvent;

namespace zahlbrett {

// Dead keys of a text field, as the desktop the calculator is made for types
// them: a dead key types nothing at first; the next character combines with
// it where the two make a Latin-1 letter ("^" then "a" types "â"), Space types
// the accent alone, and any other character is typed after the accent ("^"
// then "2" types "^2", so that 3^2 can be typed on a German keyboard).
class DeadKeys {
public:
    // The text that `press` types; nothing while it is a dead key that waits
    // for the next character. Keys that type nothing (Shift, AltGr, arrows)
    // leave a waiting dead key waiting.
    std::optional<QString> Typed(const QKeyEvent& press);

    // Forgets a waiting dead key, as when the field loses the focus.
    void Reset() { waiting_.reset(); }

private:
    struct Accent {
        QChar spacing;    // typed alone
        QChar combining;  // the mark that combines with a letter
    };
    static std::optional<Accent> AccentOf(int key);
    static QString Combined(const Accent& accent, const QString& text);

    std::optional<Accent> waiting_;
};

}  // namespace zahlbrett
