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
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "WindowFixture.h"
#include "app/ItemIndices.h"
#include "app/MultiLineField.h"
#include "app/NoteLine.h"
#include "app/NoteMark.h"
#include "app/RadioGroup.h"
#include "app/TextField.h"

using namespace zahlbrett;

namespace {

using Sign = NoteMark::Sign;

NoteMark* Mark(WindowFixture& f) {
    return f.window().findChild<NoteMark*>(QStringLiteral("ResultNotesMark"));
}

NoteLine* Line(WindowFixture& f) {
    return f.window().findChild<NoteLine*>(QStringLiteral("ResultNotesLine"));
}

void Replace(WindowFixture& f, const QString& expression) {
    f.controls().Enter->selectAll();
    f.controls().Enter->ReplaceSelection(expression);
}

// What the mark shows and what the line says, which a test compares as one.
struct InSight {
    Sign sign;
    QString line;
    bool operator==(const InSight&) const = default;
};

InSight Seen(WindowFixture& f) {
    return {Mark(f)->isVisible() ? Mark(f)->Shown() : Sign::None,
            Line(f)->isVisible() ? Line(f)->Text() : QString()};
}

// The box that all notes open in, once it shows.
QMessageBox* NotesBox() {
    QMessageBox* box = nullptr;
    const auto found = [&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box != nullptr;
    };
    if (!QTest::qWaitFor(found))
        return nullptr;
    return box;
}

void CloseBox(QMessageBox* box) {
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// Opens the tooltip of `control`, as resting the mouse on it does.
bool OpenToolTip(QWidget* control) {
    const QPoint inside = control->rect().center();
    QHelpEvent help(QEvent::ToolTip, inside, control->mapToGlobal(inside));
    QApplication::sendEvent(control, &help);
    return QTest::qWaitFor([] { return QToolTip::isVisible(); });
}

// The name of the note line each time screen readers are told it showed.
QStringList g_announced;

void RecordAnnouncement(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ObjectShow && qobject_cast<NoteLine*>(event->object()))
        g_announced.append(event->accessibleInterface()->text(QAccessible::Name));
}

const QString kFromBeforeA = QStringLiteral("Wert von vorher: gerechnet mit dem alten Wert von a");

}  // namespace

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
        QCOMPARE(added->focusPolicy(), Qt::NoFocus);
        for (const QWidget* control : f.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != added)
                QVERIFY2(!control->geometry().intersects(added->geometry()),
                         qPrintable(control->objectName()));
    }
    // Two lines of the line's text fit its height.
    QVERIFY(2 * QFontMetrics(Line(f)->font()).lineSpacing() <= Line(f)->contentsRect().height());
}

void ResultNotesTest::markAndLineShowEachPass_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<Sign>("sign");
    QTest::addColumn<QString>("line");
    QTest::newRow("nothing to say") << kMathItem << "2+3*4" << Sign::None << "";
    QTest::newRow("one note, without its place")
        << kMathItem << "PI+2" << Sign::Notes
        << "„PI“ ist kein bekanntes Wort und wird übergangen; gemeint ist wohl „pi“ (in "
           "Kleinbuchstaben)";
    QTest::newRow("Fehler") << kMathItem << "2)" << Sign::Notes << "„)“ ohne öffnende Klammer";
    QTest::newRow("the others counted")
        << kPocketItem << "(2)+3;" << Sign::Notes
        << "„(“ wird in der Rechenart „Taschenrechner“ übergangen (+2 weitere)";
    QTest::newRow("a word of letters beyond ASCII, quoted and counted once")
        << kPocketItem << QStringLiteral("3 Stück") << Sign::Notes
        << "„Stück“ ist kein bekanntes Wort und wird übergangen";
    QTest::newRow("the example with the number after the function")
        << kMathItem << "18-sqr 144" << Sign::Notes
        << "„sqr“ wird übergangen: der Wert steht in Klammern direkt dahinter, etwa sqr(144)";
    QTest::newRow("those beyond the kept ones counted too")
        << kMathItem << "%%%%%" << Sign::Notes
        << "„%“ wird übergangen: Zahlbrett rechnet nicht mit Prozent; 19 % von 200 ist 200*19/100, "
           "200 und 19 % dazu ist 200*1.19 (+4 weitere)";
}

void ResultNotesTest::markAndLineShowEachPass() {
    QFETCH(int, mode);
    QFETCH(QString, expression);
    QFETCH(Sign, sign);
    QFETCH(QString, line);
    WindowFixture f;
    f.controls().MathSelect->SetItemIndex(mode);
    // Notes of an earlier pass do not stay, nor does a clean pass hide new ones.
    for (const QString& before : {QStringLiteral("#"), QStringLiteral("1")}) {
        Replace(f, before);
        Replace(f, expression);
        QCOMPARE(Seen(f), (InSight{sign, line}));
        QCOMPARE(Mark(f)->toolTip(), f.controls().Result->toolTip());
        QCOMPARE(Line(f)->toolTip(), f.controls().Result->toolTip());
    }
}

void ResultNotesTest::altHShowsAllNotes_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");
    QTest::newRow("notes, each with its place")
        << "(2)+x"
        << "Zeile 1, Spalte 5: „x“ ist kein bekanntes Wort und wird übergangen";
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
    Press(f, Qt::Key_H, Qt::AltModifier);
    QMessageBox* box = NotesBox();
    QVERIFY(box);
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->windowTitle(), QStringLiteral("Hinweise"));
    // The key is named where screen readers find it.
    QVERIFY(Mark(f)->accessibleDescription().endsWith(QStringLiteral("(Alt+H)")));
    // Esc closes the box and leaves the expression alone.
    CloseBox(box);
    QCOMPARE(w.Enter->toPlainText(), expression);
    QCOMPARE(w.Result->text(), result);
    QCOMPARE(f.Focused(), static_cast<QWidget*>(w.Enter));
}

