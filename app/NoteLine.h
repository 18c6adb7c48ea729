// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace zahlbrett {

// A line of text about the value shown, in at most two lines, the second cut
// short with "…" where the text is longer. Screen readers read it as a
// notification, and hear each new text. A click asks for all notes.
class NoteLine : public QLabel {
    Q_OBJECT

public:
    explicit NoteLine(QWidget* parent);

    // The whole text, also where the line shows it cut short.
    QString Text() const { return text_; }
    void Show(const QString& text);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();
    void Announce();

    QString text_;
};

}  // namespace zahlbrett
