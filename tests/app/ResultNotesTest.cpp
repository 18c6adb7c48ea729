// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The notes on the value shown, in sight: the mark beside Result, the first
// note above it, all of them on demand; current after every pass, and saying
// where Result keeps a value from before.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QToolTip>

#include <algorithm>

#include "WindowFixture.h"
#include "app/ItemIndices.h"
#include "app/MultiLineField.h"
#include "app/NoteLine.h"
#include "app/NoteMark.h"
#include "app/RadioGroup.h"
#include "app/TextField.h"
#include "app/TypingPause.h"
#include "engine/Evaluation.h"

using namespace zahlbrett;

namespace {

using Sign = NoteMark::Sign;

// Found by object name, so the window must use the same name; findChild gives null if nothing
// matches.
NoteMark* Mark(WindowFixture& f) {
    return f.window().findChild<NoteMark*>(QStringLiteral("ResultNotesMark"));
}

NoteLine* Line(WindowFixture& f) {
    return f.window().findChild<NoteLine*>(QStringLiteral("ResultNotesLine"));
}

// Puts in the whole expression by one call, where Type goes key by key. No half-typed expression
// gets its own notes in between, and the focus need not be in Enter.
void Replace(WindowFixture& f, const QString& expression) {
    f.controls().Enter->selectAll();
    f.controls().Enter->ReplaceSelection(expression);
}

// What the mark shows and what the line says, which a test compares as one.
struct InSight {
    Sign sign;
    QString line;
    // QCOMPARE needs this operator; the default compares sign and line together.
    bool operator==(const InSight&) const = default;
};

// A hidden widget counts as showing nothing, whatever it still holds. Text() is the whole note,
// unlike text(), which is the string as laid out for the screen with its line break.
InSight Seen(WindowFixture& f) {
    return {Mark(f)->isVisible() ? Mark(f)->Shown() : Sign::None,
            Line(f)->isVisible() ? Line(f)->Text() : QString()};
}

// The box that all notes open in, once it shows.
QDialog* NotesBox() {
    QDialog* box = nullptr;
    // Runs again at each poll and writes `box`, so the last successful poll leaves the dialog
    // there. A modal widget that is not a QDialog casts to null, and the wait goes on.
    const auto found = [&] {
        box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        return box != nullptr;
    };
    // qWaitFor handles events while it polls, which lets the box open. After the timeout callers
    // get null and check for it with QVERIFY.
    if (!QTest::qWaitFor(found))
        return nullptr;
    return box;
}

QListWidget* ListOf(QDialog* box) {
    return box->findChild<QListWidget*>(QStringLiteral("ResultNotesList"));
}

QStringList Rows(QDialog* box) {
    QStringList rows;
    QListWidget* list = ListOf(box);
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}

// Waits until the box is really gone, so that what follows meets the window unblocked. By default
// a failing QTRY_VERIFY returns from this helper only: the test is marked as failed, but the
// calling slot runs on.
void CloseBox(QDialog* box) {
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

const QString kShowAllHint = QStringLiteral("Alle Hinweise: Klick oder Alt+H");

// The tooltip of the mark and the line: the notes, and how to see them all.
QString WithHint(const QString& notes) {
    // Without notes the tooltip stays empty, so that none opens; the hint does not stand alone.
    return notes.isEmpty() ? notes : notes + u'\n' + kShowAllHint;
}

// Opens the tooltip of `control`, as resting the mouse on it does.
bool OpenToolTip(QWidget* control) {
    const QPoint inside = control->rect().center();
    // Sending the event directly avoids the hover delay and needs no real pointer. It takes the
    // place twice, within the control and on the screen.
    QHelpEvent help(QEvent::ToolTip, inside, control->mapToGlobal(inside));
    QApplication::sendEvent(control, &help);
    // The text is compared too, so that a tooltip still open from another control does not count
    // as this one.
    return QTest::qWaitFor(
        [&] { return QToolTip::isVisible() && QToolTip::text() == control->toolTip(); });
}

// Closes the open tooltip; it goes a moment after it is told to.
bool CloseToolTip() {
    QToolTip::hideText();
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); });
}

// The name of the note line each time screen readers are told it showed.
QStringList g_announced;

// installUpdateHandler takes a plain function pointer, which can carry no state, so the names
// collect in g_announced and a test must clear it first. The name is read during the event, since
// the next pass may change it.
void RecordAnnouncement(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ObjectShow && qobject_cast<NoteLine*>(event->object()))
        g_announced.append(event->accessibleInterface()->text(QAccessible::Name));
}

const QString kFromBeforeA = QStringLiteral("Wert von vorher: gerechnet mit dem alten Wert von a");

}  // namespace

// Lets Sign travel through a QVariant, as addColumn and QFETCH require. The macro specializes a Qt
// template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Sign)

