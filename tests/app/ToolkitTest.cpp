// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The notifications of the toolkit layer, the 8-bit copy of the input field,
// the fault guard, the decimal mark and what the radio items select.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>
#include <new>

#include "WindowFixture.h"
#include "app/ChangeNotifier.h"
#include "app/DecimalMark.h"
#include "app/EightBitText.h"
#include "app/EventGuard.h"
#include "app/FunctionPicker.h"
#include "app/ItemIndices.h"
#include "app/MultiLineField.h"
#include "app/RadioGroup.h"
#include "app/RedoKey.h"
#include "app/TextField.h"
#include "numeric/Fpu.h"

using namespace zahlbrett;

using FieldEdit = std::function<void(MultiLineField&)>;
// QFETCH and addColumn carry row values in a QVariant, so every type of a column has to be known
// to the metatype system. The macro specialises a Qt template and must stand at global scope,
// outside the namespaces.
Q_DECLARE_METATYPE(FieldEdit)
Q_DECLARE_METATYPE(zahlbrett::Mode)
Q_DECLARE_METATYPE(zahlbrett::AngleUnit)

// One key press as Qt delivers it on X11 with the German layout and no input
// method: a dead key comes as its own key with no text, AltGr as a key of its own.
struct KeyPress {
    Qt::Key key;
    // What the press would insert; empty for dead keys and for modifier keys.
    QString text;
    Qt::KeyboardModifiers modifiers = {};
};
using KeyPresses = QList<KeyPress>;
Q_DECLARE_METATYPE(KeyPresses)

namespace {

// The text as the engine must see it, built from the document's lines.
std::string ExpectedEightBit(const MultiLineField& field) {
    // Built anew on each call and without the field's own copy, so the two can be compared. The
    // lines "1" and "2" give the four bytes 1, CR, LF, 2.
    std::string text;
    for (QTextBlock block = field.document()->begin(); block.isValid(); block = block.next()) {
        // The break goes between blocks and not after the last one. An empty document still has
        // one block and gives an empty string.
        if (block != field.document()->begin())
            text += "\r\n";
        AppendEightBit(block.text(), text);
    }
    return text;
}

// A window with one control under test and a counter of its notifications.
struct Harness {
    // The order of the members matters. They are destroyed from the last to the first, so the
    // window deletes its child controls while the guard they were given, and the list that guard
    // writes to, still exist.
    QStringList reports;
    EventGuard guard{[this](const QString& text) { reports.append(text); }};
    QWidget window;
    int notifications = 0;

    Harness() { window.resize(400, 300); }
    void Show() {
        window.show();
        window.activateWindow();
        // setFocus() in a window that is not active only marks the widget for later. Waiting here
        // lets the tests count on the focus having really moved.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // The function returned holds the harness's address, so it must not be called after the
    // harness is gone.
    std::function<void()> Counter() {
        return [this] { ++notifications; };
    }
};

// One text control of each kind in the harness's window, each with its own
// text and its own dead keys.
struct TextControls {
    // The window is the parent and owns the controls; this struct only keeps pointers to them. The
    // field stays at the top left and the others are moved below it.
    explicit TextControls(Harness& h)
        : line(new TextField(h.guard, &h.window)), memo(new MultiLineField(h.guard, &h.window)),
          picker(new FunctionPicker({}, QString(), h.guard, &h.window)) {
        memo->move(0, 40);
        picker->move(0, 240);
    }
    // Same order as in Texts(). Tests that expect one text in all the controls compare with a list
    // of three, so a fourth control has to be added in both places and in those comparisons.
    QList<QWidget*> All() const { return {line, memo, picker}; }
    QStringList Texts() const { return {line->text(), memo->toPlainText(), picker->Text()}; }

    TextField* line;
    MultiLineField* memo;
    FunctionPicker* picker;
};

}  // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data is not a test: it fills the table for the slot of the same name, which then runs once for
// each row.
class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void textFieldNotifiesEachRealChange();
    void programChangeRunsHandlerBeforeReturning();
    void throwingProgramChangeLeavesEditsReported();
    void faultOfTypedChangeIsReported();
    void faultOfProgramChangeReachesTheCaller();
    void keysTypeAsOnTheDesktop_data();
    void keysTypeAsOnTheDesktop();
    void deadKeyIsForgottenWhenTheFocusLeaves();

