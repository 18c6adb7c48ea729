// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Calculator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <optional>

#include "app/EightBitText.h"
#include "app/FunctionPicker.h"
#include "app/ItemIndices.h"
#include "app/KeyPreview.h"
#include "app/MultiLineField.h"
#include "app/NoteDisplay.h"
#include "app/ProgramState.h"
#include "app/RadioGroup.h"
#include "app/TextField.h"
#include "app/help/HelpViewer.h"
#include "engine/Memory.h"
#include "engine/OutcomeText.h"
#include "numeric/NumberText.h"

namespace zahlbrett {

namespace {

const QString kPickerCaption = QStringLiteral("Funktionen");

// The help file's first topic, "Inhalt".
constexpr int kContentsHelpContext = 1;

// The row of the variable whose letter `key` is, if any.
std::optional<std::size_t> VariableRowOfKey(int key) {
    for (std::size_t row = 0; row < kVariableRows.size(); ++row)
        if (key == Qt::Key_A + (kVariableRows[row].letter - 'A'))
            return row;
    return std::nullopt;
}

}  // namespace

THauptformular::THauptformular(ProgramState& state, WindowServices services)
    : state_(state), services_(std::move(services)),
      guard_(services_.reportFault ? services_.reportFault : MessageBoxReporter(this)) {
    if (!services_.showHelp)
        services_.showHelp = ShowHelpContext;
    CreateControls();
    ConnectHandlers();
    FormCreate();
    Enter->setFocus();
}

void THauptformular::ConnectHandlers() {
    MathSelect->SetClickHandler([this] { CalcResult(); });
    TrigSelect->SetClickHandler([this] { CalcResult(); });
    Enter->SetChangeHandler([this] { CalcResult(); });
    chainRecorder_.setSingleShot(true);
    chainRecorder_.setInterval(0);
    connect(&chainRecorder_, &QTimer::timeout, this,
            [this] { guard_.Run([this] { RecordChains(); }); });
    Funktionen->SetChangeHandler([this] { FunktionenChange(); });
    connect(Help, &QPushButton::clicked, this, [this] { guard_.Run([this] { HelpClick(); }); });
    for (std::size_t row = 0; row < kVariableRows.size(); ++row) {
        variableFields_[row]->SetChangeHandler([this, row] { VariableChange(row); });
        for (std::size_t column = 0; column < kMemoryColumns.size(); ++column)
            connect(memoryKeys_[row][column], &QPushButton::clicked, this,
                    [this, row, operation = kMemoryColumns[column].operation] {
                        guard_.Run([&] { MemoryKeyClick(row, operation); });
                    });
    }
}

void THauptformular::FormCreate() {
    const auto keyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        guard_.Run([&] { FormKeyDown(key, modifiers); });
    };
    const auto keyUp = [this](int key, Qt::KeyboardModifiers modifiers) {
        guard_.Run([&] { FormKeyUp(key, modifiers); });
    };
    auto* keyPreview = new KeyPreview(this, keyDown, keyUp);
    qApp->installEventFilter(keyPreview);
    state_.Vars = {};
}

// --- The evaluation pass ---------------------------------------------------

void THauptformular::CalcResult() {
    PassInputs inputs;
    inputs.unit = AngleUnitFromIndex(TrigSelect->ItemIndex());
    inputs.variables = state_.Vars;
    inputs.decimalMark = state_.DecimalMark;
    const PassOutcome outcome = pass_.Evaluate(Enter->EightBitText(), Enter->TakeChange(),
                                               ModeFromIndex(MathSelect->ItemIndex()), inputs);
    chainRecorder_.start();
    // A fault changes nothing here: the event guard reports it.
    if (outcome.kind == PassOutcome::Kind::Fault)
        RaiseFault(outcome.fault);
    Result->setText(FromEightBit(OutcomeText(outcome, state_.DecimalMark)));
    ShowNotes(*Result, PassNotesText(outcome.notes, *Enter, state_.DecimalMark));
    if (outcome.kind == PassOutcome::Kind::UnmatchedParenthesis)
        return;
    state_.LastResult = outcome.kind == PassOutcome::Kind::Value ? outcome.value : 0;
    ApplyFocusRule();
}

