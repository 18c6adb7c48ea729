// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard shortcuts of the window's key handlers and the focus they leave.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

#include "WindowFixture.h"
#include "app/FunctionPicker.h"
#include "app/MultiLineField.h"
#include "app/RadioGroup.h"
#include "app/TextField.h"

using namespace zahlbrett;

namespace {

// The texts come in the fixed order a, b, c, d with a space between them, so one string such as "5
// 5 19 5" checks the changed field and the three that must stay as they were.
QString FieldTexts(const WindowControls& w) {
    return QStringList{w.A->text(), w.B->text(), w.C->text(), w.D->text()}.join(u' ');
}

// Same order and separator as FieldTexts, but read from the program's state and not from the
// screen. The two can differ: after a store, the field may show the mark while the variable holds
// 14. The cast is needed because QString::number has no overload for a type wider than double; its
// default of six significant digits is enough for the small whole numbers used here.
QString Values(const ProgramState& s) {
    QStringList values;
    for (const Extended v : {s.Vars.a, s.Vars.b, s.Vars.c, s.Vars.d})
        values.append(QString::number(static_cast<double>(v)));
    return values.join(u' ');
}

// Enter holds "2+3*4" (14, the last result), every variable 5, and Result
// is marked; the focus is in Enter.
void PrepareShortcutState(WindowFixture& f) {
    const WindowControls& w = f.controls();
    // Selecting everything first makes the typed "5" replace what the field already holds. Without
    // it, the digit would join the old text.
    for (TextField* field : {w.A, w.B, w.C, w.D}) {
        field->setFocus();
        field->selectAll();
        Type(f, QStringLiteral("5"));
    }
    w.Enter->setFocus();
    Type(f, QStringLiteral("2+3*4"));
    // Marking comes last because typing the expression runs a pass that writes Result. If Result
    // still shows kNoPass later on, no pass has run since this point.
    MarkResult(f);
}

// A shortcut as the window names it to the user, in German key names.
struct NamedShortcut {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
};

// Accepts the spellings of both sources: the words in a key's description and the "^" that a
// column label uses for Shift. Any other name, the empty one included, gives nullopt, so
// unexpected wording fails the test and isn't taken for "no modifier".
std::optional<Qt::KeyboardModifiers> ModifierNamed(const QString& name) {
    if (name == QLatin1String("Alt"))
        return Qt::AltModifier;
    if (name == QLatin1String("Strg"))
        return Qt::ControlModifier;
    if (name == QLatin1String("Umschalt") || name == QLatin1String("^"))
        return Qt::ShiftModifier;
    return std::nullopt;
}

// The shortcut at the end of a memory key's description: "(Strg+Umschalt+A)".
std::optional<NamedShortcut> ShortcutOfDescription(const QString& description) {
    // The pattern is anchored to the end, so earlier brackets in the description don't matter. For
    // "(Strg+Umschalt+A)" the first group takes "Strg+Umschalt" and the second "A". At least one
    // modifier is required: "(A)" doesn't match.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\(([A-Za-z+]+)\\+([A-D])\\)$")).match(description);
    if (!match.hasMatch())
        return std::nullopt;
    NamedShortcut shortcut;
    // Qt's letter keys are consecutive, so the letter's distance from 'A' is the key's distance
    // from Key_A: 'C' gives Key_A + 2, which is Key_C.
    shortcut.key = Qt::Key(Qt::Key_A + (match.captured(2)[0].unicode() - u'A'));
    // One unknown name rejects the whole shortcut, since a partial set of modifiers would press a
    // different one.
    for (const QString& name : match.captured(1).split(u'+')) {
        const std::optional<Qt::KeyboardModifiers> modifier = ModifierNamed(name);
        if (!modifier)
            return std::nullopt;
        shortcut.modifiers |= *modifier;
    }
    return shortcut;
}

// The modifiers that the label above a column names: "Strg^" is Ctrl+Shift.
std::optional<Qt::KeyboardModifiers> ModifiersOfCaption(QString caption) {
    caption = caption.trimmed();
    Qt::KeyboardModifiers modifiers;
    // The caret is taken off before the rest is looked up: "Strg^" sets Shift and leaves "Strg",
    // which adds Ctrl. A caption that is only "^" leaves an empty name and so gives nullopt.
    if (caption.endsWith(u'^')) {
        modifiers |= Qt::ShiftModifier;
        caption.chop(1);
    }
    const std::optional<Qt::KeyboardModifiers> altOrCtrl = ModifierNamed(caption);
    if (!altOrCtrl)
        return std::nullopt;
    return modifiers | *altOrCtrl;
}

// A label belongs to the button's column if both have the same left edge and the label ends above
// the button's top. Positions are relative to the parent, so the button must be a direct child of
// the window, as the labels searched here are. The first match in child order wins, not the
// nearest, so a column should have just one such label. Without a match the result is nullptr,
// which the caller has to check.
const QLabel* LabelAbove(const QWidget& window, const QWidget& button) {
    for (const QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->x() == button.x() && label->geometry().bottom() < button.y())
            return label;
    return nullptr;
}

}  // namespace

