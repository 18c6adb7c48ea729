// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWidget;

namespace zahlbrett {

// The smallest client area that shows every control of `window` whole, the
// hidden ones included. The controls keep their places whatever the window's
// size, so it reaches to the right and bottom edges of the farthest ones.
// Logical pixels: it grows with the desktop's scale as the controls do.
QSize SizeShowingEveryControl(const QWidget& window);

}  // namespace zahlbrett