class ResultNotesTest : public QObject {
    Q_OBJECT

private slots:
    void markAndLineFitBesideTheControls();
    void markAndLineShowEachPass_data();
    void markAndLineShowEachPass();
    void altHShowsAllNotes_data();
    void altHShowsAllNotes();
    void clickOnMarkOrLineShowsAllNotes();
    void openToolTipFollowsEachPass_data();
    void openToolTipFollowsEachPass();
    void openToolTipOfVariableFieldFollows();
    void faultLeavesValueFromBefore();
    void memoryKeyWithoutPassLeavesValueFromBefore_data();
    void memoryKeyWithoutPassLeavesValueFromBefore();
    void newDecimalMarkIsNoNewValue();
    void screenReadersHearEachNewNote();
    void variableFieldReadOtherwiseIsNoted_data();
    void variableFieldReadOtherwiseIsNoted();
    void handEditedResultIsFromBefore_data();
    void handEditedResultIsFromBefore();
    void boxShowsEveryKeptNote_data();
    void boxShowsEveryKeptNote();
    void chosenNoteLeadsToItsPlace_data();
    void chosenNoteLeadsToItsPlace();
    void lineKeepsCountAndAdvice_data();
    void lineKeepsCountAndAdvice();
    void unfinishedEndWaitsForPause_data();
    void unfinishedEndWaitsForPause();
    void typingKeyByKeyIsCalm_data();
    void typingKeyByKeyIsCalm();
};

void ResultNotesTest::markAndLineFitBesideTheControls() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("PI+2"));
    for (QWidget* added : {static_cast<QWidget*>(Mark(f)), static_cast<QWidget*>(Line(f))}) {
        QVERIFY(added->isVisible());
        // Within Enter's right edge and above the lowest control: inside the
        // client area wherever the controls are.
        QVERIFY(added->geometry().right() <= w.Enter->geometry().right());
        QVERIFY(added->geometry().bottom() <= w.Result->geometry().bottom());
        // A click on the mark or the line must not take the focus away from the field being typed
        // in.
        QCOMPARE(added->focusPolicy(), Qt::NoFocus);
        // Direct children only: their geometries share the window's coordinates, while those of
        // inner parts, such as a viewport, count from their own parent.
        for (const QWidget* control : f.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != added)
                QVERIFY2(!control->geometry().intersects(added->geometry()),
                         qPrintable(control->objectName()));
    }
    // Two lines of the line's text fit its height.
    QVERIFY(2 * QFontMetrics(Line(f)->font()).lineSpacing() <= Line(f)->height());
    // One line stands on the baseline of "Ergebnis:".
    Replace(f, QStringLiteral("2)"));
    // The baseline compared below is that of the first line of text, so the note has to be short
    // enough for a single line.
    QVERIFY(!Line(f)->text().contains(u'\n'));
    const auto* caption = f.window().findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(caption);
    // A baseline is the widget's top plus its contents' top plus the font's ascent. Comparing
    // these sums lets the two labels differ in height, margin and font.
    QCOMPARE(Line(f)->y() + Line(f)->contentsRect().top() + QFontMetrics(Line(f)->font()).ascent(),
             caption->y() + caption->contentsRect().top() + QFontMetrics(caption->font()).ascent());
}

void ResultNotesTest::markAndLineShowEachPass_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<Sign>("sign");
    QTest::addColumn<QString>("line");
    QTest::newRow("nothing to say") << kMathItem << "2+3*4" << Sign::None << "";
    QTest::newRow("a harmless skip: the quiet sign")
        << kMathItem << "PI+2" << Sign::Skipped
        << "„PI“ ist kein bekanntes Wort und wird übergangen; gemeint ist wohl „pi“ (in "
           "Kleinbuchstaben)";
    QTest::newRow("Fehler: a warning")
        << kMathItem << "2)" << Sign::Warning << "„)“ ohne öffnende Klammer";
    QTest::newRow("a changed value: a warning")
        << kPocketItem << "1.000,5" << Sign::Warning
        << "„1.000,5“ gelesen als 1000: ein zweites Dezimalzeichen beendet die Zahl";
    // Three notes, on the opening bracket, the closing one and the semicolon: the first is written
    // out and the other two are counted.
    QTest::newRow("the others counted")
        << kPocketItem << "(2)+3;" << Sign::Warning
        << "„(“ wird in der Rechenart „Taschenrechner“ übergangen (+2 weitere)";
    // Were the word split at ü, there would be several notes and a count at the end of the line.
    QTest::newRow("a word of letters beyond ASCII, quoted and counted once")
        << kPocketItem << QStringLiteral("3 Stück") << Sign::Skipped
        << "„Stück“ ist kein bekanntes Wort und wird übergangen";
    QTest::newRow("the example with the number after the function")
        << kMathItem << "18-sqr 144" << Sign::Warning
        << "„sqr“ wird übergangen: der Wert steht in Klammern direkt dahinter, etwa sqr(144)";
    // Five signs make five notes: one written out, four counted. The count must come from the
    // total, not from the list of kept notes.
    QTest::newRow("those beyond the kept ones counted too")
        << kMathItem << "%%%%%" << Sign::Warning
        << "„%“ wird übergangen: Zahlbrett rechnet nicht mit Prozent; 19 % von 200 ist 200*19/100, "
           "200 und 19 % dazu ist 200*1.19 (+4 weitere)";
}

