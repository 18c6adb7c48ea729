// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zahlbrett-eval: evaluates expressions from its arguments or from standard
// input, one per line, exactly as the window's evaluation pass does.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <charconv>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/Evaluation.h"
#include "numeric/Faults.h"
#include "numeric/Fpu.h"
#include "numeric/NumberText.h"
#include "tools/CommandLine.h"
#include "tools/Escapes.h"
#include "tools/FieldText.h"
#include "tools/LineReader.h"
#include "tools/LocaleMark.h"
#include "tools/NoteLines.h"
#include "tools/OutcomeLine.h"
#include "tools/OutputBuffer.h"
#include "tools/SystemIo.h"

namespace {

using namespace zahlbrett;

constexpr int kExitFailure = 1;
constexpr int kExitFault = 2;
constexpr int kExitUsage = 64;

bool SameFile(int fd, int other) {
    struct stat file;
    struct stat otherFile;
    return fstat(fd, &file) == 0 && fstat(other, &otherFile) == 0 &&
           file.st_dev == otherFile.st_dev && file.st_ino == otherFile.st_ino;
}

// Writes the outcome line of each text it is given.
class Evaluator {
public:
    Evaluator(const eval::EvalOptions& options, const Variables& variables, bool utf8)
        : options_(options), variables_(variables), utf8_(utf8) {}

    void Evaluate(std::string_view typed) {
        ++evaluated_;
        // The text as the window's field would hold it.
        std::string field;
        std::string_view text = typed;
        if (utf8_ && eval::HasEightBitBytes(typed)) [[unlikely]] {
            field = eval::FieldText(typed);
            text = field;
        }
        const PassOutcome outcome = EvaluatePass(
            text, options_.mode, PassInputs{options_.unit, variables_, options_.noteMark});
        if (outcome.kind == PassOutcome::Kind::Value) {
            // The usual line, written without a string of its own.
            char line[kMaxNumberTextLength + 1];
            const std::size_t length = FormatNumber(outcome.value, options_.decimalMark, line);
            line[length] = '\n';
            output_.Append({line, length + 1});
        } else {
            output_.Append(eval::OutcomeLine(outcome, options_.decimalMark));
            output_.Append("\n");
        }
        if (options_.notes && !outcome.notes.Empty()) [[unlikely]] {
            char label[24];
            const auto labelEnd = std::to_chars(label, label + sizeof label, evaluated_).ptr;
            // Quoted from the UTF-8 text only where it differs from the 8-bit.
            noteLines_.clear();
            eval::AppendNoteLines(noteLines_, {label, labelEnd}, text,
                                  field.empty() ? std::string_view() : typed, outcome.notes,
                                  options_.noteMark);
            notes_.Append(noteLines_);
        }
    }

    // The output goes out whenever the input keeps the evaluator waiting, so
    // that a program driving it line by line gets each answer at once.
    void EvaluateLines() {
        eval::LineReader reader(STDIN_FILENO, [this] { Finish(); });
        while (const auto line = reader.Next())
            Evaluate({line->data(), eval::DecodeEscapes(line->data(), line->size())});
    }

    void Finish() {
        output_.Flush();
        errors_.Flush();
    }

private:
    const eval::EvalOptions& options_;
    const Variables& variables_;
    const bool utf8_;
    eval::OutputBuffer output_{STDOUT_FILENO};
    eval::OutputBuffer errors_{STDERR_FILENO};
    // Where both streams go to one file (a terminal, "2>&1"), the notes go
    // with the output, after the line they are about; otherwise each stream
    // is written in blocks of its own.
    eval::OutputBuffer& notes_ = SameFile(STDOUT_FILENO, STDERR_FILENO) ? output_ : errors_;
    // The notes of one text, in room kept from text to text.
    std::string noteLines_;
    // The texts evaluated so far.
    std::size_t evaluated_ = 0;
};

int Run(const eval::CommandLine& command, const eval::EvalOptions& options,
        const Variables& variables) {
    Evaluator evaluator(options, variables, eval::InputIsUtf8());
    for (const eval::EvalInput& input : command.inputs) {
        if (input.standardInput)
            evaluator.EvaluateLines();
        else
            evaluator.Evaluate(input.expression);
    }
    evaluator.Finish();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    fpu::ResetEnvironment();
    eval::UseBinaryStandardStreams();

    const eval::CommandLine command = eval::ParseCommandLine({argv + 1, argv + argc});
    switch (command.action) {
    case eval::CommandLine::Action::Help:
        std::fputs(eval::UsageText().data(), stdout);
        return EXIT_SUCCESS;
    case eval::CommandLine::Action::Version:
        std::puts("zahlbrett-eval " ZAHLBRETT_VERSION);
        return EXIT_SUCCESS;
    case eval::CommandLine::Action::UsageError:
        std::fprintf(stderr, "zahlbrett-eval: %s\n%s", command.error.c_str(),
                     eval::UsageHint().data());
        return kExitUsage;
    case eval::CommandLine::Action::Run: break;
    }

    eval::EvalOptions options = command.options;
    if (options.noteMark == 0)
        options.noteMark = eval::LocaleDecimalMark();
    Variables variables;
    try {
        variables = eval::ReadVariables(options);
        if (options.notes) {
            const std::string notes = eval::VariableNoteLines(options, eval::InputIsUtf8());
            std::fwrite(notes.data(), 1, notes.size(), stderr);
        }
    } catch (const EMathError& fault) {
        std::fprintf(stderr, "%s\n", ReportText(FaultMessage(fault.Kind())).c_str());
        return kExitFault;
    }

    try {
        return Run(command, options, variables);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "zahlbrett-eval: %s\n", failure.what());
        return kExitFailure;
    }
}
