// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "app/FunctionPicker.h"
#include "app/MultiLineField.h"
#include "app/RadioGroup.h"
#include "app/TextField.h"

namespace zahlbrett {

namespace {

// Opens the real calculator window for a test and drives it with keys and clicks. The fixture
// builds the window on its own program state and gives it services that only write into the
// fixture's lists, then looks up the controls by object name. The key helpers ask for the focus
// widget anew at each event, so what a test types takes the way the window itself gives it. Tests
// read the outcome from the controls, the state and the recorded lists.
template <class Control>
Control* Find(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!control)
        qFatal("The window has no %s named %s", Control::staticMetaObject.className(), name);
    return control;
}

}  // namespace

WindowControls::WindowControls(const QWidget& window)
    : window(window), MathSelect(Find<RadioGroup>(window, "MathSelect")),
      TrigSelect(Find<RadioGroup>(window, "TrigSelect")), Help(Find<QPushButton>(window, "Help")),
      Enter(Find<MultiLineField>(window, "Enter")),
      Funktionen(Find<FunctionPicker>(window, "Funktionen")), A(Find<TextField>(window, "A")),
      B(Find<TextField>(window, "B")), C(Find<TextField>(window, "C")),
      D(Find<TextField>(window, "D")), Result(Find<TextField>(window, "Result")) {}

QPushButton* WindowControls::Key(const char* name) const { return Find<QPushButton>(window, name); }

WindowFixture::WindowFixture() {
    // The lambda reads decimalPoint at each call, so a test that changes the member changes what
    // the watcher is told next.
    decimalMark_ = std::make_unique<DecimalMarkWatcher>(state, [this] { return decimalPoint; });
    decimalMark_->Refresh();
    qApp->installEventFilter(decimalMark_.get());

    WindowServices services;
    services.reportFault = [this](const QString& text) { reports.append(text); };
    services.showHelp = [this](QWidget* owner, const QString& file, int context,
                               const QRect& keepClear) {
        helpRequests.push_back({owner, file, context, keepClear});
    };
    services.helpFile = QStringLiteral("/usr/share/zahlbrett/help/Zahlbrett.hlp");
    window_ = std::make_unique<THauptformular>(state, std::move(services));
    // The controls can be looked up only once the window exists, and the struct holds a reference
    // to it, hence the optional filled here.
    controls_.emplace(*window_);
    window_->show();
    window_->activateWindow();
    // Focus, keys and tooltips follow the active window: a test on an
    // inactive one would fail somewhere else, by chance.
    if (!QTest::qWaitForWindowActive(window_.get()))
        QTest::qFail("The window did not become active", __FILE__, __LINE__);
}

// Members go in reverse order of declaration: the controls and the window first, then the watcher,
// and last the state and lists that both of them refer to.
WindowFixture::~WindowFixture() = default;

bool WindowFixture::IsActive() const { return window_->isActiveWindow(); }

void PickFromOpenList(QAbstractItemView* list, const QModelIndex& item) {
    list->scrollTo(item);
    const auto clickTaken = [&] {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
        return !list->isVisible();
    };
    // Each try clicks again. A failure here returns from this function only; the calling test goes
    // on with its next line.
    QTRY_VERIFY(clickTaken());
}

namespace {

QString KeyText(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Ctrl makes a control character, which types nothing.
    if (modifiers & Qt::ControlModifier)
        return {};
    // Letters come back in lower case, so Shift has to raise them below; a digit stays a digit.
    const char ascii = QTest::keyToAscii(key);
    if (!ascii)
        return {};
    const QString text(QChar::fromLatin1(ascii));
    return modifiers & Qt::ShiftModifier ? text.toUpper() : text;
}

}  // namespace

void KeyDown(WindowFixture& fixture, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::sendKeyEvent(QTest::Press, fixture.Focused(), key, KeyText(key, modifiers), modifiers);
}

void KeyUp(WindowFixture& fixture, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::sendKeyEvent(QTest::Release, fixture.Focused(), key, KeyText(key, modifiers), modifiers);
}

void Press(WindowFixture& fixture, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    KeyDown(fixture, key, modifiers);
    KeyUp(fixture, key, modifiers);
}

void Type(WindowFixture& fixture, const QString& text) {
    // One call of keyClicks sends its whole text to one widget. Going character by character lets
    // the rest of the text follow a focus that moves on the way.
    for (const QChar ch : text)
        QTest::keyClicks(fixture.Focused(), QString(ch));
}

void MarkResult(WindowFixture& fixture) { fixture.controls().Result->setText(kNoPass); }

}  // namespace zahlbrett