void ResultNotesTest::markAndLineShowEachPass() {
    QFETCH(int, mode);
    QFETCH(QString, expression);
    QFETCH(Sign, sign);
    QFETCH(QString, line);
    WindowFixture f;
    // Set before any expression goes in, so that both passes of each turn run in the row's mode.
    f.controls().MathSelect->SetItemIndex(mode);
    // Notes of an earlier pass do not stay, nor does a clean pass hide new ones.
    for (const QString& before : {QStringLiteral("#"), QStringLiteral("1")}) {
        Replace(f, before);
        Replace(f, expression);
        // The extra parentheses are needed: without them the preprocessor takes the comma inside
        // the braces as one between macro arguments.
        QCOMPARE(Seen(f), (InSight{sign, line}));
        // Mark and line carry Result's tooltip plus the hint on how to see all notes; Result
        // itself goes without the hint.
        QCOMPARE(Mark(f)->toolTip(), WithHint(f.controls().Result->toolTip()));
        QCOMPARE(Line(f)->toolTip(), WithHint(f.controls().Result->toolTip()));
    }
}

void ResultNotesTest::altHShowsAllNotes_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");
    // Columns count from 1, so x, the fifth character, stands in column 5. The brackets are fine
    // in the mode the window starts in and give no note.
    QTest::newRow("notes, each with its place")
        << "(2)+x"
        << "Zeile 1, Spalte 5: „x“ ist kein bekanntes Wort und wird übergangen";
    // Without notes the box still opens and says so, in a row of its own.
    QTest::newRow("none") << "2+3"
                          << "Keine Hinweise zum Ergebnis.";
}

void ResultNotesTest::altHShowsAllNotes() {
    QFETCH(QString, expression);
    QFETCH(QString, shown);
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, expression);
    const QString result = w.Result->text();
    // The key is pressed with the focus in Enter, the likely case while typing, and must not end
    // up in the expression.
    Press(f, Qt::Key_H, Qt::AltModifier);
    QDialog* box = NotesBox();
    QVERIFY(box);
    QCOMPARE(Rows(box).join(u'\n'), shown);
    QCOMPARE(box->windowTitle(), QStringLiteral("Hinweise"));
    // The key is named where screen readers find it.
    QVERIFY(Mark(f)->accessibleDescription().endsWith(QStringLiteral("(Alt+H)")));
    // Esc closes the box and leaves the expression alone.
    CloseBox(box);
    QCOMPARE(w.Enter->toPlainText(), expression);
    QCOMPARE(w.Result->text(), result);
    // The focus is back where it was, so typing can go on without a click.
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
}

void ResultNotesTest::clickOnMarkOrLineShowsAllNotes() {
    WindowFixture f;
    Type(f, QStringLiteral("PI+2"));
    for (QWidget* clicked : {static_cast<QWidget*>(Mark(f)), static_cast<QWidget*>(Line(f))}) {
        QTest::mouseClick(clicked, Qt::LeftButton);
        // The test runs on while the box is open. A box that held up the click in an event loop of
        // its own would keep this line from being reached.
        QDialog* box = NotesBox();
        QVERIFY(box);
        // The box's rows and the lines of Result's tooltip are the same texts in the same order.
        QCOMPARE(Rows(box).join(u'\n'), f.controls().Result->toolTip());
        CloseBox(box);
    }
}

void ResultNotesTest::openToolTipFollowsEachPass_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("tip");
    QTest::newRow("corrected: it closes") << "1/0"
                                          << "1/4"
                                          << "";
    // The first note stays and a second joins it: the 0 stands in column 3, PI starts in column 5.
    // The open tooltip must take up the longer text, not just stay open.
    QTest::newRow("another note: it says that one")
        << "1/0"
        << "1/0+PI"
        << "Zeile 1, Spalte 3: Division durch 0\n"
           "Zeile 1, Spalte 5: „PI“ ist kein bekanntes Wort und wird übergangen; gemeint ist wohl "
           "„pi“ (in Kleinbuchstaben)";
}

void ResultNotesTest::openToolTipFollowsEachPass() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, tip);
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, before);
    // Result's tooltip holds the notes alone and the mark's adds the hint, so the expected text
    // depends on the control.
    for (QWidget* hovered : {static_cast<QWidget*>(w.Result), static_cast<QWidget*>(Mark(f))}) {
        // The turn before left `after` in the field, so the old expression and its notes have to
        // be put back.
        Replace(f, before);
        QVERIFY(OpenToolTip(hovered));
        Replace(f, after);
        // A tooltip closes a moment after it is told to.
        QTRY_COMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(),
                     hovered == w.Result ? tip : WithHint(tip));
        // Leaves no tooltip open for the next turn. Where the correction has closed it already,
        // this returns at once.
        QVERIFY(CloseToolTip());
    }
}

