// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include "app/Calculator.h"
#include "app/HelpAndVersion.h"
#include "app/ProgramState.h"
#include "app/Startup.h"
#include "app/help/HelpViewer.h"

// Starts the program and runs its event loop. Help and version requests are answered before the
// QApplication exists, whereas the help path is computed after it, as it may need the program's
// folder. The state is declared first and so outlives its users.
int main(int argc, char* argv[]) {
    using namespace zahlbrett;

    ProgramState state;
    Startup::BeforeApplication(state);
    AnswerHelpOrVersion(argc, argv);
    QApplication app(argc, argv);
    Startup startup(app, state);

    WindowServices services;
    services.helpFile = HelpFilePath();
    THauptformular Hauptformular(state, std::move(services));
    Hauptformular.show();
    return QApplication::exec();
}
