/* Which screen of a row of equal screens a lone window shows on, watched from outside the program.
 *
 *   lagwatch X Y W CELLS SECONDS
 *
 * Grabs the screen's line Y from X to X + W every 2 ms for SECONDS, cut into CELLS equal cells
 * (the screens of the row). A cell that looks unlike most of the others holds the window; with
 * exactly one such cell the window shows there. One line each time that changes on stdout:
 * "shown CELL NS" (CLOCK_MONOTONIC; CELL -1 when no cell or several stand out). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kMaxCells = 64, kSamples = 64 };

#include "watchclock.h"

static int compare(const void *a, const void *b)
{
    return *(const int *)a - *(const int *)b;
}

int main(int argc, char **argv)
{
    if (argc != 6) {
        fprintf(stderr, "usage: lagwatch X Y W CELLS SECONDS\n");
        return 2;
    }
    const int x = atoi(argv[1]), y = atoi(argv[2]), w = atoi(argv[3]), cells = atoi(argv[4]);
    const double seconds = atof(argv[5]);
    if (cells < 3 || cells > kMaxCells || w < cells * 8) {
        fprintf(stderr, "lagwatch: 3 to %d cells of at least 8 pixels\n", kMaxCells);
        return 2;
    }
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "lagwatch: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(dpy);
    const double cellW = (double)w / cells;
    /* Samples over the middle four fifths of each cell, away from the screens' borders. */
    static unsigned int px[kMaxCells][kSamples];
    int last = -2;
    const long long start = nowNs();
    while (nowNs() - start < (long long)(seconds * 1e9)) {
        XImage *img = XGetImage(dpy, root, x, y, (unsigned)w, 1, AllPlanes, ZPixmap);
        const long long at = nowNs();
        if (!img) {
            fprintf(stderr, "lagwatch: cannot grab the line\n");
            return 1;
        }
        for (int c = 0; c < cells; ++c)
            for (int s = 0; s < kSamples; ++s)
                px[c][s] = (unsigned int)XGetPixel(img, (int)(cellW * (c + 0.1 + 0.8 * s / kSamples)), 0) & 0xffffffu;
        XDestroyImage(img);
        /* A cell stands out when it differs from most others in over a quarter of its samples. */
        int shown = -1, standing = 0;
        for (int a = 0; a < cells; ++a) {
            int d[kMaxCells], n = 0;
            for (int b = 0; b < cells; ++b) {
                if (b == a)
                    continue;
                int k = 0;
                for (int s = 0; s < kSamples; ++s)
                    k += px[a][s] != px[b][s];
                d[n++] = k;
            }
            qsort(d, (size_t)n, sizeof d[0], compare);
            if (d[n / 2] * 4 > kSamples) {
                ++standing;
                shown = a;
            }
        }
        if (standing != 1)
            shown = -1;
        if (shown != last) {
            printf("shown %d %lld\n", shown, at);
            fflush(stdout);
            last = shown;
        }
        sleepMs(2);
    }
    XCloseDisplay(dpy);
    return 0;
}