void ResultNotesTest::openToolTipOfVariableFieldFollows() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    w.A->setFocus();
    w.A->selectAll();
    Type(f, QStringLiteral("x"));
    QVERIFY(OpenToolTip(w.A));
    // The place has a column but no line number, as the field holds a single line.
    QCOMPARE(QToolTip::text(), QStringLiteral("Spalte 1: „x“ gelesen als 0"));
    w.A->selectAll();
    // With x selected, 2 replaces it. The field now reads as written, its note goes, and the open
    // tooltip must close with it.
    Type(f, QStringLiteral("2"));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void ResultNotesTest::faultLeavesValueFromBefore() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    // 10^4000 * 10^400 = 10^4400 still fits an Extended, so this pass succeeds, with a note on PI.
    Type(f, QStringLiteral("PI+10^4000*10^400"));
    QCOMPARE(w.Result->text(), QStringLiteral("1E4400"));
    // The 0 lengthens the last exponent to 4000, and 10^8000 does not fit. The fault is reported
    // once, and Result keeps the value of the pass before.
    Type(f, QStringLiteral("0"));
    QCOMPARE(f.reports.size(), 1);
    QCOMPARE(w.Result->text(), QStringLiteral("1E4400"));
    const QString fromBefore =
        QStringLiteral("Wert von vorher: die Eingabe ergibt „Gleitkommaüberlauf“");
    // The notes were on the text before; the fault leaves none.
    QCOMPARE(Seen(f), (InSight{Sign::FromBefore, fromBefore}));
    QCOMPARE(w.Result->toolTip(), fromBefore);
    // A memory key does not make the value fit again.
    QTest::mouseClick(w.Key("MAclear"), Qt::LeftButton);
    QCOMPARE(Seen(f), (InSight{Sign::FromBefore, fromBefore}));
    // The next pass that shows its outcome shows its own notes.
    w.Enter->setFocus();
    // Takes the 0 off again, which brings back the expression that fitted, and with it the note on
    // PI.
    Press(f, Qt::Key_Backspace);
    QCOMPARE(Seen(f), (InSight{Sign::Skipped,
                               QStringLiteral("„PI“ ist kein bekanntes Wort und wird übergangen; "
                                              "gemeint ist wohl „pi“ (in Kleinbuchstaben)")}));
}

void ResultNotesTest::memoryKeyWithoutPassLeavesValueFromBefore_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("line");
    // Before each row: a = 3, typed into its field, and the expression shown.
    QTest::newRow("a cleared by mouse") << "a*2" << QStringList{"MAclear"} << kFromBeforeA;
    // The 6 shown came from a = 3. MA puts that 6 into a, so a new pass would give 12.
    QTest::newRow("a stored by mouse") << "a*2" << QStringList{"MA"} << kFromBeforeA;
    QTest::newRow("a cleared by its shortcut from Enter")
        << "a*2" << QStringList{"Shift+Ctrl+A"} << kFromBeforeA;
    // a goes from 3 to 0 and b from 0 to -6, the last result taken off, so the line names both and
    // uses the plural.
    QTest::newRow("two of them") << "a*2+b" << QStringList{"MAclear", "MBsub"}
                                 << "Wert von vorher: gerechnet mit den alten Werten von a und b";
    // b becomes 6, but the expression does not name it, so the value shown is still right.
    QTest::newRow("one not in the expression") << "a*2" << QStringList{"MBadd"} << "";
    // a goes from 3 to 0, yet a*0 is 0 both times. What counts is whether the outcome would
    // differ, not whether a variable changed.
    QTest::newRow("one whose change changes nothing") << "a*0" << QStringList{"MAclear"} << "";
    // The clear makes a 0, then MA stores the last result, 3, and a is back at the value the pass
    // used. The note must go again, not stay once set.
    QTest::newRow("back to the value shown") << "a" << QStringList{"MAclear", "MA"} << "";
    // The first entry moves the focus into A. There the shortcut's change of text goes through the
    // field's handler, which runs a pass, so nothing old is left.
    QTest::newRow("a by its shortcut in its field: a pass runs")
        << "a*2" << QStringList{"A", "Shift+Ctrl+A"} << "";
    // The line speaks of c alone, since a does not occur in the expression.
    QTest::newRow("only the variables the expression names")
        << "c+100" << QStringList{"Ctrl+A", "Ctrl+C"}
        << "Wert von vorher: gerechnet mit dem alten Wert von c";
}

