// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it opens, its layout, the focus rules, the function picker,
// the help button and the outcomes of a pass.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>

#include "WindowFixture.h"
#include "app/FunctionPicker.h"
#include "app/ItemIndices.h"
#include "app/MultiLineField.h"
#include "app/RadioGroup.h"
#include "app/ResultNotes.h"
#include "app/TextField.h"
#include "engine/Notes.h"

using namespace zahlbrett;

namespace {

// Tests the calculator window from outside: it sends mouse clicks and keys to a freshly opened
// window and compares texts, focus, tooltips and program state afterwards. A change of the
// expression in Enter runs a pass, which writes Result and LastResult, or reports a fault and
// leaves both as they were. Where a test must know whether a pass ran at all, it first puts a mark
// into Result and looks whether the mark is still there. Many tests also follow the focus, since
// the window hands it back to Enter after some actions and not after others.
void ClickItem(RadioGroup* group, int index) {
    QRadioButton* item = group->Item(index);
    // A radio button takes clicks only on its indicator and label, so the centre of a wide item
    // could miss both. A point 8 pixels from the left edge, at half height, is on the item itself.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
}

// Selects from anchor to position and leaves the caret at position. In "1+(90)" the pair 2, 3
// selects the opening bracket; equal values would place the caret without a selection.
void PlaceCaret(MultiLineField* field, int anchor, int position) {
    QTextCursor cursor = field->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    field->setTextCursor(cursor);
}

}  // namespace

// Each test function opens its own WindowFixture, once per data row where it has a _data partner,
// so no text, focus or variable is carried over from one run to the next.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensInItsInitialState();
    void controlsHaveTheirPlaceAndCaption_data();
    void controlsHaveTheirPlaceAndCaption();
    void resizingMovesNoControl();
    void everyControlIsWholeAtTheSmallestSize_data();
    void everyControlIsWholeAtTheSmallestSize();
    void everyControlHasAGermanAccessibleName();
    void signsExplainThemselvesInTooltips_data();
    void signsExplainThemselvesInTooltips();
    void resultKeepsItsNameAndReportsNewValues();

    void passShowsValueErrorOrFehler_data();
    void passShowsValueErrorOrFehler();
    void clickOnOtherItemRunsPassAndReturnsFocus();
    void clickOnSelectedItemRunsNoPass();
    void fehlerLeavesFocusWhereItWas();
    void faultOfPassChangesNothing();
    void resultSaysItsNotes_data();
    void resultSaysItsNotes();
    void variableFieldSaysHowItWasRead_data();
    void variableFieldSaysHowItWasRead();

    void tabMovesAlongTheTabOrder();
    void tabNeverStopsOnResult();
    void keyAfterClickOnMemoryKeyReachesEnter_data();
    void keyAfterClickOnMemoryKeyReachesEnter();
    void runningTotalByMouse();
    void doubleClickSelectsWholeNumber_data();
    void doubleClickSelectsWholeNumber();
    void characterTypedAfterClickIntoResultLandsThere();

    void pickingFromListInsertsAtCaret();
    void pickingReplacesSelection();
    void typingInPickerInsertsItsWholeText();

    void helpAsksForContextOne();
};

