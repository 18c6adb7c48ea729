// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DecimalMark.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "app/ProgramState.h"

namespace zahlbrett {

QString SystemDecimalPoint() { return QLocale::system().decimalPoint(); }

char DecimalMarkFrom(const QString& decimalPoint) {
    if (decimalPoint.size() != 1 || decimalPoint.front().unicode() > 0xFF)
        return '.';
    return static_cast<char>(decimalPoint.front().unicode());
}

DecimalMarkWatcher::DecimalMarkWatcher(ProgramState& state, DecimalPointQuery query,
                                       QObject* parent)
    : QObject(parent), state_(state), query_(std::move(query)) {}

void DecimalMarkWatcher::Refresh() { state_.DecimalMark = DecimalMarkFrom(query_()); }

bool DecimalMarkWatcher::eventFilter(QObject* receiver, QEvent* event) {
    // Every widget hears of the change as well; the application's notice is
    // the one that counts.
    if (event->type() == QEvent::LocaleChange && receiver == QCoreApplication::instance())
        Refresh();
    return false;
}

}  // namespace zahlbrett
