// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* The floor of the short-lines benchmark: the least a line calculator in C
   does with the C library alone. It reads each line of standard input,
   converts its leading number with strtold and prints it with "%.15Lg". */

#include <stdio.h>
#include <stdlib.h>

int main(void) {
    char* line = NULL;
    size_t capacity = 0;
    while (getline(&line, &capacity, stdin) > 0)
        printf("%.15Lg\n", strtold(line, NULL));
    free(line);
    return ferror(stdin) || fflush(stdout) != 0;
}
