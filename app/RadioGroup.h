// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

#include "app/ChangeNotifier.h"

class QButtonGroup;
class QRadioButton;

namespace zahlbrett {

// A framed column of option buttons, one of them selected. Its click handler
// runs when the selection moves to another item, by mouse, access key or the
// program; never for the item already selected, nor while it is being built.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QStringList& items, int selected, EventGuard& guard, QWidget* parent);

    void SetClickHandler(std::function<void()> handler) {
        notifier_.SetHandler(std::move(handler));
    }

    // The selected item, -1 for none.
    int ItemIndex() const;

    // Selects from the program; the click handler runs before this returns.
    void SetItemIndex(int index);

    QRadioButton* Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(items_.size()); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeItems();

    ChangeNotifier notifier_;
    QButtonGroup* group_;
    std::vector<QRadioButton*> items_;
};

}  // namespace zahlbrett
