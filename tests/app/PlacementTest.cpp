// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window opens: at 240,243 when the screen's available area holds
// it there, otherwise moved up and left just far enough to be wholly visible.
#include <QTest>

#include "WindowFixture.h"
#include "app/ScreenPlacement.h"
#include "app/help/HelpPlacement.h"

using namespace zahlbrett;

// Qt Test pairs the slots by name: it calls the one ending in _data first, then runs its partner
// once for each row.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placeWithin_data();
    void placeWithin();
    void windowOpensWhollyOnNarrowScreen();
    void helpOpensClearOfResult_data();
    void helpOpensClearOfResult();
};

void PlacementTest::placeWithin_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");
    // The window's frame at its place: 240,243, 629 x 283.
    QTest::newRow("full HD holds it at its place") << QRect(0, 0, 1920, 1080) << QPoint(240, 243);
    // 240 + 629 = 869 and 243 + 283 = 526, so the frame just touches the right and bottom edges.
    QTest::newRow("just large enough") << QRect(0, 0, 869, 526) << QPoint(240, 243);
    // One pixel less each way: 868 - 629 = 239 and 525 - 283 = 242.
    QTest::newRow("one pixel too narrow and too low") << QRect(0, 0, 868, 525) << QPoint(239, 242);
    // 800 - 629 = 171, while the bottom edge at 526 still fits into 600; the axes are handled
    // apart.
    QTest::newRow("800 x 600 moves it left only") << QRect(0, 0, 800, 600) << QPoint(171, 243);
    // 480 - 283 = 197.
    QTest::newRow("a panel at the bottom moves it up")
        << QRect(0, 0, 1024, 480) << QPoint(240, 197);
    // The area starts to the right of and below the usual place, so here the window moves right
    // and down to its corner.
    QTest::newRow("a panel at the left and top is kept clear")
        << QRect(300, 300, 1000, 700) << QPoint(300, 300);
    // Too large both ways. Fitting the right edge would give 600 - 629 = -29; the left and top
    // edges win instead.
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
    // 171 + 629 = 800: the real window lands where the 800 x 600 row above puts it.
    QCOMPARE(f.window().frameGeometry(), QRect(171, 243, 629, 283));
}

void PlacementTest::helpOpensClearOfResult_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("expected");
    // The window at 240,243, 629 x 283; Result and its notes at 584,467,
    // 275 x 57; the help 560 x 480.
    QTest::newRow("full HD: right of the window")
        << QRect(0, 0, 1920, 1080) << QRect(869, 243, 560, 480);
    // 869 + 560 = 1429 fits into 1440, but the height does not, so the top moves up to 600 - 480 =
    // 120.
    QTest::newRow("a low screen: moved up beside it")
        << QRect(0, 0, 1440, 600) << QRect(869, 120, 560, 480);
    // 1429 exceeds 1024, so the help goes left of Result: 584 - 560 = 24, and 768 - 480 = 288.
    QTest::newRow("no room beside the window: left of Result, moved up")
        << QRect(0, 0, 1024, 768) << QRect(24, 288, 560, 480);
    QTest::newRow("a small screen: left of Result")
        << QRect(0, 0, 960, 540) << QRect(24, 60, 560, 480);
    // The area ends at 400, above Result at 467. The height shrinks from 480 to 400 and the width
    // stays.
    QTest::newRow("no room at all: made smaller, above Result")
        << QRect(0, 0, 600, 400) << QRect(0, 0, 560, 400);
}

void PlacementTest::helpOpensClearOfResult() {
    QFETCH(QRect, area);
    QFETCH(QRect, expected);
    const QRect keepClear(584, 467, 275, 57);
    const QRect place = HelpPlace(QSize(560, 480), keepClear, QRect(240, 243, 629, 283), area);
    QCOMPARE(place, expected);
    // Checked apart from the expected place, so that a wrong row in the table is caught as well.
    QVERIFY(!place.intersects(keepClear));
    QVERIFY(area.contains(place));
}

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
