// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LiveToolTip.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace zahlbrett {

namespace {

// Qt tells no tooltip's owner, and several controls may show the same text:
// the owner is the last control asked for its tooltip, as resting the mouse
// on it does.
class ToolTipOwner : public QObject {
public:
    using QObject::QObject;

    void Watch(QWidget& control) { control.installEventFilter(this); }
    bool Owns(const QWidget& control) const { return owner_ == &control && QToolTip::isVisible(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip)
            owner_ = qobject_cast<QWidget*>(watched);
        return false;
    }

private:
    QPointer<QWidget> owner_;
};

ToolTipOwner& Owner() {
    static auto* owner = new ToolTipOwner(qApp);
    return *owner;
}

}  // namespace

void SetLiveToolTip(QWidget& control, const QString& text) {
    const QString former = control.toolTip();
    control.setToolTip(text);
    ToolTipOwner& owner = Owner();
    owner.Watch(control);
    if (former == text || !owner.Owns(control))
        return;
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), text, &control);
}

}  // namespace zahlbrett