void WindowTest::opensInItsInitialState() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    QVERIFY(f.IsActive());
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Zahlbrett"));
    QCOMPARE(f.window().frameGeometry(), QRect(240, 243, 629, 283));
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
    QCOMPARE(w.Enter->toPlainText(), QString());
    QCOMPARE(w.Result->text(), QString());
    for (const TextField* field : {w.A, w.B, w.C, w.D})
        QCOMPARE(field->text(), QStringLiteral("0"));
    // Other tests count on these two start values: clickOnSelectedItemRunsNoPass clicks item 1
    // here and item 0 of TrigSelect as the ones already selected.
    QCOMPARE(w.MathSelect->ItemIndex(), 1);
    QCOMPARE(w.TrigSelect->ItemIndex(), 0);
    QCOMPARE(w.Funktionen->Text(), QStringLiteral("Funktionen"));
    QCOMPARE(w.Funktionen->count(), 15);
    // The picking tests reach "sin" by this position, one by index 10 and one by a step down from
    // 9. A new entry before it would shift them all.
    QCOMPARE(w.Funktionen->itemText(10), QStringLiteral("sin"));
    QCOMPARE(f.state.LastResult, 0.0L);
    QCOMPARE(f.state.Vars.a + f.state.Vars.b + f.state.Vars.c + f.state.Vars.d, 0.0L);

    QCOMPARE(w.Result->palette().color(QPalette::Base), QColor(0, 255, 255));
    QCOMPARE(w.Result->layoutDirection(), Qt::LeftToRight);
    // A click can put the focus on Result but Tab passes it by. Together with the next check, that
    // it is not read-only, this is what lets a character typed after a click land there.
    QCOMPARE(w.Result->focusPolicy(), Qt::ClickFocus);
    QVERIFY(!w.Result->isReadOnly());
    QCOMPARE(w.Help->font().bold(), true);
    // family() gives the name the font was asked for, not the one the system chose, so the check
    // holds where that font is not installed.
    QCOMPARE(w.Enter->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(w.Enter->font().pixelSize(), 13);
    QCOMPARE(w.Enter->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(w.Enter->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.Enter->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void WindowTest::controlsHaveTheirPlaceAndCaption_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // The name serves twice, as the tag of the row and as the object name to look for. Qt Test
    // copies the tag and the row keeps its own QString, so the names put together in the loop
    // below need to live only for the call.
    const auto row = [](const char* name, QRect geometry, const char* caption = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromUtf8(caption);
    };
    row("MathSelect", {16, 0, 169, 65});
    row("TrigSelect", {200, 0, 73, 89});
    row("Help", {288, 8, 33, 33}, "?");
    row("Enter", {344, 8, 273, 185});
    row("Funktionen", {16, 72, 129, 27}, "Funktionen");
    row("Label6", {184, 96, 23, 19}, " Alt");
    row("Label7", {216, 96, 35, 19}, " Strg");
    row("Label8", {256, 96, 30, 19}, " Alt^");
    row("Label9", {296, 96, 37, 19}, "Strg^");
    row("Label2", {0, 120, 11, 19}, "A");
    row("Label3", {0, 152, 11, 19}, "B");
    row("Label4", {0, 184, 12, 19}, "C");
    row("Label5", {0, 216, 12, 19}, "D");
    row("Label1", {344, 201, 70, 19}, "Ergebnis:");
    row("Result", {344, 224, 257, 27});
    const char* const letters[] = {"A", "B", "C", "D"};
    const int tops[] = {120, 152, 184, 216};
    // Adds five rows per letter. For A they all start at y 120, and the keys overlap by one pixel:
    // MA covers x 184 to 216 and MAadd begins at 216. The lines of keys do the same, 120 + 33 - 1
    // = 152 being the top of the next.
    for (int i = 0; i < 4; ++i) {
        const QByteArray l = letters[i];
        row(l, {16, tops[i], 161, 27}, "0");
        row("M" + l, {184, tops[i], 33, 33}, "M");
        row("M" + l + "add", {216, tops[i], 41, 33}, "M+");
        row("M" + l + "sub", {256, tops[i], 41, 33}, "M-");
        row("M" + l + "clear", {296, tops[i], 41, 33}, "MC");
    }
}

void WindowTest::controlsHaveTheirPlaceAndCaption() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    WindowFixture f;
    auto* control = f.window().findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // Enter alone has a smaller font, whose 13 pixels opensInItsInitialState checks.
    if (name != QLatin1String("Enter"))
        QCOMPARE(control->font().pixelSize(), 17);
    // The caption is read in the way of each kind of control. One that is none of these four kinds
    // has only its place and font compared, and its caption column plays no part.
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), caption);
    else if (auto* field = qobject_cast<QLineEdit*>(control))
        QCOMPARE(field->text(), caption);
    else if (auto* picker = qobject_cast<QComboBox*>(control))
        QCOMPARE(picker->currentText(), caption);
}

void WindowTest::resizingMovesNoControl() {
    WindowFixture f;
    QList<QRect> before;
    const QList<QWidget*> controls = f.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls)
        before.append(control->geometry());
    f.window().resize(900, 500);
    // A resize may be followed by events that are handled later. The short wait runs the event
    // loop, so that anything that would move a control has had its turn before the geometry is
    // read.
    QTest::qWait(1);
    f.window().resize(300, 100);
    QTest::qWait(1);
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), before[i]);
}