// Qt Test runs a slot once for each row that the slot of the same name with "_data" adds. Every
// test builds its own WindowFixture, so variables, focus and recorded requests don't carry over
// from one test or row to the next.
class ShortcutTest : public QObject {
    Q_OBJECT

private slots:
    void shortcut_data();
    void shortcut();
    void memoryKeyNamesItsShortcut_data();
    void memoryKeyNamesItsShortcut();

    void escInEmptyEnterRunsNoPass();
    void escFromFieldClearsEnterAndMovesFocus();
    void autoRepeatAddsOnEveryPress();
    void ctrlCCopiesAndAddsToC();

    void escInPopupBelongsToThePopup_data();
    void escInPopupBelongsToThePopup();

    void f1OpensHelpContents_data();
    void f1OpensHelpContents();

    void menuNamesOnlyKeysThatDoWhatTheySay_data();
    void menuNamesOnlyKeysThatDoWhatTheySay();
};

// The first two columns are the input, the rest is the state expected afterwards. A result of
// kNoPass says that the key must not trigger a pass; a number says that a pass must have run,
// because it has replaced the mark.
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
        // The variable after the operation, starting from 5 with 14 as the last result: 14 stored,
        // 5 + 14 = 19, 5 - 14 = -9, and 0 when cleared. It is separate from newText because only a
        // store leaves text and value different.
        const char* newValue;
    };
    // A store copies Result's text, which is still the mark: no pass has run.
    const Operation operations[] = {{"store", alt, kNoPass, "14"},
                                    {"add", ctrl, "19", "19"},
                                    {"subtract", shift | alt, "-9", "-9"},
                                    {"clear", shift | ctrl, "0", "0"}};
    // Only entry v changes and the other three stay "5". With v = 2 and "add", the row is named
    // "add c", presses Ctrl+C and expects "5 5 19 5" for the fields and the values.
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
    // The remaining shortcuts must leave the memory alone, so these rows expect all four fields
    // and variables unchanged.
    const QString same = QStringLiteral("5 5 5 5");
    const auto row = [&](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers,
                         const QString& result, int mode, int unit, const QString& enter) {
        QTest::newRow(name) << int(key) << modifiers << result << mode << unit << same << same
                            << enter;
    };
    row("Ctrl+Alt+A does nothing", Qt::Key_A, ctrl | alt, kNoPass, 1, 0, expression);
    // The expected result shows which mode calculated: the pocket calculator works from left to
    // right, (2+3)*4 = 20, while the mathematical mode multiplies first, 2+12 = 14.
    row("Alt+T: pocket calculator", Qt::Key_T, alt, "20", 0, 0, expression);
    row("Alt+M: already mathematical, still a pass", Qt::Key_M, alt, "14", 1, 0, expression);
    // The expression has no trigonometric function, so the angle unit can't change the 14. The
    // unit column checks the selection, and the 14 in place of the mark shows that a pass ran.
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
    const WindowControls& w = f.controls();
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

// Builds the object names of the sixteen memory keys, from "MA", "MAadd", "MAsub" and "MAclear" to
// "MDclear". The empty operation stands for the plain store key.
void ShortcutTest::memoryKeyNamesItsShortcut_data() {
    QTest::addColumn<QString>("key");
    for (const char* letter : {"A", "B", "C", "D"})
        for (const char* operation : {"", "add", "sub", "clear"}) {
            const QByteArray name = QByteArray("M") + letter + operation;
            QTest::newRow(name) << QString::fromLatin1(name);
        }
}

