// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* Runs a program and prints what it used: its peak resident size in
   kilobytes and its processor time (user and system) in seconds.

   A child started straight from the benchmark process inherits that process's
   peak resident size: exec keeps the larger of the old and the new memory's
   peak, and the old memory is the benchmark's own. Started from this small
   process instead, the child's peak is its own (this process's peak is well
   below it). Usage: zahlbrett-child-usage PROGRAM; the program reads this
   process's standard input, its standard output goes to /dev/null, and this
   process prints "KILOBYTES SECONDS" and exits with the program's status. */

#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static double Seconds(struct timeval t) { return (double)t.tv_sec + (double)t.tv_usec / 1e6; }

int main(int argc, char** argv) {
    if (argc < 2) {
        fputs("usage: zahlbrett-child-usage PROGRAM [ARGUMENT]...\n", stderr);
        return 64;
    }
    const pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0)
            _exit(127);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (wait4(pid, &status, 0, &usage) < 0)
        return 1;
    printf("%ld %.6f\n", usage.ru_maxrss, Seconds(usage.ru_utime) + Seconds(usage.ru_stime));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
