// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/LocaleMark.h"

#include <clocale>
#include <string>

namespace zahlbrett::eval {

char LocaleDecimalMark() {
    // Asked and put back: nothing else in the program reads the locale's numbers.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "");
    const char mark = *std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, before.c_str());
    return mark == ',' ? ',' : '.';
}

}  // namespace zahlbrett::eval