void WindowTest::everyControlIsWholeAtTheSmallestSize_data() {
    QTest::addColumn<QString>("name");
    // The rows are taken from a real window, so a control added to it later gets its own row
    // without a change here.
    WindowFixture f;
    for (const QWidget* control : f.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QTest::newRow(qPrintable(control->objectName())) << control->objectName();
}

// Made as small as the window lets itself be made, and as large as it must.
void WindowTest::everyControlIsWholeAtTheSmallestSize() {
    QFETCH(QString, name);
    WindowFixture f;
    const QWidget* control = f.window().findChild<QWidget*>(name);
    QVERIFY(control);
    // The window's minimum size limits this request, and that minimum is what is tested. By the
    // places checked above, Enter ends at x 344 + 273 = 617 and Result at y 224 + 27 = 251, so the
    // inside of the window must be at least 617 by 251.
    f.window().resize(1, 1);
    QTest::qWait(1);
    QVERIFY(f.window().rect().contains(control->geometry()));
}

void WindowTest::everyControlHasAGermanAccessibleName() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    // The loop asks only that each direct child has some name, and a failure prints which one has
    // none. The two texts after it are compared word for word.
    for (QWidget* control : f.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    QCOMPARE(w.Enter->accessibleName(), QStringLiteral("Eingabe"));
    QCOMPARE(w.Key("MAadd")->accessibleDescription(),
             QStringLiteral("Addiert das letzte Ergebnis zu a (Strg+A)"));
}

// The tags show the sign as the user sees it, while the name column holds the object name. Qt Test
// reads the narrow literals as UTF-8, which the umlauts depend on.
void WindowTest::signsExplainThemselvesInTooltips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("?") << "Help"
                       << "Öffnet die Hilfe (F1)";
    QTest::newRow("Alt") << "Label6"
                         << "Speichert das letzte Ergebnis in der Variablen der Zeile: "
                            "Alt+A bis Alt+D";
    QTest::newRow("Strg") << "Label7"
                          << "Addiert das letzte Ergebnis zur Variablen der Zeile: "
                             "Strg+A bis Strg+D";
    QTest::newRow("Alt^") << "Label8"
                          << "Zieht das letzte Ergebnis von der Variablen der Zeile ab: "
                             "Alt+Umschalt+A bis Alt+Umschalt+D (^ steht für Umschalt)";
    QTest::newRow("Strg^") << "Label9"
                           << "Setzt die Variable der Zeile auf null: "
                              "Strg+Umschalt+A bis Strg+Umschalt+D (^ steht für Umschalt)";
    QTest::newRow("M+ of a") << "MAadd"
                             << "Addiert das letzte Ergebnis zu a (Strg+A)";
    QTest::newRow("MC of d") << "MDclear"
                             << "Setzt d auf null (Strg+Umschalt+D)";
}

// The tooltip is the accessible description: a screen reader and the mouse
// learn the same.
void WindowTest::signsExplainThemselvesInTooltips() {
    QFETCH(QString, name);
    QFETCH(QString, tooltip);
    WindowFixture f;
    const QWidget* control = f.window().findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->toolTip(), tooltip);
    QCOMPARE(control->accessibleDescription(), tooltip);
    // Goes through all push buttons in each row, so a key that has no row of its own is still held
    // to the rule that tooltip and description agree.
    for (const QPushButton* key : f.window().findChildren<QPushButton*>())
        QCOMPARE(key->toolTip(), key->accessibleDescription());
}

namespace {

// The value of one object each time assistive technology is told it changed.
QStringList g_reportedValues;
// Qt takes the update handler as a plain function pointer, which can capture nothing. The watched
// object and the list therefore live outside the test, which must set both before it installs the
// handler.
QObject* g_watched = nullptr;

// Asks for the value at the moment of the event, so the list keeps what a screen reader would have
// read then. Several event types count as a change, because a text field can announce a new text
// as an insertion, a removal or an update.
void RecordValueChange(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    const bool isChange = type == QAccessible::TextUpdated || type == QAccessible::TextInserted ||
                          type == QAccessible::TextRemoved || type == QAccessible::ValueChanged;
    if (isChange && event->object() == g_watched)
        g_reportedValues.append(
            QAccessible::queryAccessibleInterface(g_watched)->text(QAccessible::Value));
}

}  // namespace

