// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HelpAndVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "app/help/ProgramName.h"

namespace zahlbrett {

void AnswerHelpOrVersion(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        ProgramName() +
        QStringLiteral(", a calculator that shows the result while you type.\n"
                       "Qt's own options, such as -platform, -style or -reverse, work as well."));
    // Qt's options are single words after one dash: "-stylesheet" is no "-h".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt's own --help-all would need a display to list Qt's options.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    // Options the parser does not know are Qt's; they are no error here.
    parser.parse(arguments);
    if (!parser.isSet(help) && !parser.isSet(version))
        return;
    // The usage line names the program as it was started, which the parser
    // reads from an application object; one without a display serves.
    QCoreApplication answering(argc, argv);
    if (parser.isSet(help))
        parser.showHelp();
    parser.showVersion();
}

}  // namespace zahlbrett
