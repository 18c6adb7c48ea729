// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoftExtended.h"

#include <ostream>

namespace zahlbrett {

std::ostream& operator<<(std::ostream& out, SoftExtended x) {
    return out << static_cast<long double>(x);
}

}  // namespace zahlbrett