void WindowTest::resultKeepsItsNameAndReportsNewValues() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    g_watched = w.Result;
    g_reportedValues.clear();
    // As a screen reader turns it on; widgets report changes only then.
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
    QAccessible::installUpdateHandler(RecordValueChange);
    Type(f, QStringLiteral("6*7"));
    // The handler goes before the window does, so it is not called for events that come while the
    // window is being destroyed.
    QAccessible::installUpdateHandler(nullptr);
    accessibility->setActive(false);

    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(w.Result);
    QVERIFY(result);
    QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Ergebnis"));
    QVERIFY(!g_reportedValues.isEmpty());
    // Results of the unfinished expression may have been reported on the way to "6*7". Only the
    // last entry is fixed by the whole text.
    QCOMPARE(g_reportedValues.last(), QStringLiteral("42"));
}

void WindowTest::passShowsValueErrorOrFehler_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    QTest::addColumn<Extended>("lastResult");
    // The pass before each row shows 7, which a "Fehler" leaves in LastResult.
    QTest::newRow("precedence") << "2+3*4"
                                << "14" << Extended(14.0L);
    // The comma is accepted as the decimal mark on input, while the result is written with a
    // point: 1,5 + 1 shows as 2.5.
    QTest::newRow("decimal comma") << "1,5+1"
                                   << "2.5" << Extended(2.5L);
    QTest::newRow("lines joined by CR LF") << "2+\n3"
                                           << "5" << Extended(5.0L);
    QTest::newRow("empty text") << ""
                                << "0" << Extended(0.0L);
    // "Error" and "Fehler" are different outcomes. Division by zero sets LastResult to 0, whereas
    // the unopened parenthesis in the next row leaves the 7 of the pass before.
    QTest::newRow("division by zero") << "1/0"
                                      << "Error" << Extended(0.0L);
    QTest::newRow("unopened parenthesis") << "2)"
                                          << "Fehler" << Extended(7.0L);
    QTest::newRow("beyond Latin-1 is no word") << "2\u03C0"
                                               << "2" << Extended(2.0L);
}

void WindowTest::passShowsValueErrorOrFehler() {
    QFETCH(QString, expression);
    QFETCH(QString, result);
    QFETCH(Extended, lastResult);
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("7"));
    QCOMPARE(w.Result->text(), QStringLiteral("7"));
    w.Enter->selectAll();
    // Puts the expression in as a single change. Typed key by key, "2)" would first be "2", whose
    // pass sets LastResult to 2, and the 7 expected after "Fehler" would be lost.
    w.Enter->ReplaceSelection(expression);
    QCOMPARE(w.Result->text(), result);
    QCOMPARE(f.state.LastResult, lastResult);
    QVERIFY(f.reports.isEmpty());
}

void WindowTest::clickOnOtherItemRunsPassAndReturnsFocus() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("sin(90)"));
    ClickItem(w.TrigSelect, 2);
    QCOMPARE(w.TrigSelect->ItemIndex(), 2);
    // Item 2 takes the angle in gradians: 90 of them are 81 degrees, whose sine is 0.98768834.
    // With item 0 the same text gives 1, as 90 is then read in degrees.
    QCOMPARE(w.Result->text(), QStringLiteral("0.987688340595138"));
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));

    w.Enter->selectAll();
    w.Enter->ReplaceSelection(QStringLiteral("2+3*4"));
    MarkResult(f);
    ClickItem(w.MathSelect, 0);
    // Item 0 works from left to right, so 2+3*4 is (2+3)*4 = 20. Item 1, selected until now,
    // multiplies first and gives 14.
    QCOMPARE(w.Result->text(), QStringLiteral("20"));
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
}

void WindowTest::clickOnSelectedItemRunsNoPass() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("1"));
    // A pass on the unchanged text would write "1" again, which looks the same as no pass. The
    // mark makes the two differ.
    MarkResult(f);
    ClickItem(w.MathSelect, 1);
    ClickItem(w.TrigSelect, 0);
    QCOMPARE(w.Result->text(), kNoPass);
}

void WindowTest::fehlerLeavesFocusWhereItWas() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("5"));
    Type(f, QStringLiteral(")"));
    QCOMPARE(w.Result->text(), QStringLiteral("Fehler"));
    ClickItem(w.TrigSelect, 1);
    QCOMPARE(w.Result->text(), QStringLiteral("Fehler"));
    // After a pass that ends in "Fehler" the focus stays on the clicked item, unlike in
    // clickOnOtherItemRunsPassAndReturnsFocus. LastResult is still the 5 from the pass before the
    // bracket was typed.
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.TrigSelect->Item(1)));
    QCOMPARE(f.state.LastResult, 5.0L);
}