    void eightBitCopyFollowsEdits_data();
    void eightBitCopyFollowsEdits();
    void eightBitCopyFollowsRandomEdits();
    void multiLineFieldIgnoresFormatAndEqualText();

    void radioGroupNotifiesMovesOnly();
    void pickerNotifiesUserPicksAndEdits();

    void guardReports_data();
    void guardReports();
    void guardStartsEachEventWithCleanFlags();

    void decimalMarkFromLocale_data();
    void decimalMarkFromLocale();

    void itemIndicesSelect_data();
    void itemIndicesSelect();

    void accessKeyOfCaption_data();
    void accessKeyOfCaption();

    void ctrlYIsHandedOnAsRedo_data();
    void ctrlYIsHandedOnAsRedo();
};

void ToolkitTest::textFieldNotifiesEachRealChange() {
    Harness h;
    auto* field = new TextField(h.guard, &h.window);
    field->setText(QStringLiteral("0"));
    field->SetChangeHandler(h.Counter());
    h.Show();
    field->setFocus();

    // With the "0" selected, the first key replaces it. The text goes from "0" to "1" to "12",
    // which makes two changes.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("12"));
    QCOMPARE(h.notifications, 2);
    // Setting the text that is already there is no change, so the count stays at 2.
    field->SetText(QStringLiteral("12"));
    QCOMPARE(h.notifications, 2);
    field->SetText(QStringLiteral("3"));
    QCOMPARE(h.notifications, 3);
    // Deleting the only character leaves an empty text, and that counts as a change like any
    // other.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString());
    QCOMPARE(h.notifications, 4);
}

void ToolkitTest::programChangeRunsHandlerBeforeReturning() {
    Harness h;
    auto* field = new TextField(h.guard, &h.window);
    QString seen;
    field->SetChangeHandler([&] { seen = field->text(); });
    // No event loop runs between this call and the comparison, so the handler must have been
    // called inside SetText, with the new text already in place.
    field->SetText(QStringLiteral("7"));
    QCOMPARE(seen, QStringLiteral("7"));
}

// A program change that fails half-way must not leave the notifier taking
// every later edit for part of it.
void ToolkitTest::throwingProgramChangeLeavesEditsReported() {
    Harness h;
    ChangeNotifier notifier(h.guard);
    notifier.SetHandler(h.Counter());
    try {
        notifier.ProgramChange([] { throw std::bad_alloc(); });
        QFAIL("the change's exception must reach the caller");
    } catch (const std::bad_alloc&) {
    }
    // Stands for an edit after the failed change. It must be counted, which shows that the
    // notifier left its program change although the function threw.
    notifier.Changed();
    QCOMPARE(h.notifications, 1);
}

void ToolkitTest::faultOfTypedChangeIsReported() {
    Harness h;
    auto* field = new TextField(h.guard, &h.window);
    field->SetChangeHandler([] { throw EOverflow(); });
    h.Show();
    field->setFocus();
    // The handler runs while Qt delivers the key, where no caller could catch its exception. The
    // guard turns it into one report, and the typed character stays in the field.
    QTest::keyClicks(field, QStringLiteral("1"));
    QCOMPARE(h.reports, QStringList{QStringLiteral("Gleitkommaüberlauf.")});
    QCOMPARE(field->text(), QStringLiteral("1"));
}

void ToolkitTest::faultOfProgramChangeReachesTheCaller() {
    Harness h;
    auto* field = new TextField(h.guard, &h.window);
    field->SetChangeHandler([] { throw EInvalidOp(); });
    // Unlike with a typed change, there is a caller here who can handle the exception. It must
    // come out of SetText unchanged, and the guard must not report it a second time.
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, field->SetText(QStringLiteral("1")));
    QVERIFY(h.reports.isEmpty());
    // The control is not left in the middle of a program change.
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, field->SetText(QStringLiteral("2")));
}

