// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every kind of edit of a long expression, and every change of setting,
// shows in Result what a full pass over the whole text shows. The text is
// long enough for the window's pass to keep checkpoints, and most edits land
// in its middle, so that a wrong position of the change would resume past it.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <string>

#include "WindowFixture.h"
#include "app/EightBitText.h"
#include "app/FunctionPicker.h"
#include "app/ItemIndices.h"
#include "app/MultiLineField.h"
#include "app/RadioGroup.h"
#include "app/TextField.h"
#include "engine/Evaluation.h"
#include "engine/OutcomeText.h"

using namespace zahlbrett;

namespace {

using EditAction = void (*)(WindowFixture&);

constexpr int kLines = 4000;

QString LongExpression() {
    QString text;
    for (int i = 0; i < kLines; ++i)
        text += QStringLiteral("12,5+3*4-sin(30)/2+(7-2)^2*max(2;3)-4!+a/ln(10)\n");
    return text + QStringLiteral("1");
}

MultiLineField* EnterOf(WindowFixture& f) { return f.controls().Enter; }

// A place inside a number in the middle line.
int Middle(WindowFixture& f) {
    return EnterOf(f)->document()->findBlockByNumber(kLines / 2).position() + 1;
}

void Select(WindowFixture& f, int anchor, int position) {
    QTextCursor cursor = EnterOf(f)->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    EnterOf(f)->setTextCursor(cursor);
}

void PlaceCaret(WindowFixture& f, int position) { Select(f, position, position); }

void Paste(WindowFixture& f, const QString& text) {
    QApplication::clipboard()->setText(text);
    Press(f, Qt::Key_V, Qt::ControlModifier);
}

// What a full pass over the text the field shows puts into Result; for a
// fault, what it reports.
QString FullPassShows(WindowFixture& f) {
    const WindowControls& w = f.controls();
    QString plain = w.Enter->toPlainText();
    plain.replace(u'\n', QStringLiteral("\r\n"));
    PassInputs inputs;
    inputs.unit = AngleUnitFromIndex(w.TrigSelect->ItemIndex());
    inputs.variables = f.state.Vars;
    const PassOutcome outcome =
        EvaluatePass(ToEightBit(plain), ModeFromIndex(w.MathSelect->ItemIndex()), inputs);
    return FromEightBit(OutcomeText(outcome, f.state.DecimalMark));
}

}  // namespace

Q_DECLARE_METATYPE(EditAction)

class EditTest : public QObject {
    Q_OBJECT

private slots:
    void everyEditShowsWhatAFullPassShows_data();
    void everyEditShowsWhatAFullPassShows();
    void enterTellsWhatItsTextKept_data() { everyEditShowsWhatAFullPassShows_data(); }
    void enterTellsWhatItsTextKept();
};