void ResultNotesTest::memoryKeyWithoutPassLeavesValueFromBefore() {
    QFETCH(QString, expression);
    QFETCH(QStringList, keys);
    QFETCH(QString, line);
    WindowFixture f;
    const WindowControls& w = f.controls();
    // Last result 3, as a is.
    Type(f, QStringLiteral("3"));
    w.A->setFocus();
    w.A->selectAll();
    Type(f, QStringLiteral("3"));
    w.Enter->setFocus();
    Replace(f, expression);
    // Kept to prove below that the keys left the text of Result alone.
    const QString shown = w.Result->text();
    for (const QString& key : keys) {
        // The entry A is no key to press but puts the focus into the field. Entries starting with
        // M name a button to click, and the rest are shortcuts in text form.
        if (key == QLatin1String("A"))
            w.A->setFocus();
        else if (key.startsWith(u'M'))
            QTest::mouseClick(w.Key(key.toLatin1().constData()), Qt::LeftButton);
        else {
            // A key sequence can hold several combinations; these rows give one, so the first is
            // taken.
            const QKeyCombination shortcut = QKeySequence::fromString(key)[0];
            Press(f, shortcut.key(), shortcut.keyboardModifiers());
        }
    }
    // With the focus in A a pass has run and Result may rightly differ: a*2 goes from 6 to 0 once
    // a is cleared.
    if (f.Focused() != w.A)
        QCOMPARE(w.Result->text(), shown);
    QCOMPARE(Seen(f), (InSight{line.isEmpty() ? Sign::None : Sign::FromBefore, line}));
    QCOMPARE(w.Result->toolTip(), line);
    // The next pass computes with the new values, and says nothing of before.
    w.Enter->setFocus();
    // +0 leaves the value as it is, but the edit runs a pass.
    Type(f, QStringLiteral("+0"));
    QCOMPARE(Seen(f), (InSight{Sign::None, QString()}));
}

// Guards the check for an outdated value against the new mark: 1.5 written anew would read 1,5,
// and comparing the two texts would take that for another value. a*0 makes the expression name a
// without depending on it.
void ResultNotesTest::newDecimalMarkIsNoNewValue() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("1.5+a*0"));
    QCOMPARE(w.Result->text(), QStringLiteral("1.5"));
    f.decimalPoint = QStringLiteral(",");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    // a changes, and the value stays the one shown, with the mark it was shown with.
    QTest::mouseClick(w.Key("MAadd"), Qt::LeftButton);
    QCOMPARE(Seen(f), (InSight{Sign::None, QString()}));
}

void ResultNotesTest::screenReadersHearEachNewNote() {
    WindowFixture f;
    // Reached through Qt's private headers. Without a screen reader Qt keeps accessibility off and
    // would send no updates, so the test switches it on itself.
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
    g_announced.clear();
    QAccessible::installUpdateHandler(RecordAnnouncement);
    Replace(f, QStringLiteral("PI+1"));
    Type(f, QStringLiteral("0"));  // the same note: nothing new to hear
    // A second note changes the line's text by its count, (+1 weitere), and that is announced as
    // new.
    Replace(f, QStringLiteral("PI+10*x"));
    // A clean pass hides the line, which announces nothing; the note after it is the third and
    // last entry expected.
    Replace(f, QStringLiteral("1"));
    Replace(f, QStringLiteral("1)"));
    // Handler and accessibility are put back before the comparison: a failing QCOMPARE leaves the
    // slot at once, and both would stay on for the tests after it.
    QAccessible::installUpdateHandler(nullptr);
    accessibility->setActive(false);
    QCOMPARE(g_announced,
             (QStringList{QStringLiteral("„PI“ ist kein bekanntes Wort und wird übergangen; "
                                         "gemeint ist wohl „pi“ (in Kleinbuchstaben)"),
                          QStringLiteral("„PI“ ist kein bekanntes Wort und wird übergangen; "
                                         "gemeint ist wohl „pi“ (in Kleinbuchstaben) (+1 weitere)"),
                          QStringLiteral("„)“ ohne öffnende Klammer")}));
    // The role by which screen readers know the line as a message rather than plain text.
    QCOMPARE(QAccessible::queryAccessibleInterface(Line(f))->role(), QAccessible::Notification);
}

void ResultNotesTest::variableFieldReadOtherwiseIsNoted_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("noted");
    QTest::newRow("a price with its sign") << "12,99 \u20AC"
                                           << "a*2" << true;
    // U+2212 is the typographic minus sign, a different character from the hyphen on the keyboard.
    QTest::newRow("a minus sign") << "\u22125"
                                  << "a+1" << true;
    QTest::newRow("a blank between digit groups") << "1 000"
                                                  << "a" << true;
    // A decimal comma counts as written, so 12,5 gives no note although the expression uses a.
    QTest::newRow("a number as written") << "12,5"
                                         << "a*2" << false;
    QTest::newRow("a not named") << "12,99 \u20AC"
                                 << "b*2" << false;
    // Names are matched as whole words: ab holds the letter but does not name the variable a.
    QTest::newRow("a word that only holds an a") << "12,99 \u20AC"
                                                 << "ab+1" << false;
}

