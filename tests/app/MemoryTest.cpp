// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory keys and the variable fields: value and text kept apart, when a
// pass runs, faults, and the decimal mark from the locale.
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>

#include "WindowFixture.h"
#include "app/MultiLineField.h"
#include "app/TextField.h"
#include "numeric/NumberText.h"

using namespace zahlbrett;

namespace {

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Type sends its keys to whatever has the focus, so the field gets it first. With the old text
// selected, the first key replaces that text and the rest are appended.
void TypeInto(WindowFixture& f, TextField* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    Type(f, text);
}

}  // namespace

class MemoryTest : public QObject {
    Q_OBJECT

private slots:
    void storeBeforeFirstPassEmptiesField();
    void storeAfterErrorShowsErrorAndStoresZero();
    void storeCopiesEditedResultText();
    void storeByMouseCountsFromNextPass();
    void storeKeepsExactValueUnlessFieldHasFocus();
    void clearShortcutTwiceInFocusedField();
    void typingCommaNumberRunsPassPerKeystroke();
    void addWritesDisplayDigitsOnly();

    void overflowingAddChangesNothing();
    void overflowingFieldTextKeepsVariable();
    void infiniteVariable();

    void localeChangeAffectsNextResultOnly();
};

// Vars.a is set directly, so the 0 found after the store must have been written by MA. Before a
// first pass there is no Result text to copy: the field ends up empty although its variable holds
// 0.
void MemoryTest::storeBeforeFirstPassEmptiesField() {
    WindowFixture f;
    f.state.Vars.a = 3;
    Click(f.controls().Key("MA"));
    QCOMPARE(f.state.Vars.a, 0.0L);
    QCOMPARE(f.controls().A->text(), QString());
}

void MemoryTest::storeAfterErrorShowsErrorAndStoresZero() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("1/0"));
    QCOMPARE(w.Result->text(), QStringLiteral("Error"));
    // The store copies text and value apart: B shows the word Error, while b gets the number 0.
    Click(w.Key("MB"));
    QCOMPARE(w.B->text(), QStringLiteral("Error"));
    QCOMPARE(f.state.Vars.b, 0.0L);
    // Adding writes the field anew from the number, here 0 + 0, so the word Error gives way to 0.
    Click(w.Key("MBadd"));
    QCOMPARE(w.B->text(), QStringLiteral("0"));
}

void MemoryTest::storeCopiesEditedResultText() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("5"));
    QTest::mouseClick(w.Result, Qt::LeftButton);
    // The click may leave the caret anywhere in the text; from the end, x gives 5x and not x5.
    w.Result->end(false);
    Type(f, QStringLiteral("x"));
    Click(w.Key("MC"));
    QCOMPARE(w.C->text(), QStringLiteral("5x"));
    // The edit reaches only the text of Result, so c gets the 5 of the last pass and not a reading
    // of 5x.
    QCOMPARE(f.state.Vars.c, 5.0L);
}

void MemoryTest::storeByMouseCountsFromNextPass() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("a+1"));
    QCOMPARE(w.Result->text(), QStringLiteral("1"));
    // a was 0 in the pass, which gave 0 + 1 = 1. The store puts 1 into a without a pass, so Result
    // stays at 1 until the blank typed in Enter runs one: 1 + 1 = 2.
    Click(w.Key("MA"));
    QCOMPARE(f.state.Vars.a, 1.0L);
    QCOMPARE(w.Result->text(), QStringLiteral("1"));
    w.Enter->setFocus();
    Type(f, QStringLiteral(" "));
    QCOMPARE(w.Result->text(), QStringLiteral("2"));
}

void MemoryTest::storeKeepsExactValueUnlessFieldHasFocus() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("1/3"));
    // Kept in full precision, as the field shows only 15 digits of it.
    const Extended third = f.state.LastResult;
    Click(w.Key("MA"));
    QCOMPARE(f.state.Vars.a, third);
    QCOMPARE(w.A->text(), QStringLiteral("0.333333333333333"));

    // By the shortcut with A focused, A's handler reads its new text back and runs a pass.
    TypeInto(f, w.A, QStringLiteral("0"));
    // With a at 0, the expression 1/3+a gives the exact third again, and that is what the shortcut
    // then stores.
    w.Enter->setFocus();
    Type(f, QStringLiteral("+a"));
    QCOMPARE(f.state.LastResult, third);
    w.A->setFocus();
    Press(f, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(w.A->text(), QStringLiteral("0.333333333333333"));
    // The variable is now what the 15 digits say, slightly less than the exact third.
    QCOMPARE(f.state.Vars.a, ReadNumber("0.333333333333333"));
    QVERIFY(f.state.Vars.a != third);
    // The exact third would make 0.666666666666667.
    QCOMPARE(w.Result->text(), QStringLiteral("0.666666666666666"));
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.A));
}