// The shortcut that a memory key's description names does what a click on
// the key does, and the label above the key's column names its modifiers.
void ShortcutTest::memoryKeyNamesItsShortcut() {
    QFETCH(QString, key);
    WindowFixture clicked;
    PrepareShortcutState(clicked);
    QPushButton* button = clicked.controls().Key(qPrintable(key));
    QTest::mouseClick(button, Qt::LeftButton);

    const QString description = button->accessibleDescription();
    const std::optional<NamedShortcut> shortcut = ShortcutOfDescription(description);
    QVERIFY2(shortcut, qPrintable(description));
    // A second window in the same prepared state takes the shortcut, so the effects of click and
    // key can be compared side by side without one changing the other's starting point.
    WindowFixture pressed;
    PrepareShortcutState(pressed);
    Press(pressed, shortcut->key, shortcut->modifiers);
    QCOMPARE(FieldTexts(pressed.controls()), FieldTexts(clicked.controls()));
    QCOMPARE(Values(pressed.state), Values(clicked.state));
    // The two comparisons above would also hold if neither click nor key did anything. This one
    // demands a visible change from the prepared fields.
    QVERIFY(FieldTexts(pressed.controls()) != QStringLiteral("5 5 5 5"));

    const QLabel* label = LabelAbove(clicked.window(), *button);
    QVERIFY(label);
    // A caption that can't be read gives an empty optional, which never equals the filled one on
    // the right, so it fails here too.
    QCOMPARE(ModifiersOfCaption(label->text()), std::optional(shortcut->modifiers));
}

void ShortcutTest::escInEmptyEnterRunsNoPass() {
    WindowFixture f;
    MarkResult(f);
    Press(f, Qt::Key_Escape);
    QCOMPARE(f.controls().Result->text(), kNoPass);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(f.controls().Enter));
}

// Press and release are sent separately to show that the press alone clears Enter, runs the pass
// and moves the focus. The release then arrives with the focus in Enter, and B must still show its
// "0".
void ShortcutTest::escFromFieldClearsEnterAndMovesFocus() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("7"));
    w.B->setFocus();
    KeyDown(f, Qt::Key_Escape);
    QCOMPARE(w.Enter->toPlainText(), QString());
    QCOMPARE(w.Result->text(), QStringLiteral("0"));
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
    KeyUp(f, Qt::Key_Escape);
    QCOMPARE(w.B->text(), QStringLiteral("0"));
}

// The last result is 2 and a starts at 0. The first press and the two repeated ones add 2 each,
// which makes 6. The focus stays on the memory key while the key is held and moves to Enter only
// with the real release.
void ShortcutTest::autoRepeatAddsOnEveryPress() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("2"));
    // Outside the focus set, as Tab leaves it.
    w.Key("MB")->setFocus();
    KeyDown(f, Qt::Key_A, Qt::ControlModifier);
    // Held down, the key repeats as release and press, both marked as repeats.
    for (int repeat = 0; repeat < 2; ++repeat) {
        // simulateEvent is used because its last argument sets the auto-repeat flag, which the
        // usual key functions of QTest don't offer. The second argument tells release (false) from
        // press (true).
        QTest::simulateEvent(f.Focused(), false, Qt::Key_A, Qt::ControlModifier, QString(), true);
        QTest::simulateEvent(f.Focused(), true, Qt::Key_A, Qt::ControlModifier, QString(), true);
    }
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Key("MB")));
    KeyUp(f, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
    QCOMPARE(f.state.Vars.a, 6.0L);
    QCOMPARE(w.A->text(), QStringLiteral("6"));
}

// One key press has two effects here: the text control's copy of the selection and the window's
// addition of the last result, 0 + 12, to c.
void ShortcutTest::ctrlCCopiesAndAddsToC() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("12"));
    w.Enter->selectAll();
    Press(f, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    QCOMPARE(f.state.Vars.c, 12.0L);
}

void ShortcutTest::escInPopupBelongsToThePopup_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("focusAfter");
    QTest::newRow("context menu of Enter") << "Enter"
                                           << "Enter";
    QTest::newRow("context menu of A") << "A"
                                       << "A";
    QTest::newRow("context menu of Result") << "Result"
                                            << "Result";
    // The key's release is the window's, which brings the focus back.
    QTest::newRow("drop-down list of Funktionen") << "Funktionen"
                                                  << "Enter";
}

// Esc closes the popup and does nothing else: the expression stays.
void ShortcutTest::escInPopupBelongsToThePopup() {
    QFETCH(QString, control);
    QFETCH(QString, focusAfter);
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("2+3"));
    MarkResult(f);
    auto* target = f.window().findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus();

    // A context menu runs a loop of its own until it closes: Esc is sent from there.
    bool escSent = false;
    // The timer must be set before the popup opens, because sending the context menu event doesn't
    // return until the menu closes. The lambda uses locals by reference, and the wait for escSent
    // below keeps them alive until it has run. A failed check inside leaves only the lambda, so
    // escSent stays false and the outer test stops as well.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* popup = QApplication::activePopupWidget();
        // Some popups pass the focus to a widget inside them, as a drop-down does with its list.
        // Where there is none, the popup takes the key itself.
        QWidget* receiver = popup->focusWidget() ? popup->focusWidget() : popup;
        QTest::keyClick(receiver, Qt::Key_Escape);
        escSent = true;
    });
    if (auto* picker = qobject_cast<QComboBox*>(target)) {
        picker->showPopup();
    } else {
        // Enter is a scrolling text control, whose context menu events arrive at its viewport. The
        // single-line controls get them directly.
        QWidget* menuOwner = target == w.Enter ? w.Enter->viewport() : target;
        QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(5, 5),
                               menuOwner->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(menuOwner, &open);
    }
    QTRY_VERIFY(escSent);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QCOMPARE(w.Enter->toPlainText(), QStringLiteral("2+3"));
    QCOMPARE(w.Result->text(), kNoPass);
    QCOMPARE(f.Focused()->objectName(), focusAfter);
}

