/* A program's CPU time as it goes, on the clock the other watchers use.
 *
 *   cpuwatch PID EVERY_MS SECONDS
 *
 * Reads the utime + stime of process PID (all its threads, /proc/PID/stat) every EVERY_MS for
 * SECONDS, or until the process is gone. One line a reading on stdout: "cpu NS TICKS"
 * (CLOCK_MONOTONIC; TICKS in clock ticks, getconf CLK_TCK a second). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "watchclock.h"

/* utime + stime of the process, -1 when it cannot be read. */
static long long ticks(const char *path)
{
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    char line[4096];
    const size_t n = fread(line, 1, sizeof line - 1, f);
    fclose(f);
    line[n] = '\0';
    /* The command name may hold spaces and parentheses: the fields start after the last ')'. */
    const char *p = strrchr(line, ')');
    if (!p)
        return -1;
    unsigned long long utime = 0, stime = 0;
    /* Fields 3 .. 15 of the man page: state ... utime stime. */
    if (sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime, &stime) != 2)
        return -1;
    return (long long)(utime + stime);
}

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: cpuwatch PID EVERY_MS SECONDS\n");
        return 2;
    }
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/stat", atoi(argv[1]));
    const double every = atof(argv[2]);
    const double seconds = atof(argv[3]);
    if (every <= 0 || seconds <= 0) {
        fprintf(stderr, "cpuwatch: EVERY_MS and SECONDS above 0\n");
        return 2;
    }
    const long long start = nowNs();
    while (nowNs() - start < (long long)(seconds * 1e9)) {
        const long long t = ticks(path);
        if (t < 0)
            break;
        printf("cpu %lld %lld\n", nowNs(), t);
        fflush(stdout);
        sleepMs(every);
    }
    return 0;
}
