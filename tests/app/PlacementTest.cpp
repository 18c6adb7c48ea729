// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window opens: at 240,243 when the screen's available area holds
// it there, otherwise moved up and left just far enough to be wholly visible.
#include <QTest>

#include "WindowFixture.h"
#include "app/ScreenPlacement.h"

using namespace zahlbrett;

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placeWithin_data();
    void placeWithin();
    void windowOpensWhollyOnNarrowScreen();
};

void PlacementTest::placeWithin_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");
    // The window's frame at its place: 240,243, 629 x 283.
    QTest::newRow("full HD holds it at its place") << QRect(0, 0, 1920, 1080) << QPoint(240, 243);
    QTest::newRow("just large enough") << QRect(0, 0, 869, 526) << QPoint(240, 243);
    QTest::newRow("one pixel too narrow and too low") << QRect(0, 0, 868, 525) << QPoint(239, 242);
    QTest::newRow("800 x 600 moves it left only") << QRect(0, 0, 800, 600) << QPoint(171, 243);
    QTest::newRow("a panel at the bottom moves it up")
        << QRect(0, 0, 1024, 480) << QPoint(240, 197);
    QTest::newRow("a panel at the left and top is kept clear")
        << QRect(300, 300, 1000, 700) << QPoint(300, 300);
    QTest::newRow("smaller than the window: the area's corner")
        << QRect(0, 28, 600, 250) << QPoint(0, 28);
}

void PlacementTest::placeWithin() {
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    QCOMPARE(PlaceWithin(QRect(240, 243, 629, 283), area), expected);
}

void PlacementTest::windowOpensWhollyOnNarrowScreen() {
    WindowFixture f;
    QCOMPARE(f.window().frameGeometry(), QRect(171, 243, 629, 283));
}

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
