// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A typed character in `Enter` until `Result` shows the new value, with large
// expressions in the field; next to it the same keystroke in a bare
// QPlainTextEdit holding the same text, which is what Qt alone costs, and a
// full evaluation pass over the text, which is what each keystroke cost
// before the pass resumed from checkpoints.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "app/Calculator.h"
#include "app/MultiLineField.h"
#include "app/ProgramState.h"
#include "bench/gui/Median.h"
#include "engine/Evaluation.h"
#include "engine/IncrementalPass.h"
#include "testsupport/ColumnOfFigures.h"
#include "testsupport/Measure.h"

namespace zahlbrett::bench {
namespace {

enum class Shape { Lines, OneLine };

// An expression of about `bytes` characters that uses numbers, all operators,
// parentheses and functions; in lines of about 60 characters or in one line.
QString GeneratedLines(std::size_t bytes, Shape shape) {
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

// The texts: the generated lines; a column of figures; the same with
// "sin(30)*2+" first; and with a "%" at its end too.
QString Expression(std::size_t bytes, Shape shape, int kind) {
    if (kind == 0)
        return GeneratedLines(bytes, shape);
    return QString::fromLatin1(ColumnOfFigures(bytes, static_cast<ColumnShape>(kind - 1)));
}

// Where the keys go: at the end, at the start or in the middle of the text;
// or no edit but a change of the angle unit, which makes the window's pass
// walk the whole text again; or inside the first "(...)". The same meaning
// as in engine_bench's BM_IncrementalPass.
enum class Place { End, Start, Middle, AngleUnit, FirstGroup };

// Types "1" and then Backspace at one place of the text, alternately, so
// that the size stays the same, or Alt+R and Alt+E (radians, degrees); each
// key is one sample.
class Typist {
public:
    Typist(QPlainTextEdit* field, Place place) : field_(field), place_(place) {
        QTextCursor cursor = field_->textCursor();
        switch (place) {
        case Place::End:
        case Place::AngleUnit: cursor.movePosition(QTextCursor::End); break;
        case Place::Start: cursor.movePosition(QTextCursor::Start); break;
        case Place::Middle: cursor.setPosition(field_->document()->characterCount() / 2); break;
        case Place::FirstGroup:
            cursor.setPosition(static_cast<int>(field_->toPlainText().indexOf(u'(')) + 2);
            break;
        }
        field_->setTextCursor(cursor);
    }

    double NextKeystroke() {
        typed_ = !typed_;
        if (place_ == Place::AngleUnit) {
            const Qt::Key key = typed_ ? Qt::Key_R : Qt::Key_E;
            return SecondsFor([&] { QTest::keyClick(field_, key, Qt::AltModifier); });
        }
        const Qt::Key key = typed_ ? Qt::Key_1 : Qt::Key_Backspace;
        return SecondsFor([&] { QTest::keyClick(field_, key); });
    }

private:
    QPlainTextEdit* field_;
    Place place_;
    bool typed_ = false;
};

void ShowAndSettle(QWidget& widget) {
    widget.show();
    (void)QTest::qWaitForWindowExposed(&widget);
    QCoreApplication::processEvents();
}

void KeystrokeToResult(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const QString text =
        Expression(bytes, static_cast<Shape>(state.range(1)), static_cast<int>(state.range(3)));
    const auto place = static_cast<Place>(state.range(2));
    const Mode mode = state.range(4) == 0 ? Mode::Pocket : Mode::Math;

    ProgramState program;
    THauptformular window(program, WindowServices{[](const QString&) {}, {}, {}});
    auto* enter = window.findChild<MultiLineField*>(QStringLiteral("Enter"));
    auto* result = window.findChild<QLineEdit*>(QStringLiteral("Result"));
    enter->setPlainText(text);
    ShowAndSettle(window);
    if (mode == Mode::Pocket)
        QTest::keyClick(enter, Qt::Key_T, Qt::AltModifier);
    // A user reads a pasted text before typing; the window records what the
    // next edit needs meanwhile.
    if (!QTest::qWaitFor([&] { return !window.RecordsChains(); }, 60000)) {
        state.SkipWithError("the window kept recording chains");
        return;
    }
    QPlainTextEdit floor;
    floor.resize(273, 185);
    floor.setPlainText(text);
    ShowAndSettle(floor);

    Typist windowTypist(enter, place);
    Typist floorTypist(&floor, place);
    result->clear();
    windowTypist.NextKeystroke();
    if (result->text().isEmpty()) {
        state.SkipWithError("a keystroke did not update Result");
        return;
    }

    std::vector<double> windowSamples;
    std::vector<double> floorSamples;
    std::vector<double> paintSamples;
    std::vector<double> fullPassSamples;
    for (auto _ : state) {
        windowSamples.push_back(windowTypist.NextKeystroke());
        state.SetIterationTime(windowSamples.back());
        paintSamples.push_back(SecondsFor([] { QCoreApplication::processEvents(); }));
        fullPassSamples.push_back(SecondsFor([&] {
            PassOutcome outcome = EvaluatePass(enter->EightBitText(), mode, {});
            benchmark::DoNotOptimize(outcome);
        }));
        floorSamples.push_back(floorTypist.NextKeystroke());
        QCoreApplication::processEvents();
    }
    const std::string& eightBit = enter->EightBitText();
    const double windowMedian = Median(windowSamples);
    const double floorMedian = Median(floorSamples);
    const double fullPassMedian = Median(fullPassSamples);
    state.counters["bytes"] = static_cast<double>(eightBit.size());
    state.counters["window_ms"] = windowMedian * 1e3;
    state.counters["repaint_ms"] = Median(paintSamples) * 1e3;
    state.counters["qt_floor_ms"] = floorMedian * 1e3;
    state.counters["full_pass_ms"] = fullPassMedian * 1e3;
    // Against what the keystroke cost with a full pass: Qt and the pass.
    state.counters["ratio_to_full"] = windowMedian / (floorMedian + fullPassMedian);
    // The window keeps checkpoints and chains as this pass does, with the
    // same spacing.
    IncrementalPass checkpoints;
    (void)checkpoints.Evaluate(eightBit, {}, mode, {});
    while (checkpoints.RecordChain(eightBit)) {
    }
    state.counters["checkpoints_percent"] = 100.0 *
                                            static_cast<double>(checkpoints.CheckpointBytes()) /
                                            static_cast<double>(eightBit.size());
}
// The generated lines at every size and place; the columns of figures of 1
// and 10 MB at the start, in the middle and at the end, and inside the
// "sin(30)" of those that start with it; each text in both modes.
void KeystrokeCases(benchmark::internal::Benchmark* benchmark) {
    constexpr int kPocket = 0;
    constexpr int kMath = 1;
    for (const auto& [bytes, oneLine, place] : {std::array{1 << 10, 0, 0},
                                                {100 << 10, 0, 0},
                                                {1 << 20, 0, 0},
                                                {10 << 20, 0, 0},
                                                {1 << 20, 0, 1},
                                                {1 << 20, 0, 2},
                                                {10 << 20, 0, 1},
                                                {10 << 20, 0, 2},
                                                {1 << 20, 0, 3},
                                                {10 << 20, 0, 3},
                                                {1 << 10, 1, 0},
                                                {100 << 10, 1, 0},
                                                {1 << 20, 1, 0}})
        benchmark->Args({bytes, oneLine, place, 0, kMath});
    for (const int mode : {kPocket, kMath}) {
        for (const int text : {0, 1, 2, 3}) {
            for (const int bytes : {1 << 20, 10 << 20}) {
                for (const int place : {0, 1, 2, 4}) {
                    if ((place == 4 && text < 2) || (text == 0 && mode == kMath))
                        continue;
                    benchmark->Args({bytes, 0, place, text, mode});
                }
            }
        }
    }
}
BENCHMARK(KeystrokeToResult)
    ->ArgNames({"bytes", "one_line", "place", "text", "math"})
    ->Apply(KeystrokeCases)
    ->UseManualTime()
    ->Iterations(41)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zahlbrett::bench
