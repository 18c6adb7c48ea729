// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard shortcuts of the window's key handlers and the focus they leave.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "WindowFixture.h"
#include "app/FunctionPicker.h"
#include "app/MultiLineField.h"
#include "app/RadioGroup.h"
#include "app/TextField.h"

using namespace zahlbrett;

namespace {

QString FieldTexts(const THauptformular& w) {
    return QStringList{w.A->text(), w.B->text(), w.C->text(), w.D->text()}.join(u' ');
}

QString Values(const ProgramState& s) {
    QStringList values;
    for (const long double v : {s.VarA, s.VarB, s.VarC, s.VarD})
        values.append(QString::number(static_cast<double>(v)));
    return values.join(u' ');
}

// Enter holds "2+3*4" (14, the last result), every variable 5, and Result
// is marked; the focus is in Enter.
void PrepareShortcutState(WindowFixture& f) {
    THauptformular& w = f.window();
    for (TextField* field : {w.A, w.B, w.C, w.D}) {
        field->setFocus();
        field->selectAll();
        Type(f, QStringLiteral("5"));
    }
    w.Enter->setFocus();
    Type(f, QStringLiteral("2+3*4"));
    MarkResult(f);
}

}  // namespace

class ShortcutTest : public QObject {
    Q_OBJECT

private slots:
    void shortcut_data();
    void shortcut();

    void escInEmptyEnterRunsNoPass();
    void escFromFieldClearsEnterAndMovesFocus();
    void autoRepeatAddsOnEveryPress();
    void ctrlCCopiesAndAddsToC();

    void escInPopupIsPreviewedOnlyInPickerList_data();
    void escInPopupIsPreviewedOnlyInPickerList();

    void f1OpensHelpContents_data();
    void f1OpensHelpContents();
};

void ShortcutTest::shortcut_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("enter");

    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const QString expression = QStringLiteral("2+3*4");

    struct Operation {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        QString newText;
        const char* newValue;
    };
    // A store copies Result's text, which is still the mark: no pass has run.
    const Operation operations[] = {{"store", alt, kNoPass, "14"},
                                    {"add", ctrl, "19", "19"},
                                    {"subtract", shift | alt, "-9", "-9"},
                                    {"clear", shift | ctrl, "0", "0"}};
    for (int v = 0; v < 4; ++v) {
        for (const Operation& op : operations) {
            QStringList fields(4, QStringLiteral("5"));
            QStringList values = fields;
            fields[v] = op.newText;
            values[v] = QString::fromLatin1(op.newValue);
            const QByteArray name = QByteArray(op.name) + " " + char('a' + v);
            // The focus is in Enter: the field's handler does nothing, so no pass.
            QTest::newRow(name) << int(Qt::Key_A + v) << op.modifiers << kNoPass << 1 << 0
                                << fields.join(u' ') << values.join(u' ') << expression;
        }
    }
    const QString same = QStringLiteral("5 5 5 5");
    const auto row = [&](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers,
                         const QString& result, int mode, int unit, const QString& enter) {
        QTest::newRow(name) << int(key) << modifiers << result << mode << unit << same << same
                            << enter;
    };
    row("Ctrl+Alt+A does nothing", Qt::Key_A, ctrl | alt, kNoPass, 1, 0, expression);
    row("Alt+T: pocket calculator", Qt::Key_T, alt, "20", 0, 0, expression);
    row("Alt+M: already mathematical, still a pass", Qt::Key_M, alt, "14", 1, 0, expression);
    row("Alt+E: degrees, already selected", Qt::Key_E, alt, "14", 1, 0, expression);
    row("Alt+R: radians", Qt::Key_R, alt, "14", 1, 1, expression);
    row("Alt+G: gradians", Qt::Key_G, alt, "14", 1, 2, expression);
    row("Shift+Alt+T does nothing", Qt::Key_T, shift | alt, kNoPass, 1, 0, expression);
    row("Ctrl+T does nothing", Qt::Key_T, ctrl, kNoPass, 1, 0, expression);
    row("Esc clears the input", Qt::Key_Escape, {}, "0", 1, 0, QString());
    row("Shift+Ctrl+Esc clears as well", Qt::Key_Escape, shift | ctrl, "0", 1, 0, QString());
}

void ShortcutTest::shortcut() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, result);
    QFETCH(int, mode);
    QFETCH(int, unit);
    QFETCH(QString, fields);
    QFETCH(QString, values);
    QFETCH(QString, enter);

    WindowFixture f;
    THauptformular& w = f.window();
    PrepareShortcutState(f);
    Press(f, Qt::Key(key), modifiers);

    QCOMPARE(w.Result->text(), result);
    QCOMPARE(w.MathSelect->ItemIndex(), mode);
    QCOMPARE(w.TrigSelect->ItemIndex(), unit);
    QCOMPARE(FieldTexts(w), fields);
    QCOMPARE(Values(f.state), values);
    QCOMPARE(w.Enter->toPlainText(), enter);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
    QVERIFY(f.reports.isEmpty());
}

void ShortcutTest::escInEmptyEnterRunsNoPass() {
    WindowFixture f;
    MarkResult(f);
    Press(f, Qt::Key_Escape);
    QCOMPARE(f.window().Result->text(), kNoPass);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(f.window().Enter));
}

