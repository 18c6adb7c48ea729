// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Calculator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <optional>

#include "app/EightBitText.h"
#include "app/FunctionPicker.h"
#include "app/ItemIndices.h"
#include "app/KeyPreview.h"
#include "app/MultiLineField.h"
#include "app/NoteDisplay.h"
#include "app/ProgramState.h"
#include "app/RadioGroup.h"
#include "app/ResultNotes.h"
#include "app/TextField.h"
#include "app/TrueShortcutMenus.h"
#include "app/help/HelpViewer.h"
#include "engine/Memory.h"
#include "engine/OutcomeText.h"
#include "engine/VariableUse.h"
#include "numeric/NumberText.h"

namespace zahlbrett {

namespace {

// The help file's first topic, "Inhalt".
constexpr int kContentsHelpContext = 1;

}  // namespace

THauptformular::THauptformular(ProgramState& state, WindowServices services)
    : state_(state), services_(std::move(services)),
      guard_(services_.reportFault ? services_.reportFault : MessageBoxReporter(this)) {
    if (!services_.showHelp)
        services_.showHelp = ShowHelpContext;
    CreateControls();
    ConnectHandlers();
    // Of the window's shortcuts, the memory keys' are the ones with Ctrl, as
    // the keys that menus name are.
    qApp->installEventFilter(new TrueShortcutMenus(this, [](QKeyCombination key) {
        return MemoryKeyOfShortcut(key.key(), key.keyboardModifiers()).has_value();
    }));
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
    connect(Result, &QLineEdit::textEdited, this,
            [this] { guard_.Run([this] { ResultEdited(); }); });
    connect(Help, &QPushButton::clicked, this, [this] { guard_.Run([this] { HelpClick(); }); });
    for (std::size_t row = 0; row < kVariableRows.size(); ++row) {
        variableFields_[row]->SetChangeHandler([this, row] { VariableChange(row); });
        for (std::size_t column = 0; column < kMemoryColumns.size(); ++column)
            connect(memoryKeys_[row][column], &QPushButton::clicked, this,
                    [this, row, operation = kMemoryColumns[column].operation] {
                        guard_.Run([&] {
                            MemoryKeyClick(row, operation);
                            CheckShownValue();
                            // The click took the focus, so the operation ran
                            // no pass; the keys typed next go on with the
                            // expression, not to the key.
                            ApplyFocusRule();
                        });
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

PassInputs THauptformular::CurrentInputs() const {
    PassInputs inputs;
    inputs.unit = AngleUnitFromIndex(TrigSelect->ItemIndex());
    inputs.variables = state_.Vars;
    inputs.decimalMark = state_.DecimalMark;
    return inputs;
}

// The engine's pass over Enter's text; it writes nothing.
PassOutcome THauptformular::EvaluateEnter(const PassInputs& inputs) {
    const PassOutcome outcome = pass_.Evaluate(Enter->EightBitText(), Enter->TakeChange(),
                                               ModeFromIndex(MathSelect->ItemIndex()), inputs);
    chainRecorder_.start();
    return outcome;
}

void THauptformular::CalcResult() {
    const PassInputs inputs = CurrentInputs();
    const PassOutcome outcome = EvaluateEnter(inputs);
    // A fault changes nothing here: the event guard reports it.
    if (outcome.kind == PassOutcome::Kind::Fault) {
        notes_->ShowFault(outcome.fault);
        RaiseFault(outcome.fault);
    }
    shownValue_ =
        ShownValue{OutcomeText(outcome, state_.DecimalMark), inputs.variables, state_.DecimalMark};
    Result->setText(FromEightBit(shownValue_->text));
    notes_->ShowPass(outcome.notes, FieldNotes(), state_.DecimalMark);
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

// A memory key runs no pass, so Result may keep a value that the variables
// no longer give. A pass that writes nothing tells whether it does; the
// checkpoints it leaves serve the next keystroke, which reads the same
// variables.
void THauptformular::CheckShownValue() {
    if (!shownValue_ || notes_->ShowsFault())
        return;
    const PassInputs inputs = CurrentInputs();
    const PassOutcome trial = EvaluateEnter(inputs);
    QStringList changed;
    if (trial.kind == PassOutcome::Kind::Fault ||
        OutcomeText(trial, shownValue_->decimalMark) != shownValue_->text) {
        const auto named = VariablesNamed(Enter->EightBitText());
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            const VariableEntry& variable = kVariables[i];
            if (named[i] &&
                !SameBits(inputs.variables.*variable.value, shownValue_->variables.*variable.value))
                changed << QString::fromLatin1(variable.name);
        }
    }
    notes_->ShowChangedVariables(changed);
}

// What the fields of the variables the expression names read otherwise than
// written; the text is looked through only when a field did.
std::vector<FieldNote> THauptformular::FieldNotes() const {
    std::vector<FieldNote> notes;
    if (std::ranges::none_of(fieldReadings_,
                             [](const auto& reading) { return reading.has_value(); }))
        return notes;
    const auto named = VariablesNamed(Enter->EightBitText());
    for (std::size_t row = 0; row < kVariableRows.size(); ++row)
        if (named[row] && fieldReadings_[row])
            notes.push_back({variableFields_[row], fieldReadings_[row]->sentence});
    return notes;
}

// A number typed into Result is none that a pass computed.
void THauptformular::ResultEdited() {
    if (!shownValue_)
        return;
    const QString computed = FromEightBit(shownValue_->text);
    notes_->ShowHandEdited(Result->text() == computed ? QString() : computed);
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

    if (const std::optional<MemoryKey> memoryKey = MemoryKeyOfShortcut(key, modifiers)) {
        MemoryKeyClick(memoryKey->row, memoryKey->operation);
        CheckShownValue();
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
    if (const std::optional<int> item = ItemOfAccessKey(kModeGroup, key)) {
        SelectMode(*item);
        if (*item == kPocketItem)
            Enter->setFocus();
    }
    if (const std::optional<int> item = ItemOfAccessKey(kAngleUnitGroup, key))
        SelectAngleUnit(*item);
    if (key == ResultNotes::kShowAllKey)
        notes_->ShowAll();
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
    Funktionen->SetText(Funktionen->Caption());
    ApplyFocusRule();
}

void THauptformular::FunktionenChange() {
    const QString name = Funktionen->Text();
    if (name == Funktionen->Caption())
        return;
    Enter->ReplaceSelection(name);
}

// The help opens where it leaves Result and its notes in sight.
void THauptformular::HelpClick() {
    const QRect resultAndNotes = notes_->Place().united(Result->geometry());
    services_.showHelp(this, services_.helpFile, kContentsHelpContext,
                       QRect(mapToGlobal(resultAndNotes.topLeft()), resultAndNotes.size()));
}

// --- Variables and memory keys --------------------------------------------

void THauptformular::MemoryKeyClick(std::size_t row, MemoryOperation operation) {
    // The value first: setting the text may run the field's change handler,
    // which reads the value back from the new text.
    Extended& variable = state_.Vars.*kVariableRows[row].variable.value;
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
        fieldReadings_[row].reset();
        ShowNotes(field, {});
        return;
    }
    const std::string text = ToEightBit(field.text());
    state_.Vars.*kVariableRows[row].variable.value = ReadNumber(text);
    fieldReadings_[row] = ReadingOf(text, field.text(), state_.DecimalMark);
    ShowNotes(field, FieldToolTip(fieldReadings_[row]));
    CalcResult();
}

}  // namespace zahlbrett