void WindowTest::faultOfPassChangesNothing() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    // Needs a long double with the range of the 80-bit format, which ends near 1.19E4932. 1E4400
    // fits, but with one more 0 the text is 10^4000*10^4000, and 1E8000 does not.
    Type(f, QStringLiteral("10^4000*10^400"));
    QCOMPARE(w.Result->text(), QStringLiteral("1E4400"));
    QVERIFY(f.reports.isEmpty());
    const Extended lastResult = f.state.LastResult;
    Type(f, QStringLiteral("0"));
    QCOMPARE(f.reports, QStringList{QStringLiteral("Gleitkommaüberlauf.")});
    QCOMPARE(w.Result->text(), QStringLiteral("1E4400"));
    QCOMPARE(f.state.LastResult, lastResult);
    // Each further keystroke that still overflows reports again; the window goes on.
    Type(f, QStringLiteral("0"));
    QCOMPARE(f.reports.size(), 2);
    // The first Backspace goes from 10^40000 back to 10^4000, which still overflows and makes the
    // third report. The second restores 10^400, so the pass succeeds and the count stays at 3.
    Press(f, Qt::Key_Backspace);
    QCOMPARE(f.reports.size(), 3);
    Press(f, Qt::Key_Backspace);
    QCOMPARE(w.Result->text(), QStringLiteral("1E4400"));
    QCOMPARE(f.reports.size(), 3);
}

void WindowTest::resultSaysItsNotes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("notes");
    QTest::newRow("nothing to say") << kMathItem << "2+3*4"
                                    << "";
    QTest::newRow("superscript two") << kMathItem << "3\u00B2"
                                     << "Zeile 1, Spalte 2: „²“ wird übergangen";
    QTest::newRow("beyond Latin-1, as typed") << kMathItem << "3\u20AC"
                                              << "Zeile 1, Spalte 2: „€“ wird übergangen";
    QTest::newRow("in a later line")
        << kMathItem << "2+\nPI"
        << "Zeile 2, Spalte 1: „PI“ ist kein bekanntes Wort und wird übergangen; gemeint ist wohl "
           "„pi“ (in Kleinbuchstaben)";
    QTest::newRow("Fehler") << kMathItem << "2)"
                            << "Zeile 1, Spalte 2: „)“ ohne öffnende Klammer";
    QTest::newRow("failed function") << kMathItem << "sqr(-1)"
                                     << "Zeile 1, Spalte 1: „sqr(-1)“ ist nicht definiert";
    QTest::newRow("second point")
        << kPocketItem << "1.000,5"
        << "Zeile 1, Spalte 1: „1.000,5“ gelesen als 1000: ein zweites Dezimalzeichen beendet die "
           "Zahl";
    // Brackets are skipped in this mode, so each gets a note of its own, one per line, where the
    // other mode would pair them. In "(2)+3;" the skipped characters stand at columns 1, 3 and 6.
    QTest::newRow("the rest counted")
        << kPocketItem << "(2)+3;"
        << "Zeile 1, Spalte 1: „(“ wird in der Rechenart „Taschenrechner“ übergangen\n"
           "Zeile 1, Spalte 3: „)“ wird in der Rechenart „Taschenrechner“ übergangen\n"
           "Zeile 1, Spalte 6: „;“ wird in der Rechenart „Taschenrechner“ übergangen";
    // The tooltip names the first few; the rest, kept by the pass or only
    // counted, it counts.
    QString named;
    // Builds the lines that are named in full, one for each "&" from column 1 on. Each ends in a
    // line break, so the line with the count can follow directly.
    for (std::size_t column = 1; column <= ResultNotes::kInToolTip; ++column)
        named += QStringLiteral("Zeile 1, Spalte %1: „&“ wird übergangen\n").arg(column);
    // The text makes two notes more than PassNotes keeps. The count in the last line must
    // therefore come from all notes found, less those named, and not from the number stored.
    QTest::newRow("more than are kept")
        << kMathItem << QString(static_cast<qsizetype>(PassNotes::kKept) + 2, u'&')
        << named + QStringLiteral("… und %1 weitere Hinweise")
                       .arg(PassNotes::kKept + 2 - ResultNotes::kInToolTip);
}