// The field's own note, in the result's mark and line, while the expression
// names its variable.
void ResultNotesTest::variableFieldReadOtherwiseIsNoted() {
    QFETCH(QString, field);
    QFETCH(QString, expression);
    QFETCH(bool, noted);
    WindowFixture f;
    const WindowControls& w = f.controls();
    w.A->setFocus();
    w.A->selectAll();
    // As a paste: the keyboard types no minus sign.
    w.A->insert(field);
    // Cuts the place off the field's tooltip: everything up to the first colon and blank goes, and
    // later colons in the note stay. The result's line shows the note without a place.
    const QString fieldNote = w.A->toolTip().section(QStringLiteral(": "), 1);
    // In the rows with a note this must not be empty, or the comparisons below would succeed on
    // nothing.
    QVERIFY(!noted || !fieldNote.isEmpty());
    w.Enter->setFocus();
    Replace(f, expression);
    QCOMPARE(w.Result->toolTip().contains(QStringLiteral("Feld A: ")), noted);
    if (noted) {
        QCOMPARE(Seen(f), (InSight{Sign::Warning, fieldNote}));
        // The field's name stands where a note on the expression has its line and column.
        QCOMPARE(w.Result->toolTip(), QStringLiteral("Feld A: ") + fieldNote);
    }
    // A store by mouse writes the field's text anew: the note is gone.
    QTest::mouseClick(w.Key("MA"), Qt::LeftButton);
    Type(f, QStringLiteral("+0"));
    QVERIFY(!w.Result->toolTip().contains(QStringLiteral("Feld A: ")));
}

void ResultNotesTest::handEditedResultIsFromBefore_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    // Result then reads 5799, while the line still gives the 579 the expression makes.
    QTest::newRow("a digit added") << "9"
                                   << "Von Hand geändert: die Eingabe ergibt 579";
    // \b stands for Backspace. With the text back at 579 the note must go: the text is compared,
    // not whether a key was pressed.
    QTest::newRow("added and taken back") << "9\b"
                                          << "";
}

void ResultNotesTest::handEditedResultIsFromBefore() {
    QFETCH(QString, typed);
    QFETCH(QString, line);
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("123+456"));
    QTest::mouseClick(w.Result, Qt::LeftButton);
    // The click may leave the caret inside the number; the 9 belongs behind it.
    w.Result->end(false);
    // Qt's key codes for digits equal their character codes, so the cast works for these rows;
    // Backspace needs its own name.
    for (const QChar ch : typed)
        QTest::keyClick(w.Result, ch == u'\b' ? Qt::Key_Backspace : Qt::Key(ch.unicode()), {}, 1);
    QCOMPARE(Seen(f), (InSight{line.isEmpty() ? Sign::None : Sign::FromBefore, line}));
    // A memory key's check leaves it as it is; the next pass writes Result anew.
    QTest::mouseClick(w.Key("MBadd"), Qt::LeftButton);
    QCOMPARE(Seen(f).line, line);
    Type(f, QStringLiteral("+1"));
    QCOMPARE(Seen(f), (InSight{Sign::None, QString()}));
}

void ResultNotesTest::boxShowsEveryKeptNote_data() {
    QTest::addColumn<QString>("expression");
    QTest::newRow("a few") << "x+y*2";
    QTest::newRow("many") << QString(QStringLiteral("x ")).repeated(40) + u'1';
    // Long enough to exceed what a pass keeps, so that the closing row with the count must appear.
    QTest::newRow("beyond any bound") << QString(QStringLiteral("x ")).repeated(20000) + u'1';
}

// Each note the pass keeps is a row, and only the rest are counted.
void ResultNotesTest::boxShowsEveryKeptNote() {
    QFETCH(QString, expression);
    WindowFixture f;
    Replace(f, expression);
    // Runs the same expression through the engine directly, which tells how many notes are kept.
    // The test thus needs no number of its own and follows a changed bound.
    const PassNotes notes = EvaluatePass(expression.toStdString(), Mode::Math, PassInputs{}).notes;
    Press(f, Qt::Key_H, Qt::AltModifier);
    QDialog* box = NotesBox();
    QVERIFY(box);
    const QStringList rows = Rows(box);
    const bool counted = notes.Total() > notes.Kept().size();
    // One row for each kept note, plus a closing row if the total is larger than what was kept.
    QCOMPARE(rows.size(), static_cast<qsizetype>(notes.Kept().size() + (counted ? 1 : 0)));
    QCOMPARE(rows.first(), QStringLiteral("Zeile 1, Spalte 1: „x“ ist kein bekanntes Wort und wird "
                                          "übergangen"));
    if (counted)
        QVERIFY(rows.last().startsWith(QStringLiteral("… und ")));
    CloseBox(box);
}

