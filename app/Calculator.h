// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

#include "app/EventGuard.h"
#include "engine/IncrementalPass.h"
#include "numeric/Extended.h"

class QLabel;
class QPushButton;

namespace zahlbrett {

class FunctionPicker;
class MultiLineField;
class RadioGroup;
class TextField;
struct ProgramState;

// What the window calls on outside itself; tests put their own in its place.
struct WindowServices {
    // Empty: the modal error box.
    FaultReporter reportFault;
    // Empty: the help viewer.
    std::function<void(QWidget* owner, const QString& helpFile, int context)> showHelp;
    QString helpFile;
};

// The main window: the input field, the result, the mode and the angle unit,
// the variables with their memory keys, the function picker and the help
// button. It gathers what a pass needs, runs the engine and shows the outcome.
class THauptformular : public QWidget {
    Q_OBJECT

public:
    THauptformular(ProgramState& state, WindowServices services);

    // The controls, under their names in the layout.
    RadioGroup* MathSelect;
    RadioGroup* TrigSelect;
    QPushButton* Help;
    MultiLineField* Enter;
    FunctionPicker* Funktionen;
    TextField* A;
    TextField* B;
    TextField* C;
    TextField* D;
    QPushButton* MA;
    QPushButton* MB;
    QPushButton* MC;
    QPushButton* MD;
    QPushButton* MAadd;
    QPushButton* MBadd;
    QPushButton* MCadd;
    QPushButton* MDadd;
    QPushButton* MAsub;
    QPushButton* MBsub;
    QPushButton* MCsub;
    QPushButton* MDsub;
    QPushButton* MAclear;
    QPushButton* MBclear;
    QPushButton* MCclear;
    QPushButton* MDclear;
    TextField* Result;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;

    // The handlers.
    void FormCreate();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void CalcResult();
    void HelpClick();
    void FunktionenChange();
    void AChange();
    void BChange();
    void CChange();
    void DChange();
    void MAClick();
    void MBClick();
    void MCClick();
    void MDClick();
    void MAaddClick();
    void MBaddClick();
    void MCaddClick();
    void MDaddClick();
    void MAsubClick();
    void MBsubClick();
    void MCsubClick();
    void MDsubClick();
    void MAclearClick();
    void MBclearClick();
    void MCclearClick();
    void MDclearClick();

protected:
    bool event(QEvent* event) override;

private:
    void CreateControls();
    void SetTabOrder();
    void ConnectHandlers();
    void FitOuterSize();

    // The memory operations and the change handler of one variable field.
    void Store(Extended& variable, TextField& field);
    void AddTo(Extended& variable, TextField& field);
    void SubtractFrom(Extended& variable, TextField& field);
    void ClearVariable(Extended& variable, TextField& field);
    void VariableChange(Extended& variable, TextField& field);

    void SelectMode(int index);
    void SelectAngleUnit(int index);
    bool HoldsFocus(const QWidget* control) const { return focusWidget() == control; }
    void ApplyFocusRule();

    ProgramState& state_;
    WindowServices services_;
    EventGuard guard_;
    // Walks again only from the last checkpoint before where Enter changed.
    IncrementalPass pass_;
    // The frame is known only once the window is shown and framed.
    bool outerSizeFitted_ = false;
};

}  // namespace zahlbrett