void WindowTest::resultSaysItsNotes() {
    QFETCH(int, mode);
    QFETCH(QString, expression);
    QFETCH(QString, notes);
    WindowFixture f;
    const WindowControls& w = f.controls();
    w.MathSelect->SetItemIndex(mode);
    // Notes of an earlier pass do not stay.
    Type(f, QStringLiteral("#"));
    w.Enter->selectAll();
    w.Enter->ReplaceSelection(expression);
    QCOMPARE(w.Result->toolTip(), notes);
    // With no notes the tooltip is empty, but the description falls back to a fixed text, so a
    // screen reader still has something to say about the field.
    QCOMPARE(w.Result->accessibleDescription(),
             notes.isEmpty() ? QStringLiteral("Das Ergebnis") : notes);
}

void WindowTest::variableFieldSaysHowItWasRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notes");
    QTest::newRow("a number") << "2,5"
                              << "";
    QTest::newRow("blanks around it") << " 1.5 "
                                      << "";
    // The column points at the first character that does not fit, the x at 4, while the quoted
    // text is the whole field.
    QTest::newRow("a letter after it") << "1.5x"
                                       << "Spalte 4: „1.5x“ gelesen als 15";
    QTest::newRow("a word") << "x"
                            << "Spalte 1: „x“ gelesen als 0";
    QTest::newRow("blanks only read as 0") << "  "
                                           << "";
}

void WindowTest::variableFieldSaysHowItWasRead() {
    QFETCH(QString, text);
    QFETCH(QString, notes);
    WindowFixture f;
    const WindowControls& w = f.controls();
    w.A->setFocus();
    w.A->selectAll();
    // The "y" first gives the field a note. Rows that expect none then show that reading a good
    // text removes the old one, not merely that none was made.
    Type(f, QStringLiteral("y"));
    w.A->selectAll();
    Type(f, text);
    QCOMPARE(w.A->toolTip(), notes);
    QCOMPARE(w.A->accessibleDescription(),
             notes.isEmpty() ? QStringLiteral("Der Wert der Variablen a") : notes);
    // A text the program writes is not read, and has nothing to say.
    Type(f, QStringLiteral("x"));
    w.Enter->setFocus();
    // Ctrl+A is the shortcut of the M+ key of a, so the program writes the sum into the field. The
    // note on the typed "x" has to go with the text it was about.
    Press(f, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(w.A->toolTip(), QString());
}

void WindowTest::tabMovesAlongTheTabOrder() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    // A full press and release in Enter ends in Enter again. From A it ends in B, so whether Tab
    // moves on for good depends on where it starts.
    Press(f, Qt::Key_Tab);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));

    w.A->setFocus();
    Press(f, Qt::Key_Tab);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.B));
    // Arriving by Tab selects the old value, so that the next character typed replaces it.
    QCOMPARE(w.B->selectedText(), QStringLiteral("0"));

    w.D->setFocus();
    // Press and release are sent apart to see the focus between them. The press moves it to MA,
    // and the release, which arrives there, brings it back to Enter.
    KeyDown(f, Qt::Key_Tab);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Key("MA")));
    KeyUp(f, Qt::Key_Tab);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
}

void WindowTest::tabNeverStopsOnResult() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    QList<QWidget*> visited;
    for (int i = 0; i < 40; ++i) {
        // Only presses are sent. A release on a memory key would return the focus to Enter, and
        // the walk would not get beyond the first of them.
        KeyDown(f, Qt::Key_Tab);
        visited.append(f.Focused());
    }
    QVERIFY(!visited.contains(w.Result));
    QVERIFY(visited.contains(w.Key("MDclear")));
    QVERIFY(visited.indexOf(w.A) < visited.indexOf(w.Key("MA")));
    // The order runs down the columns of keys, not along the rows: all four from MA to MD come
    // before MAadd.
    QVERIFY(visited.indexOf(w.Key("MD")) < visited.indexOf(w.Key("MAadd")));
    QVERIFY(visited.indexOf(w.Key("MDclear")) < visited.indexOf(w.Funktionen));
    // Help is the stop just before Enter, where the round closes. Had neither been reached, the
    // two sides would be 0 and -1, so the check fails then too.
    QCOMPARE(visited.indexOf(w.Help) + 1, visited.indexOf(w.Enter, 1));
}

