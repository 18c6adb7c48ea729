// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/tools/EvalRun.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

extern char** environ;

namespace zahlbrett::tools::testing {

namespace {

// The three standard streams go through files: a pipe would need a second
// thread to avoid a deadlock on long outputs.
std::string TempPath(std::string_view stream) {
    return ::testing::TempDir() + "zahlbrett-eval-" + std::to_string(getpid()) + "-" +
           std::string(stream);
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<char*> Argv(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(ZAHLBRETT_EVAL_PATH)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

pid_t Spawn(std::vector<char*> argv, posix_spawn_file_actions_t& actions) {
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0)
        throw std::runtime_error("cannot start " + std::string(argv[0]));
    return pid;
}

int ExitStatus(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

EvalRun RunEval(const std::vector<std::string>& arguments, std::string_view input) {
    const std::string inputPath = TempPath("in");
    const std::string outputPath = TempPath("out");
    const std::string errorPath = TempPath("err");
    std::ofstream(inputPath, std::ios::binary).write(input.data(), input.size());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = Spawn(Argv(arguments), actions);
    EvalRun run{ExitStatus(pid), FileText(outputPath), FileText(errorPath)};
    for (const std::string* path : {&inputPath, &outputPath, &errorPath})
        unlink(path->c_str());
    return run;
}

EvalSession::EvalSession(const std::vector<std::string>& arguments) {
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    pid_ = Spawn(Argv(arguments), actions);
    close(toChild[0]);
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
}

EvalSession::~EvalSession() {
    if (pid_ > 0)
        Finish();
    close(output_);
}

void EvalSession::Send(std::string_view text) {
    if (write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("cannot write to zahlbrett-eval");
}

std::optional<std::string> EvalSession::ReceiveLine(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        if (const std::size_t lf = received_.find('\n'); lf != std::string::npos) {
            std::string line = received_.substr(0, lf + 1);
            received_.erase(0, lf + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = output_, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        char block[256];
        const ssize_t count = read(output_, block, sizeof block);
        if (count <= 0)
            return std::nullopt;
        received_.append(block, count);
    }
}

int EvalSession::Finish() {
    close(input_);
    const int status = ExitStatus(pid_);
    pid_ = -1;
    return status;
}

}  // namespace zahlbrett::tools::testing
