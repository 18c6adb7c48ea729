#include "app/TextField.h"

namespace zahlbrett {

TextField::TextField(EventGuard& guard, QWidget* parent) : QLineEdit(parent), notifier_(guard) {
    // QLineEdit signals only a text that differs from the one it had.
    connect(this, &QLineEdit::textChanged, this, [this] { notifier_.Changed(); });
}

void TextField::SetText(const QString& text) {
    notifier_.ProgramChange([&] { setText(text); });
}

}  // namespace zahlbrett