void ShortcutTest::escFromFieldClearsEnterAndMovesFocus() {
    WindowFixture f;
    THauptformular& w = f.window();
    Type(f, QStringLiteral("7"));
    w.B->setFocus();
    KeyDown(f, Qt::Key_Escape);
    QCOMPARE(w.Enter->toPlainText(), QString());
    QCOMPARE(w.Result->text(), QStringLiteral("0"));
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
    KeyUp(f, Qt::Key_Escape);
    QCOMPARE(w.B->text(), QStringLiteral("0"));
}

void ShortcutTest::autoRepeatAddsOnEveryPress() {
    WindowFixture f;
    THauptformular& w = f.window();
    Type(f, QStringLiteral("2"));
    QTest::mouseClick(w.MB, Qt::LeftButton);
    KeyDown(f, Qt::Key_A, Qt::ControlModifier);
    // Held down, the key repeats as release and press, both marked as repeats.
    for (int repeat = 0; repeat < 2; ++repeat) {
        QTest::simulateEvent(f.Focused(), false, Qt::Key_A, Qt::ControlModifier, QString(), true);
        QTest::simulateEvent(f.Focused(), true, Qt::Key_A, Qt::ControlModifier, QString(), true);
    }
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.MB));
    KeyUp(f, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
    QCOMPARE(f.state.VarA, 6.0L);
    QCOMPARE(w.A->text(), QStringLiteral("6"));
}

void ShortcutTest::ctrlCCopiesAndAddsToC() {
    WindowFixture f;
    THauptformular& w = f.window();
    Type(f, QStringLiteral("12"));
    w.Enter->selectAll();
    Press(f, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    QCOMPARE(f.state.VarC, 12.0L);
}

void ShortcutTest::escInPopupIsPreviewedOnlyInPickerList_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("previewed");
    QTest::newRow("context menu of Enter") << "Enter" << false;
    QTest::newRow("context menu of A") << "A" << false;
    QTest::newRow("context menu of Result") << "Result" << false;
    QTest::newRow("drop-down list of Funktionen") << "Funktionen" << true;
}

void ShortcutTest::escInPopupIsPreviewedOnlyInPickerList() {
    QFETCH(QString, control);
    QFETCH(bool, previewed);
    WindowFixture f;
    THauptformular& w = f.window();
    Type(f, QStringLiteral("2+3"));
    MarkResult(f);
    auto* target = w.findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus();

    // A context menu runs a loop of its own until it closes: Esc is sent from there.
    bool escSent = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* receiver = popup->focusWidget() ? popup->focusWidget() : popup;
        QTest::keyClick(receiver, Qt::Key_Escape);
        escSent = true;
    });
    if (auto* picker = qobject_cast<QComboBox*>(target)) {
        picker->showPopup();
    } else {
        QWidget* menuOwner = target == w.Enter ? w.Enter->viewport() : target;
        QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(5, 5),
                               menuOwner->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(menuOwner, &open);
    }
    QTRY_VERIFY(escSent);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    if (previewed) {
        QCOMPARE(w.Enter->toPlainText(), QString());
        QCOMPARE(w.Result->text(), QStringLiteral("0"));
        QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
    } else {
        QCOMPARE(w.Enter->toPlainText(), QStringLiteral("2+3"));
        QCOMPARE(w.Result->text(), kNoPass);
        QCOMPARE(f.Focused(), target);
    }
}

void ShortcutTest::f1OpensHelpContents_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("inList");
    QTest::addColumn<bool>("opens");
    QTest::newRow("F1 in Enter") << "Enter" << Qt::KeyboardModifiers{} << false << true;
    QTest::newRow("F1 in A") << "A" << Qt::KeyboardModifiers{} << false << true;
    QTest::newRow("F1 in Result") << "Result" << Qt::KeyboardModifiers{} << false << true;
    QTest::newRow("F1 in the picker's text")
        << "Funktionen" << Qt::KeyboardModifiers{} << false << true;
    QTest::newRow("F1 in the picker's drop-down list")
        << "Funktionen" << Qt::KeyboardModifiers{} << true << false;
    QTest::newRow("Shift+F1") << "Enter" << Qt::KeyboardModifiers{Qt::ShiftModifier} << false
                              << false;
    QTest::newRow("Ctrl+F1") << "Enter" << Qt::KeyboardModifiers{Qt::ControlModifier} << false
                             << false;
}

void ShortcutTest::f1OpensHelpContents() {
    QFETCH(QString, control);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, inList);
    QFETCH(bool, opens);
    WindowFixture f;
    THauptformular& w = f.window();
    Type(f, QStringLiteral("2+3"));
    auto* target = w.findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus();
    if (inList) {
        w.Funktionen->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_F1, modifiers);
        w.Funktionen->hidePopup();
    } else {
        QTest::keyClick(target, Qt::Key_F1, modifiers);
    }

    QCOMPARE(f.helpRequests.size(), std::size_t{opens ? 1U : 0U});
    if (opens) {
        QCOMPARE(f.helpRequests[0].owner, static_cast<QWidget*>(&w));
        QCOMPARE(f.helpRequests[0].context, 1);
    }
    // F1 types nothing.
    QCOMPARE(w.Enter->toPlainText(), QStringLiteral("2+3"));
}

QTEST_MAIN(ShortcutTest)
#include "ShortcutTest.moc"
