// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport/ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts child processes with chosen standard streams and waits for their end. SpawnChild turns
// each StreamTarget into a file action, which takes effect in the child before the program runs,
// and returns a pid that the caller passes to WaitForExit. Pipe supplies the descriptors for such
// streams; an end released to a caller leaves -1 behind, which marks it as no longer owned.
extern char** environ;

namespace zahlbrett::testsupport {

namespace {

// Owns the file actions for the time of one spawn.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    // An Inherited target matches neither branch, so no action is added and the child keeps this
    // process's stream.
    void Redirect(int stream, const StreamTarget& target) {
        if (const auto* file = std::get_if<FileAt>(&target)) {
            const int flags = stream == STDIN_FILENO ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
            posix_spawn_file_actions_addopen(&actions_, stream, file->path.c_str(), flags, 0600);
        } else if (const auto* descriptor = std::get_if<Descriptor>(&target)) {
            // The copy made by dup2 does not carry the close-on-exec flag, so it stays open in the
            // program while the pipe's own descriptors close.
            posix_spawn_file_actions_adddup2(&actions_, descriptor->fd, stream);
        }
    }

    const posix_spawn_file_actions_t* Get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

Pipe::Pipe() {
    if (pipe2(ends_, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
}

Pipe::~Pipe() {
    for (const int end : ends_) {
        if (end >= 0)
            close(end);
    }
}

// Releasing first leaves -1 in the slot, so the destructor does not close the descriptor a second
// time.
void Pipe::CloseWriteEnd() { close(ReleaseWriteEnd()); }

int Pipe::ReleaseReadEnd() { return std::exchange(ends_[0], -1); }

int Pipe::ReleaseWriteEnd() { return std::exchange(ends_[1], -1); }

pid_t SpawnChild(const std::vector<std::string>& command, const ChildStreams& streams) {
    if (command.empty())
        throw std::runtime_error("no program to start");
    FileActions actions;
    actions.Redirect(STDIN_FILENO, streams.input);
    actions.Redirect(STDOUT_FILENO, streams.output);
    actions.Redirect(STDERR_FILENO, streams.errors);
    std::vector<char*> argv;
    // The pointers refer to the strings in `command`, which outlive the spawn call.
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn returns the error number instead of setting errno, and takes argv[0] as a path
    // without searching PATH.
    const int spawnError = posix_spawn(&pid, argv[0], actions.Get(), nullptr, argv.data(), environ);
    if (spawnError != 0)
        throw std::runtime_error("cannot start " + command.front() + ": " +
                                 std::strerror(spawnError));
    return pid;
}

int WaitForExit(pid_t pid) {
    int status = 0;
    pid_t ended = 0;
    // A signal handled in this process can interrupt the wait, which is then taken up again.
    while ((ended = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives -1, as does a failed waitpid.
    return ended == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zahlbrett::testsupport
