// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <variant>
#include <vector>

#include <sys/types.h>

namespace zahlbrett::testsupport {

// The stream the child shares with this process.
struct Inherited {};
// A file the child opens: for reading on its input, created or emptied for
// writing on its output and errors.
struct FileAt {
    std::string path;
};
// A descriptor of this process, e.g. a pipe end, that the child takes over.
struct Descriptor {
    int fd = -1;
};
using StreamTarget = std::variant<Inherited, FileAt, Descriptor>;

struct ChildStreams {
    StreamTarget input = Inherited{};
    StreamTarget output = Inherited{};
    StreamTarget errors = Inherited{};
};

// A pipe whose ends are closed on exec, so a child sees only the end handed
// to it as a Descriptor. The ends still held are closed with the object.
class Pipe {
public:
    // Throws std::runtime_error when no pipe can be made.
    Pipe();
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int ReadEnd() const { return ends_[0]; }
    int WriteEnd() const { return ends_[1]; }
    // Closes the write end, so that the reader sees the end of the data once
    // the child is done with its copy.
    void CloseWriteEnd();
    // The end, now owned by the caller.
    int ReleaseReadEnd();
    int ReleaseWriteEnd();

private:
    int ends_[2] = {-1, -1};
};

// Starts `command` (the program's path, then its arguments) with `streams`;
// throws std::runtime_error naming the program when it cannot be started.
pid_t SpawnChild(const std::vector<std::string>& command, const ChildStreams& streams);

// Waits for the child to end: its exit status, or -1 when it did not exit
// normally.
int WaitForExit(pid_t pid);

}  // namespace zahlbrett::testsupport