void WindowTest::keyAfterClickOnMemoryKeyReachesEnter_data() {
    QTest::addColumn<QString>("key");
    // One key of each kind, to store, add, subtract and clear, and each for another variable.
    for (const char* key : {"MA", "MBadd", "MCsub", "MDclear"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

// A click on a memory key runs no pass, yet hands the focus back at once:
// the first key typed after it goes on with the expression.
void WindowTest::keyAfterClickOnMemoryKeyReachesEnter() {
    QFETCH(QString, key);
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("7"));
    QTest::mouseClick(w.Key(qPrintable(key)), Qt::LeftButton);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
    KeyDown(f, Qt::Key_Asterisk);
    // Checked before the release, so it is the press itself that must reach Enter. A focus that
    // returned only on the release would lose this character.
    QCOMPARE(w.Enter->toPlainText(), QStringLiteral("7*"));
    KeyUp(f, Qt::Key_Asterisk);
    Type(f, QStringLiteral("2"));
    QCOMPARE(w.Enter->toPlainText(), QStringLiteral("7*2"));
    QCOMPARE(w.Result->text(), QStringLiteral("14"));
}

// Adding up prices with M+ and Return, as on a pocket calculator.
void WindowTest::runningTotalByMouse() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("12,99"));
    QTest::mouseClick(w.Key("MAadd"), Qt::LeftButton);
    // The click has already given the focus back, so Return goes to Enter. There it starts a new
    // line and keeps the first price.
    Press(f, Qt::Key_Return);
    Type(f, QStringLiteral("2,49"));
    QCOMPARE(w.Enter->toPlainText(), QStringLiteral("12,99\n2,49"));
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
}

void WindowTest::doubleClickSelectsWholeNumber_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // The index counts from 0 over the whole text, a line break being one character. In the last
    // row, 3 is the 2 of "12,5": the 1 and the break before it take 0 and 1.
    QTest::addColumn<int>("at");  // the character double-clicked
    QTest::addColumn<QString>("selected");
    QTest::newRow("Result: a decimal comma") << "Result"
                                             << "71,281" << 0 << "71,281";
    QTest::newRow("Result: behind it") << "Result"
                                       << "71,281" << 4 << "71,281";
    QTest::newRow("Result: a sign") << "Result"
                                    << "-7,5" << 0 << "-7,5";
    QTest::newRow("Result: an exponent") << "Result"
                                         << "-2,5E-20" << 6 << "-2,5E-20";
    QTest::newRow("Result: a word is a word") << "Result"
                                              << "Error" << 1 << "Error";
    QTest::newRow("Enter: a decimal point") << "Enter"
                                            << "2*71.281" << 4 << "71.281";
    // The same minus is treated by what stands before it. After the operand 3 it is an operator
    // and stays out of the selection; after the opening bracket in the next row it is a sign and
    // belongs to the number.
    QTest::newRow("Enter: a minus after an operand is none") << "Enter"
                                                             << "3-7,5" << 2 << "7,5";
    QTest::newRow("Enter: a sign in brackets") << "Enter"
                                               << "2*(-7,5)" << 4 << "-7,5";
    QTest::newRow("Enter: in a later line") << "Enter"
                                            << "1\n12,5+3" << 3 << "12,5";
}

void WindowTest::doubleClickSelectsWholeNumber() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(QString, selected);
    WindowFixture f;
    const WindowControls& w = f.controls();
    if (control == QLatin1String("Result")) {
        w.Result->setText(text);
        w.Result->setCursorPosition(at);
        const QRect caret = w.Result->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The caret is set before the wanted character and its rectangle gives the place to click.
        // Two pixels to the right lie on the character; the middle of the caret is the border to
        // the one before it.
        QTest::mouseDClick(w.Result, Qt::LeftButton, {}, caret.center() + QPoint(2, 0));
        QCOMPARE(w.Result->selectedText(), selected);
    } else {
        w.Enter->ReplaceSelection(text);
        QTextCursor cursor = w.Enter->textCursor();
        cursor.setPosition(at);
        w.Enter->setTextCursor(cursor);
        // cursorRect() is given in the coordinates of the viewport, which is also the widget that
        // takes the mouse in a scrolling text field.
        QTest::mouseDClick(w.Enter->viewport(), Qt::LeftButton, {},
                           w.Enter->cursorRect().center() + QPoint(2, 0));
        QCOMPARE(w.Enter->textCursor().selectedText(), selected);
    }
}