void ToolkitTest::keysTypeAsOnTheDesktop_data() {
    QTest::addColumn<KeyPresses>("keys");
    QTest::addColumn<QString>("typed");
    const KeyPress three{Qt::Key_3, "3"};
    const KeyPress circumflex{Qt::Key_Dead_Circumflex, ""};
    // Sent as a press of its own, as the keyboard does it. It carries no text and must not use up
    // an accent that is waiting for its letter.
    const KeyPress shift{Qt::Key_Shift, "", Qt::ShiftModifier};
    const KeyPress altGr{Qt::Key_AltGr, "", Qt::GroupSwitchModifier};
    // X11 sends the letter's text along with Alt; Ctrl+Alt is AltGr, which types.
    QTest::newRow("Alt+letter types nothing")
        << KeyPresses{{Qt::Key_A, "a", Qt::AltModifier},
                      {Qt::Key_B, "b"},
                      {Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier}}
        << "b@";
    // The accent and the digit stay two characters. The superscript has its own key, in the row
    // with AltGr.
    QTest::newRow("^ then 2 types both")
        << KeyPresses{three, circumflex, {Qt::Key_2, "2"}} << "3^2";
    QTest::newRow("^ then Shift+8 types both")
        << KeyPresses{three, circumflex, shift, {Qt::Key_ParenLeft, "(", Qt::ShiftModifier}}
        << "3^(";
    QTest::newRow("^ then Space types the accent")
        << KeyPresses{three, circumflex, {Qt::Key_Space, " "}} << "3^";
    // The second accent finds no letter to join, so both are typed.
    QTest::newRow("^ twice types two") << KeyPresses{circumflex, circumflex} << "^^";
    QTest::newRow("AltGr+2 types the square")
        << KeyPresses{three, altGr, {Qt::Key_twosuperior, "²", Qt::GroupSwitchModifier}} << "3²";
    QTest::newRow("^ then a combines") << KeyPresses{circumflex, {Qt::Key_A, "a"}} << "â";
    QTest::newRow("^ then Shift+e combines")
        << KeyPresses{circumflex, shift, {Qt::Key_E, "E", Qt::ShiftModifier}} << "Ê";
    QTest::newRow("´ then e combines")
        << KeyPresses{{Qt::Key_Dead_Acute, ""}, {Qt::Key_E, "e"}} << "é";
    // The combined letter would be U+0109, which does not fit in 8 bits, so the accent and the
    // letter are typed one after the other.
    QTest::newRow("^ then c: no such 8-bit letter")
        << KeyPresses{circumflex, {Qt::Key_C, "c"}} << "^c";
    // The result is "2" and not "32": the Backspace discards the waiting accent and also deletes
    // the 3 before it.
    QTest::newRow("Backspace drops the accent")
        << KeyPresses{three, circumflex, {Qt::Key_Backspace, "\b"}, {Qt::Key_2, "2"}} << "2";
}

void ToolkitTest::keysTypeAsOnTheDesktop() {
    QFETCH(KeyPresses, keys);
    QFETCH(QString, typed);
    Harness h;
    const TextControls controls(h);
    h.Show();
    for (QWidget* control : controls.All()) {
        control->setFocus();
        for (const KeyPress& key : keys)
            QTest::sendKeyEvent(QTest::Click, control, key.key, key.text, key.modifiers);
    }
    // Compared in one go after all the controls have had their keys, so an accent that leaked from
    // one control into the next would show too.
    QCOMPARE(controls.Texts(), QStringList(3, typed));
}

void ToolkitTest::deadKeyIsForgottenWhenTheFocusLeaves() {
    Harness h;
    const TextControls controls(h);
    auto* elsewhere = new QLineEdit(&h.window);
    elsewhere->move(200, 240);
    h.Show();
    for (QWidget* control : controls.All()) {
        control->setFocus();
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_Dead_Circumflex, QString(), {});
        // The accent is dropped and not typed when the focus goes: the 2 that follows must give
        // "2", neither "^2" nor a superscript.
        elsewhere->setFocus();
        control->setFocus();
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_2, QStringLiteral("2"), {});
    }
    QCOMPARE(controls.Texts(), QStringList(3, QStringLiteral("2")));
}

