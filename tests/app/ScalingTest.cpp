// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window after the program's own start-up on a screen that the desktop
// scales (Xft.dpi): positions, sizes and fonts are logical pixels, so they
// all grow by the scale together, fractional scales included.
#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include "WindowFixture.h"
#include "app/MultiLineField.h"
#include "app/Startup.h"
#include "app/TextField.h"

using namespace zahlbrett;

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void windowGrowsByTheScale();
    void captionsFitTheirControls();
    void smallestSizeEndsAtEnterAndResult();
};

void ScalingTest::windowGrowsByTheScale() {
    const double scale = qEnvironmentVariable("ZAHLBRETT_EXPECTED_SCALE").toDouble();
    QVERIFY(scale >= 1);
    WindowFixture f;
    const WindowControls& w = f.controls();
    QCOMPARE(f.window().windowHandle()->devicePixelRatio(), scale);
    QCOMPARE(f.window().frameGeometry(), QRect(240, 243, 629, 283));
    QCOMPARE(w.Enter->geometry(), QRect(344, 8, 273, 185));
    QCOMPARE(QFontInfo(w.Enter->font()).pixelSize(), 13);
    QCOMPARE(QFontInfo(w.Result->font()).pixelSize(), 17);
}

void ScalingTest::captionsFitTheirControls() {
    WindowFixture f;
    for (const QAbstractButton* item : f.window().findChildren<QAbstractButton*>()) {
        const QString caption = QString(item->text()).remove(u'&');
        // The ink's right edge; the advance adds the last letter's bearing.
        const int needed = item->fontMetrics().boundingRect(caption).right() + 1;
        int room = item->width();
        if (qobject_cast<const QRadioButton*>(item)) {
            QStyleOptionButton option;
            option.initFrom(item);
            room = item->style()
                       ->subElementRect(QStyle::SE_RadioButtonContents, &option, item)
                       .width();
        }
        // At every scale "Grad" reaches one pixel into the label's margin, as
        // Arial's metric twin sets it in the layout's 73 pixels.
        constexpr int kMarginUsed = 1;
        QVERIFY2(needed <= room + kMarginUsed,
                 qPrintable(QStringLiteral("%1: %2 > %3").arg(caption).arg(needed).arg(room)));
    }
}

// In logical pixels, the right edge of Enter and the bottom edge of Result.
void ScalingTest::smallestSizeEndsAtEnterAndResult() {
    WindowFixture f;
    f.window().resize(1, 1);
    QTest::qWait(1);
    QCOMPARE(f.window().size(), QSize(344 + 273, 224 + 27));
    f.window().resize(629, 283);
    QTest::qWait(1);
    QCOMPARE(f.window().size(), QSize(629, 283));
}

int main(int argc, char* argv[]) {
    ProgramState state;
    Startup::BeforeApplication(state);
    QApplication application(argc, argv);
    ScalingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScalingTest.moc"
