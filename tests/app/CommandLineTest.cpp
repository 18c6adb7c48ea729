// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window program's command line: --help and --version answer without a
// window or a display; Qt's own options still reach Qt.
//
// The program is started with posix_spawn, not QProcess: the tests of a cross
// build run under qemu's user mode, whose clone() refuses the flags that
// QProcess's fork uses.
#include <string>
#include <vector>

#include <unistd.h>

#include <QTest>

#include "testsupport/ChildProcess.h"

using zahlbrett::testsupport::Descriptor;
using zahlbrett::testsupport::Pipe;
using zahlbrett::testsupport::SpawnChild;
using zahlbrett::testsupport::WaitForExit;

namespace {

// What the program wrote on its standard output and error, in one stream.
struct ProgramRun {
    QString output;
    bool exitsNormally = false;  // with status 0
};

ProgramRun RunProgram(const QStringList& arguments) {
    std::vector<std::string> command{ZAHLBRETT_COMMAND};
    for (const QString& argument : arguments)
        command.push_back(argument.toStdString());
    Pipe output;
    const pid_t pid = SpawnChild(command, {.output = Descriptor{output.WriteEnd()},
                                           .errors = Descriptor{output.WriteEnd()}});
    output.CloseWriteEnd();
    QByteArray text;
    char block[4096];
    ssize_t count = 0;
    while ((count = read(output.ReadEnd(), block, sizeof block)) > 0)
        text.append(block, count);
    return {QString::fromLocal8Bit(text), WaitForExit(pid) == 0};
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
};

// No display, for the program started from here: a window, or even the
// application object, could not start.
void CommandLineTest::initTestCase() {
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "xcb");
}

void CommandLineTest::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exitsNormally");
    QTest::addColumn<QString>("expectedOutput");
    const QString version = QStringLiteral("Zahlbrett " ZAHLBRETT_VERSION "\n");
    QTest::newRow("--help") << QStringList{"--help"} << true << "zahlbrett [options]";
    QTest::newRow("-h") << QStringList{"-h"} << true << "--version";
    QTest::newRow("--version") << QStringList{"--version"} << true << version;
    QTest::newRow("-v") << QStringList{"-v"} << true << version;
    // Qt's option words are no short options: the h of -stylesheet asks for no help.
    QTest::newRow("Qt's -stylesheet beside --version")
        << QStringList{"-stylesheet", "none.qss", "--version"} << true << version;
    // Without --help or --version the arguments go to Qt, which knows no such platform.
    QTest::newRow("Qt's -platform reaches Qt")
        << QStringList{"-platform", "nosuchplatform"} << false << "nosuchplatform";
}

void CommandLineTest::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, exitsNormally);
    QFETCH(QString, expectedOutput);

    const ProgramRun run = RunProgram(arguments);
    QVERIFY2(run.output.contains(expectedOutput), qPrintable(run.output));
    QCOMPARE(run.exitsNormally, exitsNormally);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