void ToolkitTest::eightBitCopyFollowsEdits_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<FieldEdit>("edit");
    QTest::addColumn<QByteArray>("expected");

    // The edit runs later, in the test function, when this function has returned. The lambdas
    // therefore capture their arguments by value.
    const auto typeKeys = [](QString keys) {
        return FieldEdit([keys](MultiLineField& f) { QTest::keyClicks(&f, keys); });
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return FieldEdit([k, m](MultiLineField& f) { QTest::keyClick(&f, k, m); });
    };
    QTest::newRow("typing at the end") << "2+" << typeKeys("3*4") << QByteArray("2+3*4");
    QTest::newRow("Return makes CR LF") << "2+" << key(Qt::Key_Return) << QByteArray("2+\r\n");
    // Qt's text edits by default put U+2028 inside the line for this key. That character would
    // come out as the single byte 7F, as in the row beyond Latin-1, so the field has to start a
    // new block instead.
    QTest::newRow("Shift+Return is a line break too")
        << "2+" << key(Qt::Key_Return, Qt::ShiftModifier) << QByteArray("2+\r\n");
    // The line break takes up position 1, so position 2 is just before the "2" and Backspace joins
    // the lines.
    QTest::newRow("backspace over a line break") << "1\n2" << FieldEdit([](MultiLineField& f) {
        QTextCursor c = f.textCursor();
        c.setPosition(2);
        f.setTextCursor(c);
        QTest::keyClick(&f, Qt::Key_Backspace);
    }) << QByteArray("12");
    // Counting the breaks, c is at 4 and d at 5, so the insertion falls between them and splits
    // the third line into "cx" and "yd".
    QTest::newRow("insertion in the third line") << "a\nb\ncd" << FieldEdit([](MultiLineField& f) {
        QTextCursor c = f.textCursor();
        c.setPosition(5);
        c.insertText(QStringLiteral("x\ny"));
    }) << QByteArray("a\r\nb\r\ncx\r\nyd");
    // Position 1 is behind the "1" and position 7 in front of the "6". The six positions between
    // them hold "2", a break, "34", a break and "5".
    QTest::newRow("replacing a selection across lines")
        << "12\n34\n56" << FieldEdit([](MultiLineField& f) {
               QTextCursor c = f.textCursor();
               c.setPosition(1);
               c.setPosition(7, QTextCursor::KeepAnchor);
               c.insertText(QStringLiteral("+"));
           })
        << QByteArray("1+6");
    QTest::newRow("select all and delete") << "1\n2\n3" << FieldEdit([](MultiLineField& f) {
        f.selectAll();
        QTest::keyClick(&f, Qt::Key_Delete);
    }) << QByteArray();
    // The 3 stays undone and the line break is there at the end. The copy has to follow changes
    // that come from the undo stack, not just those from keys.
    QTest::newRow("undo and redo") << "" << FieldEdit([](MultiLineField& f) {
        QTest::keyClicks(&f, QStringLiteral("12"));
        QTest::keyClick(&f, Qt::Key_Return);
        QTest::keyClicks(&f, QStringLiteral("3"));
        f.undo();
        f.undo();
        f.redo();
    }) << QByteArray("12\r\n");
    // The pi and U+2028 become 7F, the superscript two keeps its Latin-1 code B2. One byte for
    // each character keeps positions within a line the same in both texts.
    QTest::newRow("characters beyond Latin-1 take one byte")
        << "" << FieldEdit([](MultiLineField& f) {
               f.ReplaceSelection(QStringLiteral("2\u03C0\u00B2\u2028"));
           })
        << QByteArray("2\x7F\xB2\x7F");
    QTest::newRow("the whole text replaced") << "1\n2" << FieldEdit([](MultiLineField& f) {
        f.setPlainText(QStringLiteral("ab\n\ncd"));
    }) << QByteArray("ab\r\n\r\ncd");
    QTest::newRow("clear") << "1\n2" << FieldEdit([](MultiLineField& f) { f.Clear(); })
                           << QByteArray();
}

void ToolkitTest::eightBitCopyFollowsEdits() {
    QFETCH(QString, start);
    QFETCH(FieldEdit, edit);
    QFETCH(QByteArray, expected);
    Harness h;
    auto* field = new MultiLineField(h.guard, &h.window);
    field->setPlainText(start);
    // setPlainText leaves the cursor at the start, but the rows that type expect to go on behind
    // the start text.
    field->moveCursor(QTextCursor::End);
    h.Show();
    field->setFocus();
    edit(*field);
    QCOMPARE(QByteArray::fromStdString(field->EightBitText()), expected);
    // The row's bytes are written by hand, so this also checks ExpectedEightBit, on which the test
    // with random edits relies alone.
    QCOMPARE(field->EightBitText(), ExpectedEightBit(*field));
}

