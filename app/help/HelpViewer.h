// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace zahlbrett {

// Opens the help window of `owner` at the topic with the given context number
// of `helpFile`, creating the window on first use and reusing it afterwards.
// A file that cannot be read, or a context it lacks, is reported in a message
// box; the help window, if any, is left as it was. A window that opens covers
// nothing of `keepClear` (global coordinates), where the screen has room.
void ShowHelpContext(QWidget* owner, const QString& helpFile, int context,
                     const QRect& keepClear = QRect());

// Absolute path of "Zahlbrett.hlp": in the folder chosen at configure time, or
// else in share/zahlbrett/help relative to the folder of the running program,
// so that an installed tree can be moved as a whole.
QString HelpFilePath();

}  // namespace zahlbrett