void ResultNotesTest::clickOnMarkOrLineShowsAllNotes() {
    WindowFixture f;
    Type(f, QStringLiteral("PI+2"));
    for (QWidget* clicked : {static_cast<QWidget*>(Mark(f)), static_cast<QWidget*>(Line(f))}) {
        QTest::mouseClick(clicked, Qt::LeftButton);
        QMessageBox* box = NotesBox();
        QVERIFY(box);
        QCOMPARE(box->text(), f.controls().Result->toolTip());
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
    for (QWidget* hovered : {static_cast<QWidget*>(w.Result), static_cast<QWidget*>(Mark(f))}) {
        Replace(f, before);
        QVERIFY(OpenToolTip(hovered));
        QCOMPARE(QToolTip::text(), w.Result->toolTip());
        Replace(f, after);
        // A tooltip closes a moment after it is told to.
        QTRY_COMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
        QToolTip::hideText();
    }
}

void ResultNotesTest::openToolTipOfVariableFieldFollows() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    w.A->setFocus();
    w.A->selectAll();
    Type(f, QStringLiteral("x"));
    QVERIFY(OpenToolTip(w.A));
    QCOMPARE(QToolTip::text(), QStringLiteral("Spalte 1: „x“ gelesen als 0"));
    w.A->selectAll();
    Type(f, QStringLiteral("2"));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void ResultNotesTest::faultLeavesValueFromBefore() {
    WindowFixture f;
    const WindowControls& w = f.controls();
    Type(f, QStringLiteral("PI+10^4000*10^400"));
    QCOMPARE(w.Result->text(), QStringLiteral("1E4400"));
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
    Press(f, Qt::Key_Backspace);
    QCOMPARE(Seen(f), (InSight{Sign::Notes,
                               QStringLiteral("„PI“ ist kein bekanntes Wort und wird übergangen; "
                                              "gemeint ist wohl „pi“ (in Kleinbuchstaben)")}));
}

void ResultNotesTest::memoryKeyWithoutPassLeavesValueFromBefore_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("line");
    // Before each row: a = 3, typed into its field, and the expression shown.
    QTest::newRow("a cleared by mouse") << "a*2" << QStringList{"MAclear"} << kFromBeforeA;
    QTest::newRow("a stored by mouse") << "a*2" << QStringList{"MA"} << kFromBeforeA;
    QTest::newRow("a cleared by its shortcut from Enter")
        << "a*2" << QStringList{"Shift+Ctrl+A"} << kFromBeforeA;
    QTest::newRow("two of them") << "a*2+b" << QStringList{"MAclear", "MBsub"}
                                 << "Wert von vorher: gerechnet mit den alten Werten von a und b";
    QTest::newRow("one not in the expression") << "a*2" << QStringList{"MBadd"} << "";
    QTest::newRow("one whose change changes nothing") << "a*0" << QStringList{"MAclear"} << "";
    QTest::newRow("back to the value shown") << "a" << QStringList{"MAclear", "MA"} << "";
    QTest::newRow("a by its shortcut in its field: a pass runs")
        << "a*2" << QStringList{"A", "Shift+Ctrl+A"} << "";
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
    const QString shown = w.Result->text();
    for (const QString& key : keys) {
        if (key == QLatin1String("A"))
            w.A->setFocus();
        else if (key.startsWith(u'M'))
            QTest::mouseClick(w.Key(key.toLatin1().constData()), Qt::LeftButton);
        else
            Press(f, Qt::Key_A,
                  key.startsWith(QLatin1String("Shift")) ? Qt::ShiftModifier | Qt::ControlModifier
                                                         : Qt::ControlModifier);
    }
    if (!w.A->hasFocus())
        QCOMPARE(w.Result->text(), shown);
    QCOMPARE(Seen(f), (InSight{line.isEmpty() ? Sign::None : Sign::FromBefore, line}));
    QCOMPARE(w.Result->toolTip(), line);
    // The next pass computes with the new values, and says nothing of before.
    w.Enter->setFocus();
    Type(f, QStringLiteral("+0"));
    QCOMPARE(Seen(f), (InSight{Sign::None, QString()}));
}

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
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
    g_announced.clear();
    QAccessible::installUpdateHandler(RecordAnnouncement);
    Replace(f, QStringLiteral("PI+1"));
    Type(f, QStringLiteral("0"));  // the same note: nothing new to hear
    Replace(f, QStringLiteral("PI+10*x"));
    Replace(f, QStringLiteral("1"));
    Replace(f, QStringLiteral("1)"));
    QAccessible::installUpdateHandler(nullptr);
    accessibility->setActive(false);
    QCOMPARE(g_announced,
             (QStringList{QStringLiteral("„PI“ ist kein bekanntes Wort und wird übergangen; "
                                         "gemeint ist wohl „pi“ (in Kleinbuchstaben)"),
                          QStringLiteral("„PI“ ist kein bekanntes Wort und wird übergangen; "
                                         "gemeint ist wohl „pi“ (in Kleinbuchstaben) (+1 weitere)"),
                          QStringLiteral("„)“ ohne öffnende Klammer")}));
    QCOMPARE(QAccessible::queryAccessibleInterface(Line(f))->role(), QAccessible::Notification);
}

QTEST_MAIN(ResultNotesTest)
#include "ResultNotesTest.moc"
