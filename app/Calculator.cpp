// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Calculator.h"

#include <QApplication>
#include <QPushButton>

#include <array>

#include "app/EightBitText.h"
#include "app/FunctionPicker.h"
#include "app/ItemIndices.h"
#include "app/KeyPreview.h"
#include "app/MemoryKeys.h"
#include "app/MultiLineField.h"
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

// The memory shortcuts: a letter A to D with exactly one of these modifier
// sets, in the order of the columns store, add, subtract, clear.
const std::array<Qt::KeyboardModifiers, 4> kMemoryModifiers = {
    Qt::AltModifier, Qt::ControlModifier, Qt::ShiftModifier | Qt::AltModifier,
    Qt::ShiftModifier | Qt::ControlModifier};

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
    Funktionen->SetChangeHandler([this] { FunktionenChange(); });
    A->SetChangeHandler([this] { AChange(); });
    B->SetChangeHandler([this] { BChange(); });
    C->SetChangeHandler([this] { CChange(); });
    D->SetChangeHandler([this] { DChange(); });
    connect(Help, &QPushButton::clicked, this, [this] { guard_.Run([this] { HelpClick(); }); });
    for (const auto& row : kMemoryKeys)
        for (const MemoryKey& key : row)
            connect(this->*key.button, &QPushButton::clicked, this,
                    [this, click = key.click] { guard_.Run([&] { (this->*click)(); }); });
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
    state_.VarA = 0;
    state_.VarB = 0;
    state_.VarC = 0;
    state_.VarD = 0;
}

// --- The evaluation pass ---------------------------------------------------

void THauptformular::CalcResult() {
    PassInputs inputs;
    inputs.unit = AngleUnitFromIndex(TrigSelect->ItemIndex());
    inputs.variables = {state_.VarA, state_.VarB, state_.VarC, state_.VarD};
    const PassOutcome outcome = pass_.Evaluate(Enter->EightBitText(), Enter->TakeFirstChange(),
                                               ModeFromIndex(MathSelect->ItemIndex()), inputs);
    // A fault changes nothing here: the event guard reports it.
    if (outcome.kind == PassOutcome::Kind::Fault)
        RaiseFault(outcome.fault);
    Result->setText(FromEightBit(OutcomeText(outcome, state_.DecimalMark)));
    if (outcome.kind == PassOutcome::Kind::Fehler)
        return;
    state_.LastResult = outcome.kind == PassOutcome::Kind::Value ? outcome.value : 0;
    ApplyFocusRule();
}

void THauptformular::ApplyFocusRule() {
    for (const QWidget* control :
         {static_cast<QWidget*>(Enter), static_cast<QWidget*>(A), static_cast<QWidget*>(B),
          static_cast<QWidget*>(C), static_cast<QWidget*>(D)})
        if (HoldsFocus(control))
            return;
    Enter->setFocus();
}

// --- Keys, the function picker, help --------------------------------------

void THauptformular::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (HoldsFocus(MathSelect))
        Enter->setFocus();

    if (key >= Qt::Key_A && key <= Qt::Key_D) {
        const auto& row = kMemoryKeys[static_cast<std::size_t>(key - Qt::Key_A)];
        for (std::size_t op = 0; op < kMemoryModifiers.size(); ++op)
            if (modifiers == kMemoryModifiers[op])
                (this->*row[op].click)();
    }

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

void THauptformular::Store(Extended& variable, TextField& field) {
    variable = state_.LastResult;
    field.SetText(Result->text());
}

void THauptformular::AddTo(Extended& variable, TextField& field) {
    variable = MemoryPlus(variable, state_.LastResult);
    field.SetText(FromEightBit(FormatNumber(variable, state_.DecimalMark)));
}

void THauptformular::SubtractFrom(Extended& variable, TextField& field) {
    variable = MemoryMinus(variable, state_.LastResult);
    field.SetText(FromEightBit(FormatNumber(variable, state_.DecimalMark)));
}

void THauptformular::ClearVariable(Extended& variable, TextField& field) {
    variable = 0;
    field.SetText(QStringLiteral("0"));
}

void THauptformular::VariableChange(Extended& variable, TextField& field) {
    if (!HoldsFocus(&field))
        return;
    variable = ReadNumber(ToEightBit(field.text()));
    CalcResult();
}

void THauptformular::AChange() { VariableChange(state_.VarA, *A); }
void THauptformular::BChange() { VariableChange(state_.VarB, *B); }
void THauptformular::CChange() { VariableChange(state_.VarC, *C); }
void THauptformular::DChange() { VariableChange(state_.VarD, *D); }

void THauptformular::MAClick() { Store(state_.VarA, *A); }
void THauptformular::MBClick() { Store(state_.VarB, *B); }
void THauptformular::MCClick() { Store(state_.VarC, *C); }
void THauptformular::MDClick() { Store(state_.VarD, *D); }
void THauptformular::MAaddClick() { AddTo(state_.VarA, *A); }
void THauptformular::MBaddClick() { AddTo(state_.VarB, *B); }
void THauptformular::MCaddClick() { AddTo(state_.VarC, *C); }
void THauptformular::MDaddClick() { AddTo(state_.VarD, *D); }
void THauptformular::MAsubClick() { SubtractFrom(state_.VarA, *A); }
void THauptformular::MBsubClick() { SubtractFrom(state_.VarB, *B); }
void THauptformular::MCsubClick() { SubtractFrom(state_.VarC, *C); }
void THauptformular::MDsubClick() { SubtractFrom(state_.VarD, *D); }
void THauptformular::MAclearClick() { ClearVariable(state_.VarA, *A); }
void THauptformular::MBclearClick() { ClearVariable(state_.VarB, *B); }
void THauptformular::MCclearClick() { ClearVariable(state_.VarC, *C); }
void THauptformular::MDclearClick() { ClearVariable(state_.VarD, *D); }

}  // namespace zahlbrett