void MemoryTest::clearShortcutTwiceInFocusedField() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    TypeInto(f, w.D, QStringLiteral("8"));
    // A pass overwrites this marker. The first clear turns 8 into 0, a new text, so a pass runs;
    // the second finds 0 already there, and the marker stays.
    MarkResult(f);
    Press(f, Qt::Key_D, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(w.D->text(), QStringLiteral("0"));
    QCOMPARE(w.Result->text(), QStringLiteral("0"));
    MarkResult(f);
    Press(f, Qt::Key_D, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(w.Result->text(), kNoPass);
}

void MemoryTest::typingCommaNumberRunsPassPerKeystroke() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    w.Enter->ReplaceSelection(QStringLiteral("b*2"));
    w.A->setFocus();
    Press(f, Qt::Key_Tab);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.B));
    // The field reads 2, then 2 with a bare comma, then 2,5; doubled, that makes 4, 4 and 5.
    const QStringList results = {"4", "4", "5"};
    for (int i = 0; i < 3; ++i) {
        // Marked anew before each key, so that the second 4 must come from a pass of its own and
        // cannot be left over from the first.
        MarkResult(f);
        Type(f, QStringLiteral("2,5").mid(i, 1));
        QCOMPARE(w.Result->text(), results[i]);
    }
    QCOMPARE(f.state.Vars.b, 2.5L);
}

void MemoryTest::addWritesDisplayDigitsOnly() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("2/3"));
    // d goes from 0 to 2/3 to 4/3 in full precision; only its text is cut to 15 digits. Taking 2/3
    // off again gives exactly LastResult, which a value read back from the text would miss.
    Click(w.Key("MDadd"));
    Click(w.Key("MDadd"));
    QCOMPARE(w.D->text(), QStringLiteral("1.33333333333333"));
    Click(w.Key("MDsub"));
    QCOMPARE(f.state.Vars.d, f.state.LastResult);
}

void MemoryTest::overflowingAddChangesNothing() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    // 1e4932 still fits an Extended, whose largest value is about 1.19e4932. Adding the same
    // number once more would need 2e4932.
    TypeInto(f, w.A, QStringLiteral("1e4932"));
    w.Enter->setFocus();
    Type(f, QStringLiteral("a"));
    QCOMPARE(w.Result->text(), QStringLiteral("1E4932"));
    const Extended before = f.state.Vars.a;
    const QString text = w.A->text();
    Click(w.Key("MAadd"));
    QCOMPARE(f.reports, QStringList{QStringLiteral("Gleitkommaüberlauf.")});
    QCOMPARE(f.state.Vars.a, before);
    QCOMPARE(w.A->text(), text);
    // Result and a hold the same number, so subtracting gives exactly 0: the fault before it left
    // both values usable.
    Click(w.Key("MAsub"));
    QCOMPARE(f.state.Vars.a, 0.0L);
}

void MemoryTest::overflowingFieldTextKeepsVariable() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("c"));
    TypeInto(f, w.C, QStringLiteral("1e500"));
    const Extended before = f.state.Vars.c;
    QCOMPARE(w.Result->text(), QStringLiteral("1E500"));
    MarkResult(f);
    // The text becomes 1e5000, too large for an Extended. The fault is reported, c keeps 1e500 and
    // no pass runs, so the marker stays.
    Type(f, QStringLiteral("0"));
    QCOMPARE(f.reports, QStringList{QStringLiteral("Gleitkommaüberlauf.")});
    QCOMPARE(f.state.Vars.c, before);
    QCOMPARE(w.Result->text(), kNoPass);
    // One more digit gives infinity, without a fault.
    Type(f, QStringLiteral("0"));
    QCOMPARE(w.Result->text(), QStringLiteral("INF"));
    QCOMPARE(f.reports.size(), 1);
}

void MemoryTest::infiniteVariable() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("a-a"));
    // a becomes infinity before the pass runs, so it keeps that value when the pass then fails on
    // a-a, infinity minus infinity.
    TypeInto(f, w.A, QStringLiteral("1e6000"));
    QCOMPARE(f.reports.last(), QStringLiteral("Ungültige Gleitkommaoperation."));
    QCOMPARE(f.state.Vars.a, std::numeric_limits<Extended>::infinity());
}

void MemoryTest::localeChangeAffectsNextResultOnly() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("1/4"));
    QCOMPARE(w.Result->text(), QStringLiteral("0.25"));
    f.decimalPoint = QStringLiteral(",");
    QEvent change(QEvent::LocaleChange);
    // The event makes later output use the new mark but rewrites nothing by itself; the blank
    // typed below runs the pass that does.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCOMPARE(w.Result->text(), QStringLiteral("0.25"));
    Type(f, QStringLiteral(" "));
    QCOMPARE(w.Result->text(), QStringLiteral("0,25"));
    // The add writes A's text with the new mark too: 0 + 0.25 shows as 0,25.
    Click(w.Key("MAadd"));
    QCOMPARE(w.A->text(), QStringLiteral("0,25"));

    // A widget's own locale change is not the system's.
    f.decimalPoint = QStringLiteral(".");
    // Sent to Enter and not to the application, so the mark stays a comma although the fixture now
    // supplies a point.
    QCoreApplication::sendEvent(w.Enter, &change);
    w.Enter->setFocus();
    Type(f, QStringLiteral(" "));
    QCOMPARE(w.Result->text(), QStringLiteral("0,25"));
}

QTEST_MAIN(MemoryTest)
#include "MemoryTest.moc"