void ToolkitTest::eightBitCopyFollowsRandomEdits() {
    Harness h;
    auto* field = new MultiLineField(h.guard, &h.window);
    std::string before;
    // The copy must already be up to date when the handler runs, and a notification without a
    // change of the bytes is an error. QVERIFY leaves only the lambda, but the failure is
    // recorded.
    field->SetChangeHandler([&] {
        ++h.notifications;
        QVERIFY(field->EightBitText() != before);
    });
    // A fixed seed gives the same edits in every run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    const QStringList pieces = {"1",      "+", "\n",   "ab\ncd", "\u00E4",
                                "\u20AC", " ", "\n\n", "sin(30)"};
    int changes = 0;
    for (int step = 0; step < 2000; ++step) {
        before = ExpectedEightBit(*field);
        // characterCount() includes the separator that ends the last block, so one less is the
        // last valid cursor position. An empty document gives 0, and bounded(1) then yields 0.
        const int length = field->document()->characterCount() - 1;
        QTextCursor cursor(field->document());
        cursor.setPosition(random.bounded(length + 1));
        cursor.setPosition(random.bounded(length + 1), QTextCursor::KeepAnchor);
        // The values 3 and 4 both insert, so two steps in five add text and the document does not
        // stay empty for long. Both ends of the selection are random, so an insertion often
        // replaces text.
        switch (random.bounded(5)) {
        case 0: field->undo(); break;
        case 1: field->redo(); break;
        case 2: cursor.removeSelectedText(); break;
        default: cursor.insertText(pieces[random.bounded(pieces.size())]); break;
        }
        const std::string after = ExpectedEightBit(*field);
        QCOMPARE(field->EightBitText(), after);
        // Counts the steps that changed the bytes. An undo with nothing to undo, or a "1" put over
        // a "1", adds nothing.
        changes += after != before;
    }
    // One notification for each step that changed something, even where it replaced several lines,
    // and none for the rest.
    QCOMPARE(h.notifications, changes);
}

void ToolkitTest::multiLineFieldIgnoresFormatAndEqualText() {
    Harness h;
    auto* field = new MultiLineField(h.guard, &h.window);
    field->setPlainText(QStringLiteral("1+2"));
    field->SetChangeHandler(h.Counter());

    QTextCursor cursor(field->document());
    // A change of format makes the document signal a change of its contents as well, though the
    // text stays the same. The field has to tell the two apart.
    cursor.select(QTextCursor::Document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
    QCOMPARE(h.notifications, 0);

    // Selects the "2" of "1+2". Putting a "2" in its place leaves the text equal and must stay
    // silent.
    cursor.setPosition(2);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    field->setTextCursor(cursor);
    field->ReplaceSelection(QStringLiteral("2"));
    QCOMPARE(h.notifications, 0);
    field->ReplaceSelection(QStringLiteral("5"));
    QCOMPARE(h.notifications, 1);
    // The first call empties the field and notifies; the second finds it empty and does not.
    field->Clear();
    field->Clear();
    QCOMPARE(h.notifications, 2);
}

void ToolkitTest::radioGroupNotifiesMovesOnly() {
    Harness h;
    auto* group =
        new RadioGroup({QStringLiteral("&Eins"), QStringLiteral("&Zwei"), QStringLiteral("&Drei")},
                       1, h.guard, &h.window);
    group->setGeometry(0, 0, 120, 90);
    int seenIndex = -1;
    group->SetClickHandler([&] {
        ++h.notifications;
        seenIndex = group->ItemIndex();
    });
    h.Show();
    QCOMPARE(group->ItemIndex(), 1);
    QCOMPARE(h.notifications, 0);

    // Item 1 is selected from the start, so this click moves nothing. The point 8 pixels from the
    // left edge is meant to hit the round button at any width of the caption.
    QTest::mouseClick(group->Item(1), Qt::LeftButton, {}, QPoint(8, group->Item(1)->height() / 2));
    QCOMPARE(h.notifications, 0);
    QTest::mouseClick(group->Item(2), Qt::LeftButton, {}, QPoint(8, group->Item(2)->height() / 2));
    QCOMPARE(h.notifications, 1);
    QCOMPARE(seenIndex, 2);

    group->SetItemIndex(2);
    QCOMPARE(h.notifications, 1);
    // A move made by the program notifies like a click, provided the index really changes.
    group->SetItemIndex(0);
    QCOMPARE(h.notifications, 2);
    QCOMPARE(seenIndex, 0);
    // There are only the items 0 to 2. An index outside them is ignored and the selection stays
    // where it was.
    group->SetItemIndex(7);
    QCOMPARE(group->ItemIndex(), 0);
}

void ToolkitTest::pickerNotifiesUserPicksAndEdits() {
    Harness h;
    auto* picker = new FunctionPicker({QStringLiteral("abs"), QStringLiteral("sin")},
                                      QStringLiteral("Funktionen"), h.guard, &h.window);
    picker->setGeometry(0, 0, 129, 27);
    QStringList seen;
    picker->SetChangeHandler([&] { seen.append(picker->Text()); });
    h.Show();
    QCOMPARE(picker->Text(), QStringLiteral("Funktionen"));

    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);  // the first item
    // Unlike in TextField, a text set by the program is not notified here. The current item stays
    // the first one, though its name is no longer shown.
    picker->SetText(QStringLiteral("Funktionen"));
    picker->showPopup();
    QAbstractItemView* list = picker->view();
    QTRY_VERIFY(list->isVisible());
    // The item already current, picked again, still puts its text in place.
    PickFromOpenList(list, list->model()->index(0, 0));
    // One entry for the Down key and one for the pick from the list; the text set in between left
    // none.
    QCOMPARE(seen, (QStringList{"abs", "abs"}));
    QTest::keyClick(picker, Qt::Key_Return);
    // Puts the cursor behind "abs", so that the x is appended. That edit is the third
    // notification, while Return and the last SetText add none.
    picker->lineEdit()->setCursorPosition(3);
    QTest::keyClicks(picker, QStringLiteral("x"));
    picker->SetText(QStringLiteral("Funktionen"));
    QCOMPARE(seen, (QStringList{"abs", "abs", "absx"}));
    QCOMPARE(h.reports, QStringList());
}

