// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zahlbrett {

// The program's name, as the desktop, its windows and its message boxes show it.
inline QString ProgramName() { return QStringLiteral("Zahlbrett"); }

// The title of the help's window and of its messages.
inline QString HelpTitle() { return ProgramName() + QStringLiteral(" – Hilfe"); }

}  // namespace zahlbrett