void WindowTest::characterTypedAfterClickIntoResultLandsThere() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("12"));
    QTest::mouseClick(w.Result, Qt::LeftButton);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Result));
    // The click left the caret wherever the mouse was. Moving it to the end, without selecting,
    // makes the "x" follow "12".
    w.Result->end(false);
    Press(f, Qt::Key_X);
    QCOMPARE(w.Result->text(), QStringLiteral("12x"));
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
}

void WindowTest::pickingFromListInsertsAtCaret() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("2*"));
    MarkResult(f);
    w.Funktionen->setFocus();
    w.Funktionen->showPopup();
    QAbstractItemView* list = w.Funktionen->view();
    QTRY_VERIFY(list->isVisible());
    PickFromOpenList(list, list->model()->index(10, 0));
    QCOMPARE(w.Enter->toPlainText(), QStringLiteral("2*sin"));
    // The caret stands behind the inserted word, 2 characters of "2*" and 3 of "sin", so typing
    // goes on from there.
    QCOMPARE(w.Enter->textCursor().position(), 5);
    QVERIFY(w.Result->text() != kNoPass);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
    QCOMPARE(w.Funktionen->Text(), QStringLiteral("sin"));
    // The picker shows the chosen word until a key is used. Shift serves here because it types
    // nothing into Enter.
    Press(f, Qt::Key_Shift);
    QCOMPARE(w.Funktionen->Text(), QStringLiteral("Funktionen"));
}

void WindowTest::pickingReplacesSelection() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("1+(90)"));
    PlaceCaret(w.Enter, 2, 3);
    w.Funktionen->setFocus();
    // Setting the index from the program inserts nothing; only the key does. Otherwise the text of
    // item 9 would turn up in Enter as well.
    w.Funktionen->setCurrentIndex(9);
    QTest::keyClick(w.Funktionen, Qt::Key_Down);  // to "sin"
    QCOMPARE(w.Enter->toPlainText(), QStringLiteral("1+sin90)"));
    PlaceCaret(w.Enter, 2, 5);
    // The word between 2 and 5 is replaced together with the missing bracket, giving "1+sin(90)".
    // With the angle in degrees this is 1 + 1 = 2.
    w.Enter->ReplaceSelection(QStringLiteral("sin("));
    QCOMPARE(w.Result->text(), QStringLiteral("2"));
}

void WindowTest::typingInPickerInsertsItsWholeText() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("1+"));
    w.Funktionen->setFocus();
    KeyDown(f, Qt::Key_X);
    // The key is added to the caption the picker shows, and the whole of it goes into Enter on the
    // press. The pass skips the unknown word after "1+", so Result shows 1.
    QCOMPARE(w.Enter->toPlainText(), QStringLiteral("1+Funktionenx"));
    QCOMPARE(w.Result->text(), QStringLiteral("1"));
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
    KeyUp(f, Qt::Key_X);
    QCOMPARE(w.Funktionen->Text(), QStringLiteral("Funktionen"));
}

void WindowTest::helpAsksForContextOne() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("3"));
    QTest::mouseClick(w.Help, Qt::LeftButton);
    // A failed QCOMPARE leaves the test, so the entry at index 0 is read only when there is one.
    QCOMPARE(f.helpRequests.size(), std::size_t{1});
    QCOMPARE(f.helpRequests[0].owner, static_cast<QWidget*>(&f.window()));
    QCOMPARE(f.helpRequests[0].helpFile, QStringLiteral("/usr/share/zahlbrett/help/Zahlbrett.hlp"));
    QCOMPARE(f.helpRequests[0].context, 1);
    // Result and the notes on it stay in sight.
    const QRect keepClear = f.helpRequests[0].keepClear;
    // keepClear is in screen coordinates, while a control knows its place only within the window.
    // Each rectangle is therefore moved to the screen before the comparison.
    for (const QWidget* control :
         {static_cast<const QWidget*>(w.Result),
          f.window().findChild<const QWidget*>(QStringLiteral("ResultNotesMark")),
          f.window().findChild<const QWidget*>(QStringLiteral("ResultNotesLine"))})
        QVERIFY(keepClear.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())));
    // Unlike a memory key, Help keeps the focus after the click.
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Help));
    QCOMPARE(w.Result->text(), QStringLiteral("3"));
}

// Makes a main function with a QApplication, which must exist before a fixture opens a window. The
// moc file is included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
