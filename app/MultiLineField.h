// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <string>
#include <utility>

#include "app/TextControl.h"
#include "engine/TextChange.h"

namespace zahlbrett {

// A multi-line text field that keeps its text as the engine reads it: 8-bit,
// lines joined with CR LF. The 8-bit copy follows each edit of the document
// piece by piece, so a keystroke costs the edit, not a copy of the whole text.
// The change handler runs once for each real change of the text, typed or
// made by the program; a change of formatting alone runs nothing.
class MultiLineField : public TextControl<QPlainTextEdit> {
    Q_OBJECT

public:
    MultiLineField(EventGuard& guard, QWidget* parent);

    const std::string& EightBitText() const { return eightBit_; }

    // Where EightBitText() agrees with the text at the last call: no byte
    // before the first change and none of the unchanged tail has changed
    // since (at the first call: nothing agrees; with no change since, the
    // first change lies beyond the end).
    TextChange TakeChange() {
        return std::exchange(change_, TextChange{kUnchanged, eightBit_.size()});
    }

    // Program changes; the change handler runs before they return.
    void Clear();
    void ReplaceSelection(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TypeKey(QKeyEvent* event);
    void FollowContentsChange(int position, int removed, int added);
    // Document position to index into the 8-bit copy: each line break before
    // the position takes two bytes there and one character in the document.
    std::size_t EightBitIndex(int position) const;
    std::string DocumentText(int from, int to) const;
    bool EightBitLengthMatches() const;

    static constexpr std::size_t kUnchanged = std::string::npos;

    std::string eightBit_;
    TextChange change_;
    // The next key typed starts an undo step of its own: it follows a pause,
    // or a change that was no typing (the program's, an undo, a redo).
    bool separateNextTyping_ = false;
    bool typing_ = false;
    QElapsedTimer lastTyped_;
};

}  // namespace zahlbrett