void ResultNotesTest::chosenNoteLeadsToItsPlace_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("note");  // a piece of the chosen row
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("selected");
    // The caret stands at 2, before PI, while PI is selected: the selection runs backwards, with
    // its anchor at the end of the word.
    QTest::newRow("Return") << "2+PI"
                            << "„PI“" << false << 2 << "PI";
    QTest::newRow("a click") << "2+PI"
                             << "„PI“" << true << 2 << "PI";
    // Caret positions run through the whole text and count the line break: 1, +, the break, 2 and
    // + come first, so Wort starts at 5.
    QTest::newRow("in a later line") << "1+\n2+Wort"
                                     << "„Wort“" << false << 5 << "Wort";
    // ä takes two bytes in UTF-8 but one place in the field. A byte offset used as it is would put
    // the caret at 3.
    QTest::newRow("after a character of Latin-1") << "\u00E4+x"
                                                  << "„x“" << false << 2 << "x";
    // The euro sign takes three bytes in UTF-8 and still counts as one place, so the caret is at 2
    // again.
    QTest::newRow("after one beyond it") << "\u20AC+x"
                                         << "„x“" << true << 2 << "x";
    // The bracket is still open when the text ends in the second line; the row leads back to where
    // it was opened, in the first.
    QTest::newRow("over a line break") << "2*(3\n+x"
                                       << "Klammer" << false << 2 << "(";
}

void ResultNotesTest::chosenNoteLeadsToItsPlace() {
    QFETCH(QString, expression);
    QFETCH(QString, note);
    QFETCH(bool, byClick);
    QFETCH(int, caret);
    QFETCH(QString, selected);
    WindowFixture f;
    const WindowControls& w = f.controls();
    Replace(f, expression);
    // Moves the focus away from Enter, so that finding it there at the end proves that choosing a
    // note brings it back.
    w.A->setFocus();
    QTest::mouseClick(Mark(f), Qt::LeftButton);
    QDialog* box = NotesBox();
    QVERIFY(box);
    QListWidget* list = ListOf(box);
    const QStringList rows = Rows(box);
    const auto found =
        std::ranges::find_if(rows, [&](const QString& r) { return r.contains(note); });
    // -1 if no row holds the text; the check below then fails and prints the rows instead of going
    // past the end.
    const qsizetype row = found == rows.end() ? -1 : found - rows.begin();
    QVERIFY2(row >= 0, qPrintable(Rows(box).join(u'\n')));
    QListWidgetItem* item = list->item(static_cast<int>(row));
    if (byClick) {
        // visualItemRect counts in the viewport's coordinates, so the click has to go to the
        // viewport and not to the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    } else {
        // Return chooses the current row, so the row has to be made current first.
        list->setCurrentItem(item);
        QTest::keyClick(list, Qt::Key_Return);
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Waits as well, since the focus may return to the window a moment after the box has closed.
    QTRY_COMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
    QCOMPARE(w.Enter->textCursor().position(), caret);
    QCOMPARE(w.Enter->textCursor().selectedText(), selected);
}

void ResultNotesTest::lineKeepsCountAndAdvice_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("end");  // how the line, as shown, ends
    // A single word far too long for the line: there is no blank to break it at, so the quote
    // itself must be shortened.
    const QString longWord = QStringLiteral("Sehrlangeswortdasnichtsbedeutet").repeated(3);
    // The long word, x and y make three notes. However much is cut from the quote, the count of
    // the other two must stay at the end.
    QTest::newRow("a long note with others after it")
        << longWord + QStringLiteral("+x+y") << "übergangen (+2 weitere)";
    // The many blanks belong to the quoted text. They make the quote long, while the advice behind
    // it is what the user needs.
    QTest::newRow("a long quote: the advice stays")
        << QStringLiteral("2*            -3") << "etwa 2*(-3)";
    // As before, with the count for the note on % to fit in behind the advice.
    QTest::newRow("too long even so: the advice stays")
        << QStringLiteral("2*            -3+%") << "etwa 2*(-3) (+1 weitere)";
}

void ResultNotesTest::lineKeepsCountAndAdvice() {
    QFETCH(QString, expression);
    QFETCH(QString, end);
    WindowFixture f;
    Replace(f, expression);
    // Takes the caret away from the end, where a note on unfinished input would be held back, so
    // that the line shows at once.
    f.controls().Enter->moveCursor(QTextCursor::Start);
    QVERIFY(Line(f)->isVisible());
    // text() is the string as drawn, already shortened and broken; Text() would give the whole
    // note and pass however little of it is seen.
    const QString shown = Line(f)->text();
    QVERIFY2(shown.endsWith(end), qPrintable(QString(shown).replace(u'\n', u'|')));
    // At most one break, so two lines, the number that markAndLineFitBesideTheControls finds room
    // for.
    QVERIFY2(shown.count(u'\n') <= 1, qPrintable(shown));
    // Each line is measured by itself: the label does not wrap or shorten further, so whatever is
    // wider would be cut off.
    for (const QString& line : shown.split(u'\n'))
        QVERIFY(QFontMetrics(Line(f)->font()).horizontalAdvance(line) <= Line(f)->width());
}