void EditTest::everyEditShowsWhatAFullPassShows_data() {
    QTest::addColumn<EditAction>("edit");
    const auto row = [](const char* name, EditAction edit) { QTest::newRow(name) << edit; };
    row("typing at the end", [](WindowFixture& f) {
        EnterOf(f)->moveCursor(QTextCursor::End);
        Type(f, QStringLiteral("7"));
    });
    row("typing in the middle", [](WindowFixture& f) {
        PlaceCaret(f, Middle(f));
        Type(f, QStringLiteral("9"));
    });
    row("typing at the start", [](WindowFixture& f) {
        PlaceCaret(f, 0);
        Type(f, QStringLiteral("1+"));
    });
    row("Backspace at the end", [](WindowFixture& f) {
        EnterOf(f)->moveCursor(QTextCursor::End);
        Press(f, Qt::Key_Backspace);
    });
    row("Delete in the middle", [](WindowFixture& f) {
        PlaceCaret(f, Middle(f));
        Press(f, Qt::Key_Delete);
    });
    row("Return inside a number", [](WindowFixture& f) {
        PlaceCaret(f, Middle(f));
        Press(f, Qt::Key_Return);
    });
    row("Backspace joining two lines", [](WindowFixture& f) {
        PlaceCaret(f, Middle(f) - 1);
        Press(f, Qt::Key_Backspace);
    });
    row("pasting in the middle", [](WindowFixture& f) {
        PlaceCaret(f, Middle(f));
        Paste(f, QStringLiteral("*(2"));
    });
    row("pasting lines", [](WindowFixture& f) {
        PlaceCaret(f, Middle(f));
        Paste(f, QStringLiteral("3\n4*\n"));
    });
    row("typing over a selection", [](WindowFixture& f) {
        Select(f, Middle(f), Middle(f) + 30);
        Type(f, QStringLiteral("5"));
    });
    row("cutting a selection across lines", [](WindowFixture& f) {
        Select(f, Middle(f) - 40, Middle(f) + 40);
        Press(f, Qt::Key_X, Qt::ControlModifier);
    });
    row("Esc, then typing", [](WindowFixture& f) {
        Press(f, Qt::Key_Escape);
        Type(f, QStringLiteral("2+a"));
    });
    // The memory key's check runs a pass of its own, with the new a.
    row("a memory key by mouse, then typing in the middle", [](WindowFixture& f) {
        QTest::mouseClick(f.controls().Key("MAadd"), Qt::LeftButton);
        EnterOf(f)->setFocus();
        PlaceCaret(f, Middle(f));
        Type(f, QStringLiteral("9"));
    });
    row("the picker's insertion", [](WindowFixture& f) {
        PlaceCaret(f, Middle(f));
        FunctionPicker* picker = f.controls().Funktionen;
        picker->setFocus();
        picker->setCurrentIndex(9);
        QTest::keyClick(picker, Qt::Key_Down);  // to "sin"
        EnterOf(f)->setFocus();
    });
    row("undo of an edit in the middle", [](WindowFixture& f) {
        PlaceCaret(f, Middle(f));
        Type(f, QStringLiteral("9*"));
        EnterOf(f)->undo();
    });
    row("redo of an edit in the middle", [](WindowFixture& f) {
        PlaceCaret(f, Middle(f));
        Paste(f, QStringLiteral("(8"));
        EnterOf(f)->undo();
        EnterOf(f)->redo();
    });
    row("a variable typed", [](WindowFixture& f) {
        f.controls().A->setFocus();
        Type(f, QStringLiteral("2"));
        EnterOf(f)->setFocus();
    });
    row("the mode", [](WindowFixture& f) { Press(f, Qt::Key_T, Qt::AltModifier); });
    row("the angle unit", [](WindowFixture& f) { Press(f, Qt::Key_R, Qt::AltModifier); });
}

void EditTest::everyEditShowsWhatAFullPassShows() {
    QFETCH(EditAction, edit);
    WindowFixture f;
    const WindowControls& w = f.controls();
    w.Enter->setPlainText(LongExpression());
    w.Enter->setFocus();
    QCOMPARE(w.Result->text(), FullPassShows(f));
    // Twice: the second edit resumes from checkpoints the first left. Each
    // comes after the window has had the time to record what a replay of
    // the text behind an edit needs.
    for (int i = 0; i < 2; ++i) {
        QTRY_VERIFY(!f.window().RecordsChains());
        MarkResult(f);
        edit(f);
        QCOMPARE(w.Result->text(), FullPassShows(f));
    }
    QVERIFY(f.reports.isEmpty());
}

// What Enter tells the pass it kept must agree with the text of the last
// pass: no byte before the first change and none of the unchanged tail may
// differ. The edits above could only show a change told wrongly where a
// checkpoint lies between the two.
void EditTest::enterTellsWhatItsTextKept() {
    QFETCH(EditAction, edit);
    WindowFixture f;
    MultiLineField* enter = f.controls().Enter;
    enter->setPlainText(LongExpression());
    enter->setFocus();
    std::string last = enter->EightBitText();
    (void)enter->TakeChange();
    enter->SetChangeHandler([&] {
        const std::string& now = enter->EightBitText();
        const auto head = static_cast<std::size_t>(
            std::mismatch(last.begin(), last.end(), now.begin(), now.end()).first - last.begin());
        const auto tail = static_cast<std::size_t>(
            std::mismatch(last.rbegin(), last.rend(), now.rbegin(), now.rend()).first -
            last.rbegin());
        const TextChange told = enter->TakeChange();
        QVERIFY2(told.firstChange <= head && told.unchangedTail <= tail,
                 qPrintable(QStringLiteral("told %1 and %2 bytes, differs at %3, the last %4 agree")
                                .arg(told.firstChange)
                                .arg(told.unchangedTail)
                                .arg(head)
                                .arg(tail)));
        last = now;
    });
    for (int i = 0; i < 2; ++i)
        edit(f);
}

QTEST_MAIN(EditTest)
#include "EditTest.moc"
