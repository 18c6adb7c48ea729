// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

namespace zahlbrett {

// The box with all notes, one an item, modal to its window so that no pass
// runs while it shows. Choosing an item (Return or a click) closes it and
// hands the item's row to `choose`; Esc closes it.
class NotesBox : public QDialog {
    Q_OBJECT

public:
    // `choosable`: how many of the first `lines` lead somewhere; the rest are
    // there to read.
    NotesBox(const QStringList& lines, qsizetype choosable, std::function<void(int row)> choose,
             QWidget* owner);
};

}  // namespace zahlbrett