// The inList column sends the key to the open drop-down list and not to the control. As with Esc,
// the popup keeps the key, so no help is expected there, nor when Shift or Ctrl is held.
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
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("2+3"));
    auto* target = f.window().findChild<QWidget*>(control);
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

    // On a mismatch QCOMPARE leaves the test, so the first request is read below only if it
    // exists.
    QCOMPARE(f.helpRequests.size(), std::size_t{opens ? 1U : 0U});
    if (opens) {
        QCOMPARE(f.helpRequests[0].owner, static_cast<QWidget*>(&f.window()));
        QCOMPARE(f.helpRequests[0].context, 1);
    }
    // F1 types nothing.
    QCOMPARE(w.Enter->toPlainText(), QStringLiteral("2+3"));
}

// The items of a text control's context menu, each item's key after a tab.
void ReadContextMenu(QWidget* control, QStringList& items) {
    // Set before the event is sent, since the menu then blocks in its own loop. The actions are
    // read while the menu is open, and close() ends that loop so that sendEvent can return. If no
    // menu appears, items stays empty and the caller's comparison fails.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = static_cast<QMenu*>(QApplication::activePopupWidget());
        for (const QAction* action : menu->actions())
            if (!action->isSeparator() && action->isVisible())
                items.append(action->text());
        menu->close();
    });
    auto* edit = qobject_cast<QPlainTextEdit*>(control);
    QWidget* receiver = edit ? edit->viewport() : control;
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5),
                           receiver->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(receiver, &open);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void ShortcutTest::menuNamesOnlyKeysThatDoWhatTheySay_data() {
    QTest::addColumn<QString>("control");
    for (const char* control : {"Enter", "A", "D", "Result", "Funktionen"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

// The menu keeps all of Qt's items, with the keys that Qt names for them,
// but for Ctrl+A and Ctrl+C, which add to a and c in this window.
void ShortcutTest::menuNamesOnlyKeysThatDoWhatTheySay() {
    QFETCH(QString, control);
    WindowFixture f;
    auto* target = f.window().findChild<QWidget*>(control);
    QVERIFY(target);
    // The picker's text is edited in a line edit of its own, and that is the widget whose menu is
    // opened and compared.
    if (auto* picker = qobject_cast<QComboBox*>(target))
        target = picker->lineEdit();
    target->setFocus();
    QStringList items;
    ReadContextMenu(target, items);

    // The expected list comes from Qt's own menu for the same kind of control, so it follows Qt's
    // wording and language. Qt hands the new menu to the caller, hence the unique_ptr.
    auto* line = qobject_cast<QLineEdit*>(target);
    std::unique_ptr<QMenu> standard(line ? line->createStandardContextMenu()
                                         : f.controls().Enter->createStandardContextMenu());
    QStringList expected;
    for (const QAction* action : standard->actions()) {
        // The same filter as in ReadContextMenu; the two lists only line up if both skip the same
        // entries.
        if (action->isSeparator() || !action->isVisible())
            continue;
        // The text after the tab is in the user's language, such as "Strg+C", so it is converted
        // to the portable "Ctrl+C" before comparing. An item without a key gives an empty string,
        // matches neither shortcut and is expected unchanged.
        const QString key = action->text().section(u'\t', 1);
        const QString portableKey = QKeySequence::fromString(key, QKeySequence::NativeText)
                                        .toString(QKeySequence::PortableText);
        const bool takenByWindow =
            portableKey == QLatin1String("Ctrl+A") || portableKey == QLatin1String("Ctrl+C");
        expected.append(takenByWindow ? action->text().section(u'\t', 0, 0) : action->text());
    }
    QCOMPARE(items, expected);
    // If Qt showed no keys in menus at all, the lists would be equal without proving anything. At
    // least one item must therefore still name its key.
    QVERIFY(items.join(u' ').contains(u'\t'));
}

QTEST_MAIN(ShortcutTest)
#include "ShortcutTest.moc"
