// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

namespace zahlbrett {

// Sets the tooltip of `control`, and the one open for it, if any, follows: it
// shows the new text, or closes when there is none. On X11 and Wayland an open
// tooltip stays while the user types, and would go on with the former text.
void SetLiveToolTip(QWidget& control, const QString& text);

}  // namespace zahlbrett
