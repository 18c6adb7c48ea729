// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

class QPainter;

namespace zahlbrett {

// The mark beside Result: a sign, drawn at any scale, that says a note
// changed the value (a warning triangle), that notes only skipped something
// harmless (a smaller, grey "i" in a ring), or that the value is from before (a
// circle). A click asks for all notes; it takes no focus, so the keys and the
// tab order stay as they are.
class NoteMark : public QAbstractButton {
    Q_OBJECT

public:
    enum class Sign { None, Warning, Skipped, FromBefore };

    explicit NoteMark(QWidget* parent);

    Sign Shown() const { return sign_; }
    void Show(Sign sign);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintSkipped(QPainter& painter);

    Sign sign_ = Sign::None;
};

}  // namespace zahlbrett
