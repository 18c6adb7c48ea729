// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A typed character in `Enter` until `Result` shows the new value, with large
// expressions in the field; next to it the same keystroke in a bare
// QPlainTextEdit holding the same text, which is what Qt alone costs.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/Calculator.h"
#include "app/MultiLineField.h"
#include "app/ProgramState.h"
#include "app/TextField.h"
#include "bench/gui/Median.h"
#include "bench/gui/StartupChild.h"

namespace zahlbrett::bench {
namespace {

enum class Shape { Lines, OneLine };

// An expression of about `bytes` characters that uses numbers, all operators,
// parentheses and functions; in lines of about 60 characters or in one line.
QString Expression(std::size_t bytes, Shape shape) {
    static const QString kPieces[] = {
        QStringLiteral("12,5+3*4"),  QStringLiteral("-sin(30)/2"), QStringLiteral("+(7-2)^2"),
        QStringLiteral("*max(2;3)"), QStringLiteral("-4!+a"),      QStringLiteral("/ln(10)"),
    };
    QString text;
    text.reserve(static_cast<qsizetype>(bytes) + 64);
    std::size_t lineLength = 0;
    for (std::size_t i = 0; static_cast<std::size_t>(text.size()) < bytes; ++i) {
        const QString& piece = kPieces[i % std::size(kPieces)];
        text += piece;
        lineLength += piece.size();
        if (shape == Shape::Lines && lineLength >= 60) {
            text += u'\n';
            lineLength = 0;
        }
    }
    return text;
}

double SecondsFor(const auto& action) {
    const long long start = MonotonicNanoseconds();
    action();
    return (MonotonicNanoseconds() - start) * 1e-9;
}

// Types "1" and then Backspace at the end of the text, alternately, so that
// the size stays the same; each key is one sample.
class Typist {
public:
    explicit Typist(QPlainTextEdit* field) : field_(field) { field_->moveCursor(QTextCursor::End); }

    double NextKeystroke() {
        const Qt::Key key = typed_ ? Qt::Key_Backspace : Qt::Key_1;
        typed_ = !typed_;
        return SecondsFor([&] { QTest::keyClick(field_, key); });
    }

private:
    QPlainTextEdit* field_;
    bool typed_ = false;
};

void ShowAndSettle(QWidget& widget) {
    widget.show();
    (void)QTest::qWaitForWindowExposed(&widget);
    QCoreApplication::processEvents();
}

void KeystrokeToResult(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const QString text = Expression(bytes, static_cast<Shape>(state.range(1)));

    ProgramState program;
    THauptformular window(program, WindowServices{[](const QString&) {}, {}, {}});
    window.Enter->setPlainText(text);
    ShowAndSettle(window);
    QPlainTextEdit floor;
    floor.resize(273, 185);
    floor.setPlainText(text);
    ShowAndSettle(floor);

    Typist windowTypist(window.Enter);
    Typist floorTypist(&floor);
    window.Result->clear();
    windowTypist.NextKeystroke();
    if (window.Result->text().isEmpty()) {
        state.SkipWithError("a keystroke did not update Result");
        return;
    }

    std::vector<double> windowSamples;
    std::vector<double> floorSamples;
    std::vector<double> paintSamples;
    for (auto _ : state) {
        windowSamples.push_back(windowTypist.NextKeystroke());
        state.SetIterationTime(windowSamples.back());
        paintSamples.push_back(SecondsFor([] { QCoreApplication::processEvents(); }));
        floorSamples.push_back(floorTypist.NextKeystroke());
        QCoreApplication::processEvents();
    }
    state.counters["bytes"] = static_cast<double>(window.Enter->EightBitText().size());
    state.counters["window_ms"] = Median(windowSamples) * 1e3;
    state.counters["repaint_ms"] = Median(paintSamples) * 1e3;
    state.counters["qt_floor_ms"] = Median(floorSamples) * 1e3;
}
BENCHMARK(KeystrokeToResult)
    ->ArgNames({"bytes", "one_line"})
    ->ArgsProduct({{1 << 10, 100 << 10, 1 << 20}, {0, 1}})
    ->UseManualTime()
    ->Iterations(41)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zahlbrett::bench
