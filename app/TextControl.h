// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <functional>
#include <type_traits>
#include <utility>

#include "app/ChangeNotifier.h"
#include "app/DeadKeys.h"
#include "app/RedoKey.h"
#include "app/TypedKeys.h"
#include "app/WholeNumber.h"

class QFocusEvent;
class QMouseEvent;
class QWidget;

namespace zahlbrett {

// What the window's text controls share over their Qt base: a change handler,
// run through a ChangeNotifier that the control tells of each real change,
// and key presses typed as on the desktop the calculator is made for, with a
// waiting dead key forgotten when the control loses the focus.
template <class Base>
class TextControl : public Base {
public:
    TextControl(EventGuard& guard, QWidget* parent) : Base(parent), notifier_(guard) {}

    void SetChangeHandler(std::function<void()> handler) {
        notifier_.SetHandler(std::move(handler));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const auto handle = [this](QKeyEvent* key) { Base::keyPressEvent(key); };
        if (!HandleCtrlYAsRedo(event, QKeySequence::keyBindings(QKeySequence::Redo), handle))
            HandleTypedKey(event, deadKeys_, handle);
    }

    // A double-click selects a whole number, as a word is selected elsewhere.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        Base::mouseDoubleClickEvent(event);
        if constexpr (std::is_base_of_v<QLineEdit, Base> || std::is_base_of_v<QPlainTextEdit, Base>)
            if (event->button() == Qt::LeftButton)
                SelectWholeNumber(*this);
    }

    void focusOutEvent(QFocusEvent* event) override {
        deadKeys_.Reset();
        Base::focusOutEvent(event);
    }

    ChangeNotifier& Notifier() { return notifier_; }

private:
    ChangeNotifier notifier_;
    DeadKeys deadKeys_;
};

}  // namespace zahlbrett
