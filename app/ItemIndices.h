// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

#include <array>
#include <cstddef>
#include <optional>

#include "engine/Evaluation.h"

namespace zahlbrett {

// The window's two radio groups: one table each is the only place that says
// what the groups are, what their items select and which letter reaches an
// item; the layout, the handlers and the shortcuts read them.

// One item. An "&" in its caption marks its access letter, which with Alt
// is the item's shortcut as well.
template <class Value>
struct RadioItem {
    const char* caption;
    Value value;
};

template <class Value, std::size_t Count>
struct RadioGroupTable {
    const char* name;
    const char* accessibleName;
    const char* description;
    int left;
    int top;
    int width;
    int height;
    std::array<RadioItem<Value>, Count> items;
    int firstItem;  // selected when the window opens
};

inline constexpr RadioGroupTable<Mode, 2> kModeGroup = {
    "MathSelect",
    "Rechenart",
    "Taschenrechner: streng von links nach rechts; mathematisch: mit Vorrang, Klammern und "
    "Funktionen",
    16,
    0,
    169,
    65,
    {{{"&Taschenrechner", Mode::Pocket}, {"&Mathematisch", Mode::Math}}},
    1};

inline constexpr RadioGroupTable<AngleUnit, 3> kAngleUnitGroup = {
    "TrigSelect",
    "Winkeleinheit",
    "Winkel in Altgrad, im Bogenmaß oder in Neugrad",
    200,
    0,
    73,
    89,
    {{{"D&eg", AngleUnit::Degrees}, {"&Rad", AngleUnit::Radians}, {"&Grad", AngleUnit::Gradians}}},
    0};

// The index of the item that selects `value`, -1 for none.
template <class Value, std::size_t Count>
constexpr int ItemSelecting(const RadioGroupTable<Value, Count>& group, Value value) {
    for (std::size_t i = 0; i < Count; ++i)
        if (group.items[i].value == value)
            return static_cast<int>(i);
    return -1;
}

inline constexpr int kPocketItem = ItemSelecting(kModeGroup, Mode::Pocket);
inline constexpr int kMathItem = ItemSelecting(kModeGroup, Mode::Math);

// The Qt key of a caption's access letter, upper case as Qt names letter
// keys (Qt::Key_A is 'A'); 0 for a caption without one.
constexpr int AccessKey(const char* caption) {
    for (; *caption; ++caption)
        if (caption[0] == '&' && caption[1])
            return caption[1] >= 'a' && caption[1] <= 'z' ? caption[1] - 'a' + 'A' : caption[1];
    return 0;
}

// The item whose access letter `key` is, if any.
template <class Value, std::size_t Count>
std::optional<int> ItemOfAccessKey(const RadioGroupTable<Value, Count>& group, int key) {
    for (std::size_t i = 0; i < Count; ++i)
        if (AccessKey(group.items[i].caption) == key)
            return static_cast<int>(i);
    return std::nullopt;
}

// What the item at `index` selects; `otherwise` for none (-1) or no such item.
template <class Value, std::size_t Count>
constexpr Value ValueOfItem(const RadioGroupTable<Value, Count>& group, int index,
                            Value otherwise) {
    return index >= 0 && index < static_cast<int>(Count)
               ? group.items[static_cast<std::size_t>(index)].value
               : otherwise;
}

// Any item but the pocket calculator's, or none, selects the mathematical mode.
inline Mode ModeFromIndex(int index) { return ValueOfItem(kModeGroup, index, Mode::Math); }

// Any item but degrees and radians, or none, selects gradians.
inline AngleUnit AngleUnitFromIndex(int index) {
    return ValueOfItem(kAngleUnitGroup, index, AngleUnit::Gradians);
}

}  // namespace zahlbrett
