// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace zahlbrett {

namespace {
// The frame's inner margins; the items share the height between them evenly.
constexpr int kInsetLeft = 8;
constexpr int kInsetTop = 6;
constexpr int kInsetBottom = 4;
}  // namespace

// Each button's id in the group is its position in `items_`, which lets ItemIndex() return the
// checked id unchanged.
RadioGroup::RadioGroup(const QStringList& items, int selected, EventGuard& guard, QWidget* parent)
    : QGroupBox(parent), notifier_(guard), group_(new QButtonGroup(this)) {
    for (const QString& caption : items) {
        auto* item = new QRadioButton(caption, this);
        group_->addButton(item, static_cast<int>(items_.size()));
        items_.push_back(item);
    }
    // An index out of range, such as -1, starts the group with nothing selected.
    if (selected >= 0 && selected < Count())
        Item(selected)->setChecked(true);
    // Connected after the initial selection, so building the group notifies nothing.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // Moving the selection toggles two buttons, the old one off and the new one on; counting
        // only the latter gives one notification per move.
        if (checked)
            notifier_.Changed();
    });
}

int RadioGroup::ItemIndex() const { return group_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
    if (index < 0 || index >= Count())
        return;
    // Checking the item that is already checked toggles nothing, so idToggled stays silent.
    notifier_.ProgramChange([&] { Item(index)->setChecked(true); });
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

void RadioGroup::ArrangeItems() {
    // An empty group would divide by zero below.
    if (items_.empty())
        return;
    const int count = Count();
    const int room = height() - kInsetTop - kInsetBottom;
    const int itemHeight = room / count;
    // Half the rounding remainder goes above the first item: at height 100 with 4 items, room is
    // 90, each gets 22, and top is 6 + 1 = 7.
    const int top = kInsetTop + (room % count) / 2;
    for (int i = 0; i < count; ++i)
        Item(i)->setGeometry(kInsetLeft, top + i * itemHeight, width() - 2 * kInsetLeft,
                             itemHeight);
}

}  // namespace zahlbrett
