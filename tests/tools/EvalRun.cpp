// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/tools/EvalRun.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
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

}  // namespace

EvalRun RunEval(const std::vector<std::string>& arguments, std::string_view input) {
    const std::string inputPath = TempPath("in");
    const std::string outputPath = TempPath("out");
    const std::string errorPath = TempPath("err");
    std::ofstream(inputPath, std::ios::binary).write(input.data(), input.size());

    std::vector<char*> argv{const_cast<char*>(ZAHLBRETT_EVAL_PATH)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0)
        throw std::runtime_error("cannot start " + std::string(argv[0]));

    int status = 0;
    waitpid(pid, &status, 0);
    EvalRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileText(outputPath),
                FileText(errorPath)};
    for (const std::string* path : {&inputPath, &outputPath, &errorPath})
        unlink(path->c_str());
    return run;
}

}  // namespace zahlbrett::tools::testing
