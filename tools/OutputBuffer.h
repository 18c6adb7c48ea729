// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace zahlbrett::eval {

// Collects output lines and writes them to a file descriptor in few system
// calls: when the collected text grows past a block, and when Flush() is
// called. Throws std::system_error when the descriptor takes no more.
class OutputBuffer {
public:
    explicit OutputBuffer(int fd);

    void Append(std::string_view text);
    void Flush();

private:
    int fd_;
    std::string pending_;
};

}  // namespace zahlbrett::eval