void ToolkitTest::guardReports_data() {
    QTest::addColumn<std::function<void()>>("handler");
    QTest::addColumn<QStringList>("reports");
    QTest::newRow("no fault") << std::function<void()>([] {}) << QStringList();
    QTest::newRow("overflow") << std::function<void()>([] { RaiseFault(FaultKind::Overflow); })
                              << QStringList{"Gleitkommaüberlauf."};
    QTest::newRow("invalid operation") << std::function<void()>([] { throw EInvalidOp(); })
                                       << QStringList{"Ungültige Gleitkommaoperation."};
    QTest::newRow("division by zero") << std::function<void()>([] { throw EZeroDivide(); })
                                      << QStringList{"Gleitkommadivision durch Null."};
    // A fault with an empty message still makes one report. The list with one empty string differs
    // from the empty list of the row without a fault.
    QTest::newRow("empty message stays empty")
        << std::function<void()>([] { throw Exception(""); }) << QStringList{""};
    QTest::newRow("out of memory")
        << std::function<void()>([] { throw std::bad_alloc(); }) << QStringList{"std::bad_alloc."};
    // An int carries no message, so the report is empty, but the value must not get past the guard
    // either.
    QTest::newRow("not an exception class")
        << std::function<void()>([] { throw 42; }) << QStringList{""};
}

void ToolkitTest::guardReports() {
    QFETCH(std::function<void()>, handler);
    QFETCH(QStringList, reports);
    QStringList seen;
    EventGuard guard([&](const QString& text) { seen.append(text); });
    // Run returns normally whatever the handler throws. Comparing whole lists also checks that a
    // fault is reported once.
    guard.Run(handler);
    QCOMPARE(seen, reports);
}

void ToolkitTest::guardStartsEachEventWithCleanFlags() {
    QStringList seen;
    EventGuard guard([&](const QString& text) { seen.append(text); });
    // The product, 1e8000, is beyond the range of an 80-bit long double, which ends near 1e4932.
    // The overflow flag it sets stays set until something clears it.
    fpu::Pin(fpu::Mul(1e4000L, 1e4000L));  // an overflow nobody tested
    // 1 + 1 cannot overflow. A report here would mean that the checked addition had taken the old
    // flag for its own.
    guard.Run([] { fpu::CheckedAdd(1, 1); });
    QCOMPARE(seen, QStringList());
}

// The locale's decimal point is used if it is a single character that fits in 8 bits; in every
// other row the mark falls back to the point.
void ToolkitTest::decimalMarkFromLocale_data() {
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<char>("mark");
    QTest::newRow("comma") << "," << ',';
    QTest::newRow("point") << "." << '.';
    QTest::newRow("middle dot, within 8 bits") << "\u00B7" << '\xB7';
    QTest::newRow("Arabic separator, beyond 8 bits") << "\u066B" << '.';
    QTest::newRow("two characters") << ",," << '.';
    QTest::newRow("none") << "" << '.';
}