// What the pass left out for a later edit (the chains of level 0's steps), a
// few milliseconds at a time, while no event waits: a key pressed meanwhile
// waits about that long at most.
void THauptformular::RecordChains() {
    constexpr qint64 kSliceMilliseconds = 4;
    QElapsedTimer clock;
    clock.start();
    bool missing = true;
    while (missing && clock.elapsed() < kSliceMilliseconds)
        missing = pass_.RecordChain(Enter->EightBitText());
    if (missing)
        chainRecorder_.start();
}

void THauptformular::ApplyFocusRule() {
    if (HoldsFocus(Enter))
        return;
    for (const TextField* field : variableFields_)
        if (HoldsFocus(field))
            return;
    Enter->setFocus();
}

// --- Keys, the function picker, help --------------------------------------

void THauptformular::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (HoldsFocus(MathSelect))
        Enter->setFocus();

    if (const std::optional<std::size_t> row = VariableRowOfKey(key))
        for (const MemoryColumn& column : kMemoryColumns)
            if (modifiers == column.shortcut)
                MemoryKeyClick(*row, column.operation);

    if (key == Qt::Key_Escape) {
        Enter->Clear();
        Enter->setFocus();
    }

    // The desktop's help key; in an open drop-down list it stays the list's.
    if (key == Qt::Key_F1 && modifiers == Qt::NoModifier && !QApplication::activePopupWidget())
        HelpClick();

    if (modifiers != Qt::AltModifier)
        return;
    switch (key) {
    case Qt::Key_T:
        SelectMode(kPocketItem);
        Enter->setFocus();
        break;
    case Qt::Key_M: SelectMode(kMathItem); break;
    case Qt::Key_E: SelectAngleUnit(kDegreesItem); break;
    case Qt::Key_R: SelectAngleUnit(kRadiansItem); break;
    case Qt::Key_G: SelectAngleUnit(kGradiansItem); break;
    default: break;
    }
}

void THauptformular::SelectMode(int index) {
    MathSelect->SetItemIndex(index);
    CalcResult();
}

void THauptformular::SelectAngleUnit(int index) {
    TrigSelect->SetItemIndex(index);
    CalcResult();
}

void THauptformular::FormKeyUp(int, Qt::KeyboardModifiers) {
    Funktionen->SetText(kPickerCaption);
    ApplyFocusRule();
}

void THauptformular::FunktionenChange() {
    const QString name = Funktionen->Text();
    if (name == kPickerCaption)
        return;
    Enter->ReplaceSelection(name);
}

void THauptformular::HelpClick() {
    services_.showHelp(this, services_.helpFile, kContentsHelpContext);
}

// --- Variables and memory keys --------------------------------------------

void THauptformular::MemoryKeyClick(std::size_t row, MemoryOperation operation) {
    // The value first: setting the text may run the field's change handler,
    // which reads the value back from the new text.
    Extended& variable = state_.Vars.*kVariableRows[row].value;
    TextField& field = *variableFields_[row];
    switch (operation) {
    case MemoryOperation::Store:
        variable = state_.LastResult;
        field.SetText(Result->text());
        return;
    case MemoryOperation::Clear:
        variable = 0;
        field.SetText(QStringLiteral("0"));
        return;
    case MemoryOperation::Add: variable = MemoryPlus(variable, state_.LastResult); break;
    case MemoryOperation::Subtract: variable = MemoryMinus(variable, state_.LastResult); break;
    }
    field.SetText(FromEightBit(FormatNumber(variable, state_.DecimalMark)));
}

void THauptformular::VariableChange(std::size_t row) {
    TextField& field = *variableFields_[row];
    // A text the program sets is not read: the value came with it.
    if (!HoldsFocus(&field)) {
        ShowNotes(field, {});
        return;
    }
    const std::string text = ToEightBit(field.text());
    state_.Vars.*kVariableRows[row].value = ReadNumber(text);
    ShowNotes(field, VariableNoteText(text, field.text(), state_.DecimalMark));
    CalcResult();
}

}  // namespace zahlbrett
