// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/EventGuard.h"
#include "app/MemoryGrid.h"
#include "app/NoteDisplay.h"
#include "engine/IncrementalPass.h"

class QPushButton;

namespace zahlbrett {

class FunctionPicker;
class MultiLineField;
class RadioGroup;
class ResultNotes;
struct FieldNote;
class TextField;
struct ProgramState;

// What the window calls on outside itself; tests put their own in its place.
struct WindowServices {
    // Empty: the modal error box.
    FaultReporter reportFault;
    // Empty: the help viewer. `keepClear`: what the help window may not cover
    // when it opens, in global coordinates.
    std::function<void(QWidget* owner, const QString& helpFile, int context,
                       const QRect& keepClear)>
        showHelp;
    QString helpFile;
};

// The main window: the input field, the result, the mode and the angle unit,
// the variables with their memory keys, the function picker and the help
// button. It gathers what a pass needs, runs the engine and shows the outcome.
class THauptformular : public QWidget {
    Q_OBJECT

public:
    THauptformular(ProgramState& state, WindowServices services);

    // Whether work for the next edit waits for a moment when no event does.
    bool RecordsChains() const { return chainRecorder_.isActive(); }

protected:
    bool event(QEvent* event) override;

private:
    // The handlers.
    void FormCreate();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void CalcResult();
    PassInputs CurrentInputs() const;
    PassOutcome EvaluateEnter(const PassInputs& inputs);
    void CheckShownValue();
    std::vector<FieldNote> FieldNotes() const;
    void ResultEdited();
    void RecordChains();
    void HelpClick();
    void FunktionenChange();
    // The change handler of a variable's field.
    void VariableChange(std::size_t row);
    // A memory key's click handler, which its shortcut runs as well.
    void MemoryKeyClick(std::size_t row, MemoryOperation operation);

    void CreateControls();
    void CreateVariableRow(std::size_t row);
    void SetTabOrder();
    void ConnectHandlers();
    void FitOuterSize();

    void SelectMode(int index);
    void SelectAngleUnit(int index);
    bool HoldsFocus(const QWidget* control) const { return focusWidget() == control; }
    void ApplyFocusRule();

    // The controls that the handlers use. Each control carries its name in
    // the layout as its object name, by which tests find it.
    RadioGroup* MathSelect;
    RadioGroup* TrigSelect;
    QPushButton* Help;
    MultiLineField* Enter;
    FunctionPicker* Funktionen;
    TextField* Result;
    ResultNotes* notes_;
    // The fields A to D and the memory keys, by row and column of the grid.
    std::array<TextField*, kVariableRows.size()> variableFields_;
    std::array<std::array<QPushButton*, kMemoryColumns.size()>, kVariableRows.size()> memoryKeys_;

    ProgramState& state_;
    WindowServices services_;
    EventGuard guard_;
    // Walks again only from the last checkpoint before where Enter changed.
    IncrementalPass pass_;
    // What the last pass wrote into Result, with the variables it read and
    // the decimal mark it wrote with.
    struct ShownValue {
        std::string text;
        Variables variables;
        char decimalMark;
    };
    std::optional<ShownValue> shownValue_;
    // How each variable's field was read, where otherwise than written.
    std::array<std::optional<FieldReading>, kVariableRows.size()> fieldReadings_;
    // Records what the pass leaves for later, between events.
    QTimer chainRecorder_;
    // The frame is known only once the window is shown and framed.
    bool outerSizeFitted_ = false;
};

}  // namespace zahlbrett
