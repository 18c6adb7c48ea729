// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/tools/EvalRun.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "testsupport/ChildProcess.h"

namespace zahlbrett::eval::testing {

using testsupport::Descriptor;
using testsupport::FileAt;
using testsupport::Pipe;
using testsupport::SpawnChild;
using testsupport::WaitForExit;

namespace {

// The three standard streams go through files: a pipe would need a second
// thread to avoid a deadlock on long outputs.
std::string TempPath(std::string_view stream) {
    // The process id keeps test processes that run side by side off each other's files. Within one
    // process the names repeat, so its runs have to follow one another.
    return ::testing::TempDir() + "zahlbrett-eval-" + std::to_string(getpid()) + "-" +
           std::string(stream);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Command(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{ZAHLBRETT_EVAL_COMMAND};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

}  // namespace

EvalRun RunEval(const std::vector<std::string>& arguments, std::string_view input,
                Streams streams) {
    const std::string inputPath = TempPath("in");
    const std::string outputPath = TempPath("out");
    // One path opened twice gives the child two file offsets, both starting at 0, so what goes to
    // one stream can overwrite what went to the other.
    const std::string errorPath = streams == Streams::OneFile ? outputPath : TempPath("err");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child opens it.
    std::ofstream(inputPath, std::ios::binary).write(input.data(), input.size());

    const pid_t pid = SpawnChild(
        Command(arguments),
        {.input = FileAt{inputPath}, .output = FileAt{outputPath}, .errors = FileAt{errorPath}});
    // Braces evaluate their items from left to right, so the child has ended before its files are
    // read.
    EvalRun run{WaitForExit(pid), FileText(outputPath),
                streams == Streams::OneFile ? "" : FileText(errorPath)};
    // With Streams::OneFile the last two paths are equal; the second unlink then fails, which does
    // no harm.
    for (const std::string* path : {&inputPath, &outputPath, &errorPath})
        unlink(path->c_str());
    return run;
}

EvalSession::EvalSession(const std::vector<std::string>& arguments) {
    Pipe toChild;
    Pipe fromChild;
    pid_ = SpawnChild(Command(arguments), {.input = Descriptor{toChild.ReadEnd()},
                                           .output = Descriptor{fromChild.WriteEnd()}});
    // The ends are released only after the spawn, so a throwing SpawnChild leaves all four to the
    // Pipe objects. The two ends still held there close on return; with no write end of the output
    // left in this process, a read can see the end of the data.
    input_ = toChild.ReleaseWriteEnd();
    output_ = fromChild.ReleaseReadEnd();
}

EvalSession::~EvalSession() {
    if (pid_ > 0)
        Finish();
    close(output_);
}

void EvalSession::Send(std::string_view text) {
    // A partial write counts as a failure too; the rest is not sent.
    if (write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("cannot write to zahlbrett-eval");
}

std::optional<std::string> EvalSession::ReceiveLine(std::chrono::milliseconds bound) {
    // One deadline covers the whole line, however many reads it takes.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        // The buffer is searched before polling because one read can bring several lines: "1\n2\n"
        // gives "1\n" now and "2\n" on the next call without a read.
        if (const std::size_t lf = received_.find('\n'); lf != std::string::npos) {
            std::string line = received_.substr(0, lf + 1);
            received_.erase(0, lf + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = output_, .events = POLLIN, .revents = 0};
        // A part of a line that has come by the deadline stays in received_ for the next call.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        char block[256];
        const ssize_t count = read(output_, block, sizeof block);
        // At the end of the output, a last line without a line break is not returned.
        if (count <= 0)
            return std::nullopt;
        received_.append(block, count);
    }
}

int EvalSession::Finish() {
    // The input is closed before the wait, since a child that reads up to the end of its input
    // would otherwise not end.
    close(input_);
    const int status = WaitForExit(pid_);
    // Tells the destructor that the child has already been waited for.
    pid_ = -1;
    return status;
}

}  // namespace zahlbrett::eval::testing
