// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo in the window: what Esc and the function picker change is
// undone step by step as typing is, and Ctrl+Y redoes.
#include <QApplication>
#include <QKeySequence>
#include <QTest>

#include "WindowFixture.h"
#include "app/FunctionPicker.h"
#include "app/MultiLineField.h"
#include "app/TextField.h"
#include "app/TypingPause.h"

using namespace zahlbrett;

namespace {

// Runs one step of a row's script:
//   "2+3"           typed into the focused control
//   "key Ctrl+Z"    a key, pressed and released in the focused control
//   "pick sin"      the item picked from the picker's open list
//   "list Esc"      Esc in the picker's open list
//   "list Esc, then picker"  the same as on Wayland: the list takes the
//                   shortcut check of the press and closes, and the press
//                   itself goes to the picker
//   "focus B"       the focus moved to the named control
//   "pause"         no key for a while
void RunStep(WindowFixture& f, const QString& step) {
    const WindowControls& w = f.controls();
    const QString argument = step.section(u' ', 1);
    if (step.startsWith(QLatin1String("key "))) {
        const QKeyCombination key = QKeySequence::fromString(argument)[0];
        Press(f, key.key(), key.keyboardModifiers());
    } else if (step.startsWith(QLatin1String("pick "))) {
        w.Funktionen->setFocus();
        w.Funktionen->showPopup();
        QAbstractItemView* list = w.Funktionen->view();
        QTRY_VERIFY(list->isVisible());
        PickFromOpenList(list, list->model()->index(w.Funktionen->findText(argument), 0));
    } else if (step == QLatin1String("list Esc")) {
        w.Funktionen->setFocus();
        w.Funktionen->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    } else if (step == QLatin1String("list Esc, then picker")) {
        w.Funktionen->setFocus();
        w.Funktionen->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* popup = QApplication::activePopupWidget();
        QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(popup->focusWidget() ? popup->focusWidget() : popup, &check);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(w.Funktionen, &key);
        }
    } else if (step == QLatin1String("pause")) {
        QTest::qWait(static_cast<int>(kTypingPause.count()) + 100);
    } else if (step.startsWith(QLatin1String("focus "))) {
        auto* control = f.window().findChild<QWidget*>(argument);
        QVERIFY(control);
        control->setFocus();
    } else {
        Type(f, step);
    }
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedoInEnter_data();
    void undoAndRedoInEnter();
    void ctrlYRedoesInVariableFields_data();
    void ctrlYRedoesInVariableFields();
};

void UndoTest::undoAndRedoInEnter_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("enter");
    QTest::addColumn<QString>("result");
    const auto row = [](const char* name, const QStringList& steps, const char* enter,
                        const char* result) {
        QTest::newRow(name) << steps << QString::fromLatin1(enter) << QString::fromLatin1(result);
    };
    row("Esc empties Enter", {"2+3", "key Esc"}, "", "0");
    row("Ctrl+Z after Esc brings the text back", {"2+3", "key Esc", "key Ctrl+Z"}, "2+3", "5");
    row("Ctrl+Z after Esc in B, the focus now in Enter",
        {"2+3", "focus B", "key Esc", "key Ctrl+Z"}, "2+3", "5");
    row("Ctrl+Y after undoing Esc empties it again", {"2+3", "key Esc", "key Ctrl+Z", "key Ctrl+Y"},
        "", "0");
    row("Ctrl+Shift+Z redoes as well", {"2+3", "key Esc", "key Ctrl+Z", "key Ctrl+Shift+Z"}, "",
        "0");
    row("Esc in the open list keeps the text", {"2+3", "list Esc"}, "2+3", "5");
    row("Esc in the open list, the press after it closed", {"2+3", "list Esc, then picker"}, "2+3",
        "5");
    row("Esc after the list closed empties Enter", {"2+3", "list Esc", "key Esc"}, "", "0");
    row("a picked name is one undo step", {"2*", "pick sqr", "key Ctrl+Z"}, "2*", "2");
    row("the typing before it is another", {"2*", "pick sqr", "key Ctrl+Z", "key Ctrl+Z"}, "", "0");
    row("typing after it is a third", {"4+", "pick sqr", "key Shift", "(9)", "key Ctrl+Z"}, "4+sqr",
        "4");
    row("the typing after it is one step", {"4+", "pick sqr", "(9)", "key Ctrl+Z", "key Ctrl+Y"},
        "4+sqr(9)", "7");
    row("Ctrl+Y redoes the picked name", {"4+", "pick sqr", "key Ctrl+Z", "key Ctrl+Y"}, "4+sqr",
        "4");
    row("Ctrl+Y with nothing undone changes nothing", {"4+9", "key Ctrl+Y"}, "4+9", "13");
    row("typing without a pause is one step", {"123+456*2", "key Ctrl+Z"}, "", "0");
    row("a pause starts a step", {"123+456", "pause", "*2", "key Ctrl+Z"}, "123+456", "579");
    row("each pause", {"1", "pause", "+2", "pause", "+3", "key Ctrl+Z", "key Ctrl+Z"}, "1", "1");
    row("typing after an undone Esc is a step of its own",
        {"123+456", "key Esc", "key Ctrl+Z", "*2", "key Ctrl+Z"}, "123+456", "579");
    row("the steps before an undone Esc stay",
        {"123+456", "pause", "*2", "key Esc", "key Ctrl+Z", "key Ctrl+Z"}, "123+456", "579");
    row("typing after an undo is a step of its own",
        {"1+2", "pause", "+3", "key Ctrl+Z", "*4", "key Ctrl+Z"}, "1+2", "3");
}

void UndoTest::undoAndRedoInEnter() {
    QFETCH(QStringList, steps);
    QFETCH(QString, enter);
    QFETCH(QString, result);
    WindowFixture f;
    for (const QString& step : steps) {
        RunStep(f, step);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(f.controls().Enter->toPlainText(), enter);
    QCOMPARE(f.controls().Result->text(), result);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(f.controls().Enter));
    QVERIFY(f.reports.isEmpty());
}

void UndoTest::ctrlYRedoesInVariableFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expression");
    for (const char* field : {"A", "B", "C", "D"})
        QTest::newRow(field) << QString::fromLatin1(field) << QString::fromLatin1(field).toLower();
}

// Typing "12" over the field's "0", undone and redone: the value follows, and
// the expression that reads it shows it.
void UndoTest::ctrlYRedoesInVariableFields() {
    QFETCH(QString, field);
    QFETCH(QString, expression);
    WindowFixture f;
    Type(f, expression);
    auto* control = f.window().findChild<TextField*>(field);
    QVERIFY(control);
    control->setFocus();
    control->selectAll();
    Type(f, QStringLiteral("12"));
    Press(f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(control->text(), QStringLiteral("0"));
    QCOMPARE(f.controls().Result->text(), QStringLiteral("0"));
    Press(f, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(control->text(), QStringLiteral("12"));
    QCOMPARE(f.controls().Result->text(), QStringLiteral("12"));
}

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
