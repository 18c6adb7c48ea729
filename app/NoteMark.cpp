// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/NoteMark.h"

#include <QPainter>
#include <QPainterPath>

namespace zahlbrett {

namespace {

// Amber for a changed value, as warning signs are; a darker orange for a
// value from before; slate grey for a harmless skip, which asks for no action. The
// shapes differ too, for whoever tells the colours apart poorly.
const QColor kWarningColour(255, 191, 0);
const QColor kFromBeforeColour(230, 110, 0);
const QColor kSkippedColour(70, 90, 120);

}  // namespace

NoteMark::NoteMark(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    hide();
}

void NoteMark::Show(Sign sign) {
    sign_ = sign;
    setVisible(sign != Sign::None);
    update();
}

void NoteMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (sign_ == Sign::Skipped) {
        PaintSkipped(painter);
        return;
    }
    // A square sign as wide as the mark, upright in its middle.
    const qreal side = width() - 1;
    const QRectF sign(0.5, (height() - side) / 2, side, side);
    QPainterPath outline;
    if (sign_ == Sign::FromBefore) {
        outline.addEllipse(sign);
    } else {
        outline.moveTo(sign.center().x(), sign.top());
        outline.lineTo(sign.bottomRight());
        outline.lineTo(sign.bottomLeft());
        outline.closeSubpath();
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(sign_ == Sign::FromBefore ? kFromBeforeColour : kWarningColour);
    painter.drawPath(outline);
    // The "!": a bar and a dot, in the lower part of a triangle.
    const qreal middle = sign.center().x();
    const qreal top = sign.top() + side * (sign_ == Sign::FromBefore ? 0.2 : 0.35);
    painter.setPen(QPen(Qt::black, side / 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(middle, top), QPointF(middle, sign.top() + side * 0.62));
    painter.drawPoint(QPointF(middle, sign.top() + side * 0.8));
}

// A slate "i" in a ring, smaller than the warning: there, but quiet.
void NoteMark::PaintSkipped(QPainter& painter) {
    const qreal side = (width() - 1) * 0.85;
    const QRectF sign((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setPen(QPen(kSkippedColour, side / 9));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(sign);
    const qreal middle = sign.center().x();
    painter.setPen(QPen(kSkippedColour, side / 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoint(QPointF(middle, sign.top() + side * 0.28));
    painter.drawLine(QPointF(middle, sign.top() + side * 0.48),
                     QPointF(middle, sign.top() + side * 0.74));
}

}  // namespace zahlbrett
