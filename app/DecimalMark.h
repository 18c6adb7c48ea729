// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace zahlbrett {

struct ProgramState;

// Where the decimal separator comes from; tests put their own in its place.
using DecimalPointQuery = std::function<QString()>;

// The decimal separator of the user's locale.
QString SystemDecimalPoint();

// The separator as one 8-bit character; "." when it is longer than one
// character or has none in 8 bits.
char DecimalMarkFrom(const QString& decimalPoint);

// Takes the decimal mark anew each time the application is told that the
// locale changed. Results already shown keep the mark they were shown with.
class DecimalMarkWatcher : public QObject {
    Q_OBJECT

public:
    DecimalMarkWatcher(ProgramState& state, DecimalPointQuery query, QObject* parent = nullptr);

    // Sets the mark from the locale now.
    void Refresh();

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    ProgramState& state_;
    DecimalPointQuery query_;
};

}  // namespace zahlbrett
