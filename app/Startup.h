// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTranslator>

#include <optional>

#include "app/DecimalMark.h"
#include "app/NoInputMethod.h"
#include "app/ProgramState.h"
#include "app/ScaleFollower.h"

class QApplication;

namespace zahlbrett {

// The program's start-up around the application object, in its order.
class Startup {
public:
    // Before the application object exists: the floating-point environment,
    // the decimal mark from the locale, the program's name and version, dead
    // keys left to the text fields, and the scaling of the layout's pixels.
    static void BeforeApplication(ProgramState& state);

    // With it: desktop entry, icon, Qt's own texts in German, the watch for
    // changes of the locale, unless the user chose an input method no widget
    // taking input-method text, and on Wayland the windows following a new
    // scale of their screen. Lives as long as the application.
    Startup(QApplication& application, ProgramState& state);

private:
    QTranslator qtTexts_;
    DecimalMarkWatcher decimalMark_;
    NoInputMethod noInputMethod_;
    std::optional<ScaleFollower> scaleFollower_;
};

}  // namespace zahlbrett
