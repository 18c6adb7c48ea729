// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace zahlbrett {

// A line of text about the value shown, in at most two lines. Where the text
// is longer, the first quotation in it is shortened in its middle before the
// middle of the text is left out, so that what the note advises stays; a count after
// it always shows. One line stands on a given baseline, as a caption beside
// it. Screen readers read it as a notification, and hear each new text. A
// click asks for all notes.
class NoteLine : public QLabel {
    Q_OBJECT

public:
    explicit NoteLine(QWidget* parent);

    // The whole text, also where the line shows it cut short.
    QString Text() const { return text_ + count_; }
    // `text`, then `count` (such as " (+2 weitere)"); empty: nothing to say.
    void Show(const QString& text, const QString& count = QString());
    // Where a one-line text stands, in the parent's coordinates.
    void SetBaseline(int y);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void Fit();
    void Announce();

    QString text_;
    QString count_;
    int baseline_ = -1;
};

}  // namespace zahlbrett
