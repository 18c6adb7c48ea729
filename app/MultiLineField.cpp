// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MultiLineField.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

#include "app/EightBitText.h"
#include "app/RedoKey.h"
#include "app/TypedKeys.h"
#include "app/TypingPause.h"

namespace zahlbrett {

MultiLineField::MultiLineField(EventGuard& guard, QWidget* parent) : TextControl(guard, parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(document(), &QTextDocument::contentsChange, this,
            &MultiLineField::FollowContentsChange);
}

// Both program changes are edits of their own, each one undo step: clear()
// would forget the undo history, and a plain insertion would merge with the
// typing before it.

void MultiLineField::Clear() {
    Notifier().ProgramChange([this] {
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        cursor.endEditBlock();
    });
}

void MultiLineField::ReplaceSelection(const QString& text) {
    Notifier().ProgramChange([&] {
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        cursor.insertText(text);
        cursor.endEditBlock();
        setTextCursor(cursor);
    });
}

// Qt merges all typing into one undo step, and into an insertion just before
// it, even one made in an edit block; typed in a block of its own, the typing
// is a step of its own. A key that changes nothing, such as Shift, leaves it
// to the next.
void MultiLineField::keyPressEvent(QKeyEvent* event) {
    if (lastTyped_.isValid() && lastTyped_.elapsed() >= kTypingPause.count())
        separateNextTyping_ = true;
    // Undo and redo change the text, but are no typing.
    const bool undoOrRedo =
        event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) || IsCtrlY(*event);
    const int undoSteps = document()->availableUndoSteps();
    typing_ = !undoOrRedo;
    if (separateNextTyping_) {
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        TypeKey(event);
        cursor.endEditBlock();
    } else {
        TypeKey(event);
    }
    typing_ = false;
    if (undoOrRedo) {
        separateNextTyping_ = true;
    } else if (document()->availableUndoSteps() != undoSteps || !separateNextTyping_) {
        separateNextTyping_ = false;
    }
}

void MultiLineField::TypeKey(QKeyEvent* event) {
    // Shift+Return would insert a line separator inside the paragraph; a line
    // break is a line break, so it starts a new paragraph like Return does.
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && event->modifiers().testFlag(Qt::ShiftModifier))
        HandleKeyAs(event, event->modifiers() & ~Qt::ShiftModifier, event->text(),
                    [this](QKeyEvent* key) { QPlainTextEdit::keyPressEvent(key); });
    else
        TextControl::keyPressEvent(event);
}

std::size_t MultiLineField::EightBitIndex(int position) const {
    const int lineBreaksBefore = document()->findBlock(position).blockNumber();
    return static_cast<std::size_t>(position) + static_cast<std::size_t>(lineBreaksBefore);
}

std::string MultiLineField::DocumentText(int from, int to) const {
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return ToEightBit(cursor.selectedText());
}

bool MultiLineField::EightBitLengthMatches() const {
    // Every character once, and each of the blockCount - 1 line breaks once more.
    const int characters = document()->characterCount() - 1;
    const int lineBreaks = document()->blockCount() - 1;
    return eightBit_.size() == static_cast<std::size_t>(characters + lineBreaks);
}

void MultiLineField::FollowContentsChange(int position, int removed, int added) {
    // The document counts its closing paragraph mark, which is no part of the
    // text, in some of its reports; the ranges are clipped to the text.
    const int textEnd = document()->characterCount() - 1;
    position = std::clamp(position, 0, textEnd);
    const int addedEnd = std::min(position + std::max(added, 0), textEnd);

    const std::size_t start = std::min(EightBitIndex(position), eightBit_.size());
    std::size_t removedEnd = start;
    for (int i = 0; i < removed && removedEnd < eightBit_.size(); ++i)
        removedEnd += eightBit_[removedEnd] == '\r' ? 2 : 1;
    removedEnd = std::min(removedEnd, eightBit_.size());

    const std::string inserted = DocumentText(position, addedEnd);
    if (eightBit_.compare(start, removedEnd - start, inserted) == 0 && EightBitLengthMatches())
        return;
    eightBit_.replace(start, removedEnd - start, inserted);
    if (typing_)
        lastTyped_.start();
    else
        separateNextTyping_ = true;
    change_.firstChange = std::min(change_.firstChange, start);
    change_.unchangedTail =
        std::min(change_.unchangedTail, eightBit_.size() - start - inserted.size());
    // Clearing the document reports nothing removed; the length shows such a
    // report up, and the text is then taken anew.
    if (!EightBitLengthMatches()) {
        eightBit_ = DocumentText(0, textEnd);
        change_ = {};
    }
    Notifier().Changed();
}

}  // namespace zahlbrett
