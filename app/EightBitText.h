// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

#include "engine/Evaluation.h"

namespace zahlbrett {

// Appends `text` one 8-bit character per character (Latin-1); a paragraph
// separator, as a text document joins its lines, becomes CR LF.
void AppendEightBit(QStringView text, std::string& out);

std::string ToEightBit(QStringView text);

QString FromEightBit(std::string_view text);

}  // namespace zahlbrett
