// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* The floor of the whole-process benchmark: a process that does the least any
   line evaluator must do, reading standard input in blocks and finding the
   line ends with memchr. It prints the number of lines. */

#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(void) {
    static char block[1 << 16];
    unsigned long lines = 0;
    ssize_t count;
    while ((count = read(STDIN_FILENO, block, sizeof block)) > 0) {
        const char* from = block;
        const char* const end = block + count;
        const char* lf;
        while ((lf = memchr(from, '\n', (size_t)(end - from))) != NULL) {
            ++lines;
            from = lf + 1;
        }
    }
    printf("%lu\n", lines);
    return count < 0;
}
