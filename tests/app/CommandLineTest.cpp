// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window program's command line: --help and --version answer without a
// window or a display; Qt's own options still reach Qt.
#include <QProcess>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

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

    // No display: a window, or even the application object, could not start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZAHLBRETT_PROGRAM), arguments);
    QVERIFY(program.waitForFinished());
    const QString output =
        QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(output.contains(expectedOutput), qPrintable(output));
    const bool normalExit = program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
    QCOMPARE(normalExit, exitsNormally);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
