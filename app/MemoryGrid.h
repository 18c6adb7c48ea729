// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

#include <array>
#include <optional>

#include "engine/Evaluation.h"

namespace zahlbrett {

// The variables a to d and their memory keys form a grid in the window: a
// row per variable, level with its field, and a column per memory operation.
// Both tables below are the only place that says what the rows and the
// columns are; the window's layout, its handlers and its shortcuts read them.

// One variable and its row, in the variables' order.
struct VariableRow {
    VariableEntry variable;
    int top;
    const char* labelName;
    int labelWidth;

    // The variable's name in upper case: it names the row's field, and with
    // the Qt key of the same letter (Qt::Key_A is 'A') the row's shortcuts.
    constexpr char Letter() const { return static_cast<char>(variable.name[0] - 'a' + 'A'); }
};

inline constexpr std::array<VariableRow, 4> kVariableRows = {{
    {kVariables[0], 120, "Label2", 11},
    {kVariables[1], 152, "Label3", 11},
    {kVariables[2], 184, "Label4", 12},
    {kVariables[3], 216, "Label5", 12},
}};
static_assert(kVariableRows.size() == kVariables.size());

enum class MemoryOperation { Store, Add, Subtract, Clear };

// One operation and its column of keys. Its shortcut is a row's letter with
// exactly these modifiers: Alt or Ctrl, with or without Shift. The label
// above the column names them; a button's description names the whole key.
struct MemoryColumn {
    MemoryOperation operation;
    Qt::KeyboardModifiers shortcut;
    const char* caption;
    const char* nameSuffix;   // of the buttons' names: "M", the row's letter, this
    const char* name;         // %1: the variable
    const char* description;  // %1: the variable, %2: the shortcut
    int left;
    int width;
    const char* labelName;
    int labelWidth;
    bool labelIndented;            // by a space, where the label has room for one
    const char* labelDescription;  // %1, %2: the shortcuts of the first and the last row
};

inline constexpr std::array<MemoryColumn, 4> kMemoryColumns = {{
    {MemoryOperation::Store, Qt::AltModifier, "M", "", "In %1 speichern",
     "Speichert das letzte Ergebnis in %1 (%2)", 184, 33, "Label6", 23, true,
     "Speichert das letzte Ergebnis in der Variablen der Zeile: %1 bis %2"},
    {MemoryOperation::Add, Qt::ControlModifier, "M+", "add", "Zu %1 addieren",
     "Addiert das letzte Ergebnis zu %1 (%2)", 216, 41, "Label7", 35, true,
     "Addiert das letzte Ergebnis zur Variablen der Zeile: %1 bis %2"},
    {MemoryOperation::Subtract, Qt::ShiftModifier | Qt::AltModifier, "M-", "sub", "Von %1 abziehen",
     "Zieht das letzte Ergebnis von %1 ab (%2)", 256, 41, "Label8", 30, true,
     "Zieht das letzte Ergebnis von der Variablen der Zeile ab: %1 bis %2"},
    {MemoryOperation::Clear, Qt::ShiftModifier | Qt::ControlModifier, "MC", "clear", "%1 löschen",
     "Setzt %1 auf null (%2)", 296, 41, "Label9", 37, false,
     "Setzt die Variable der Zeile auf null: %1 bis %2"},
}};

struct MemoryKey {
    std::size_t row;
    MemoryOperation operation;
};

// The memory key whose shortcut `key` is with exactly `modifiers`, if any.
inline std::optional<MemoryKey> MemoryKeyOfShortcut(int key, Qt::KeyboardModifiers modifiers) {
    for (std::size_t row = 0; row < kVariableRows.size(); ++row)
        for (const MemoryColumn& column : kMemoryColumns)
            if (key == Qt::Key_A + (kVariableRows[row].Letter() - 'A') &&
                modifiers == column.shortcut)
                return MemoryKey{row, column.operation};
    return std::nullopt;
}

}  // namespace zahlbrett