void ToolkitTest::decimalMarkFromLocale() {
    QFETCH(QString, decimalPoint);
    QFETCH(char, mark);
    QCOMPARE(DecimalMarkFrom(decimalPoint), mark);
}

void ToolkitTest::itemIndicesSelect_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<AngleUnit>("unit");
    QTest::newRow("item 0") << 0 << Mode::Pocket << AngleUnit::Degrees;
    QTest::newRow("item 1") << 1 << Mode::Math << AngleUnit::Radians;
    QTest::newRow("item 2") << 2 << Mode::Math << AngleUnit::Gradians;
    // With no item selected, the result is the same as for the last item.
    QTest::newRow("no item") << -1 << Mode::Math << AngleUnit::Gradians;
}

void ToolkitTest::itemIndicesSelect() {
    QFETCH(int, index);
    QFETCH(Mode, mode);
    QFETCH(AngleUnit, unit);
    QCOMPARE(ModeFromIndex(index), mode);
    QCOMPARE(AngleUnitFromIndex(index), unit);
}

void ToolkitTest::accessKeyOfCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    QTest::newRow("first letter") << "&Taschenrechner" << int(Qt::Key_T);
    // Qt's codes for letter keys are those of the capitals, so the small e has to be raised to E.
    QTest::newRow("inner letter, lower case") << "D&eg" << int(Qt::Key_E);
    QTest::newRow("no letter marked") << "Grad" << 0;
    // No letter follows the &, so there is no access key, and 0 stands for that.
    QTest::newRow("& at the end") << "Grad&" << 0;
}

void ToolkitTest::accessKeyOfCaption() {
    QFETCH(QString, caption);
    QFETCH(int, key);
    QCOMPARE(AccessKey(caption.toLatin1().constData()), key);
    // Qt underlines the same letter, and with Alt it reaches the same item.
    QCOMPARE(QKeySequence::mnemonic(caption),
             key ? QKeySequence(Qt::AltModifier | Qt::Key(key)) : QKeySequence());
}

// An empty last column means that the key is not handed on and the function has to return false.
void ToolkitTest::ctrlYIsHandedOnAsRedo_data() {
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QStringList>("redoKeys");
    QTest::addColumn<QString>("handedOnAs");
    // The desktops' redo keys, the one their menus name first.
    const QStringList x11 = {"Ctrl+Shift+Z"};
    // Ctrl+Y is in this list though not first, so the desktop already redoes with it and it must
    // be left alone.
    const QStringList kde = {"Ctrl+Shift+Z", "Ctrl+Y"};
    const QStringList windows = {"Ctrl+Y", "Ctrl+Shift+Z"};
    QTest::newRow("Ctrl+Y on X11") << "Ctrl+Y" << x11 << "Ctrl+Shift+Z";
    QTest::newRow("Ctrl+Y where it redoes already") << "Ctrl+Y" << kde << "";
    QTest::newRow("Ctrl+Y on Windows") << "Ctrl+Y" << windows << "";
    QTest::newRow("Ctrl+Shift+Y is no redo") << "Ctrl+Shift+Y" << x11 << "";
    QTest::newRow("Ctrl+Alt+Y is AltGr+Y") << "Ctrl+Alt+Y" << x11 << "";
    QTest::newRow("Y types") << "Y" << x11 << "";
    QTest::newRow("a desktop without redo keys") << "Ctrl+Y" << QStringList() << "";
}

void ToolkitTest::ctrlYIsHandedOnAsRedo() {
    QFETCH(QString, pressed);
    QFETCH(QStringList, redoKeys);
    QFETCH(QString, handedOnAs);
    const QKeyCombination key = QKeySequence::fromString(pressed)[0];
    QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QList<QKeySequence> desktopKeys;
    for (const QString& redoKey : redoKeys)
        desktopKeys.append(QKeySequence::fromString(redoKey));
    // Stays empty if the callback is not called, which is what the rows with an empty last column
    // expect.
    QString handed;
    const bool taken = HandleCtrlYAsRedo(&event, desktopKeys, [&](QKeyEvent* asRedo) {
        handed = QKeySequence(asRedo->keyCombination()).toString(QKeySequence::PortableText);
    });
    QCOMPARE(handed, handedOnAs);
    // The return value has to agree with the callback: true exactly when a key was handed on.
    QCOMPARE(taken, !handedOnAs.isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The class is declared in a source
// file, so the output of moc has to be included below it.
QTEST_MAIN(ToolkitTest)
#include "ToolkitTest.moc"