void ResultNotesTest::unfinishedEndWaitsForPause_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("then");  // "pause", or a key that moves the caret
    QTest::addColumn<Sign>("atOnce");
    QTest::addColumn<Sign>("after");
    QTest::newRow("an operator, then a pause") << "2+"
                                               << "pause" << Sign::None << Sign::Warning;
    // Moving the caret off the end shows that the typing there has stopped, so the note comes
    // without waiting.
    QTest::newRow("an operator, then Left") << "2+"
                                            << "Left" << Sign::None << Sign::Warning;
    QTest::newRow("an open bracket") << "sin(30"
                                     << "pause" << Sign::None << Sign::Warning;
    QTest::newRow("a name without its bracket") << "2*sin"
                                                << "Home" << Sign::None << Sign::Warning;
    // si may still grow into sin, so it is left alone at first. After the pause it is a word like
    // any other that is skipped.
    QTest::newRow("a partial name") << "2*si"
                                    << "pause" << Sign::None << Sign::Skipped;
    // No name starts with Wort, so no further letter could mend it and there is nothing to wait
    // for.
    QTest::newRow("a word that starts no name shows at once")
        << "2*Wort"
        << "pause" << Sign::Skipped << Sign::Skipped;
    // Only the note on the open end waits. The skipped PI shows at once, and after the pause the
    // sign rises from Skipped to Warning.
    QTest::newRow("other notes show at once") << "PI+"
                                              << "pause" << Sign::Skipped << Sign::Warning;
    // Nothing typed after a closing bracket too many can make it right, so this does not count as
    // unfinished.
    QTest::newRow("a cause shows at once") << "2)"
                                           << "pause" << Sign::Warning << Sign::Warning;
    // Typing in A runs a pass while the caret is no longer at work in the expression, so the note
    // on the open + is not held back.
    QTest::newRow("a pass that a variable field runs shows it")
        << "a+"
        << "field A" << Sign::None << Sign::Warning;
    // The operator stands in front of a blank, not at the end of the text, so it does not pass for
    // input still being typed.
    QTest::newRow("an operator in the middle shows at once")
        << "2+"
        << "none" << Sign::Warning << Sign::Warning;
}

// A note on what is visibly still being typed at the end, where the caret
// stands, waits: in the mark, the line, the tooltip and the description.
void ResultNotesTest::unfinishedEndWaitsForPause() {
    QFETCH(QString, typed);
    QFETCH(QString, then);
    QFETCH(Sign, atOnce);
    QFETCH(Sign, after);
    WindowFixture f;
    const WindowControls& w = f.controls();
    if (then == QLatin1String("none")) {
        // The caret before the end: typed in front of a blank.
        Type(f, QStringLiteral(" "));
        // Leaves the blank behind the caret, so that the typed operator is followed by something.
        w.Enter->moveCursor(QTextCursor::Start);
    }
    Type(f, typed);
    // Read straight after the last key, before the pause can end.
    QCOMPARE(Seen(f).sign, atOnce);
    // What is held back must be so everywhere: no tooltip, no line, and a description reduced to
    // its fixed part, so that a screen reader does not give the note away early.
    if (atOnce == Sign::None) {
        QCOMPARE(w.Result->toolTip(), QString());
        QCOMPARE(w.Result->accessibleDescription(), QStringLiteral("Das Ergebnis"));
        QCOMPARE(Line(f)->isVisible(), false);
    }
    // Twice the pause leaves room for a slow machine. In the rows where the sign does not change
    // this returns at once.
    if (then == QLatin1String("pause"))
        QTRY_COMPARE_WITH_TIMEOUT(Seen(f).sign, after, 2 * kTypingPause.count());
    else if (then == QLatin1String("field A")) {
        w.A->setFocus();
        w.A->selectAll();
        Type(f, QStringLiteral("5"));
    } else if (then != QLatin1String("none"))
        Press(f, QKeySequence::fromString(then)[0].key());
    // Checks the branches that do not wait: there the sign must be right as soon as the key or the
    // field has been dealt with.
    QCOMPARE(Seen(f).sign, after);
    QVERIFY(!w.Result->toolTip().isEmpty());
}

void ResultNotesTest::typingKeyByKeyIsCalm_data() {
    QTest::addColumn<QString>("typed");
    // On the way to sin(30)*2 the text is s, si, sin and sin( in turn, each unfinished in its own
    // way.
    QTest::newRow("a function") << "sin(30)*2";
    QTest::newRow("operators") << "12+34*5-6";
}

// Typed key by key, a correct expression shows no note at any key, and a
// screen reader hears none.
void ResultNotesTest::typingKeyByKeyIsCalm() {
    QFETCH(QString, typed);
    WindowFixture f;
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
    g_announced.clear();
    QAccessible::installUpdateHandler(RecordAnnouncement);
    QList<Sign> signs;
    // The sign is recorded after each key, not only at the end, since a note that flashes up and
    // goes again is just what must not happen.
    for (const QChar ch : typed) {
        Type(f, QString(ch));
        signs << Seen(f).sign;
    }
    // Put back before the comparisons, as a failing one leaves the slot at once.
    QAccessible::installUpdateHandler(nullptr);
    accessibility->setActive(false);
    // Comparing whole lists lets a failure name the first key at which a sign appeared.
    QCOMPARE(signs, QList<Sign>(typed.size(), Sign::None));
    QCOMPARE(g_announced, QStringList());
}

QTEST_MAIN(ResultNotesTest)
#include "ResultNotesTest.moc"
