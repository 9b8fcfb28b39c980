/* Clicks from outside the program's event loop, on a fixed beat, each timed from its own press.
 *
 *   clickwatch RX RY RW RH EVERY_MS SECONDS X1 Y1 X2 Y2 [X3 Y3 ...]
 *
 * First learns how the region RX,RY RWxRH looks after each of the N places (tabs, buttons that
 * choose a panel) was clicked in turn and with the pointer over each place: the clicks in this
 * order must leave N different pictures. Then, for SECONDS, clicks the places in turn
 * every EVERY_MS, whatever the screen shows, and grabs the region every 2 ms between clicks.
 * Click k chooses place k mod N, so the place shown tells how many clicks the program has
 * answered, modulo N: at each grab the clicks up to the first count that matches it are
 * answered then (a stall that ends with exactly a multiple of N clicks answered at once shows
 * them with the next change). After SECONDS it goes on grabbing, for up to 60 s, until every
 * click is answered. One line a click on stdout: "click PRESSED_NS LATENCY_MS"
 * (CLOCK_MONOTONIC; -1 when not answered). XTest comes from libXtst.so.6, which xdotool uses
 * too, loaded at run time. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef int (*MotionFn)(Display *, int, int, int, unsigned long);
typedef int (*ButtonFn)(Display *, unsigned int, Bool, unsigned long);

enum { kMaxPlaces = 8, kMaxClicks = 100000 };

static Display *dpy;
static Window root;
static MotionFn fakeMotion;
static ButtonFn fakeButton;
static int rx, ry, rw, rh;

#include "watchclock.h"

/* The region's pixels, w * h words. */
static unsigned int *grab(void)
{
    XImage *img = XGetImage(dpy, root, rx, ry, (unsigned)rw, (unsigned)rh, AllPlanes, ZPixmap);
    unsigned int *px = malloc(sizeof(unsigned int) * (size_t)rw * (size_t)rh);
    for (int y = 0; y < rh; ++y)
        for (int x = 0; x < rw; ++x)
            px[y * rw + x] = (unsigned int)XGetPixel(img, x, y) & 0xffffffu;
    XDestroyImage(img);
    return px;
}

static long differing(const unsigned int *a, const unsigned int *b)
{
    long n = 0;
    for (long i = 0; i < (long)rw * rh; ++i)
        n += a[i] != b[i];
    return n;
}

static void moveTo(int x, int y)
{
    fakeMotion(dpy, -1, x, y, 0);
    XFlush(dpy);
}

static void click(void)
{
    fakeButton(dpy, 1, True, 0);
    fakeButton(dpy, 1, False, 0);
    XFlush(dpy);
}

/* The region once it has not changed for 300 ms (at most 10 s). */
static unsigned int *settled(void)
{
    unsigned int *last = grab();
    long long stableSince = nowNs();
    const long long start = stableSince;
    while (nowNs() - stableSince < 300000000LL && nowNs() - start < 10000000000LL) {
        sleepMs(20);
        unsigned int *now = grab();
        if (differing(now, last) != 0)
            stableSince = nowNs();
        free(last);
        last = now;
    }
    return last;
}

static int places;
/* look[c][p]: place c chosen, the pointer over place p. */
static unsigned int *look[kMaxPlaces][kMaxPlaces];

/* The place the region shows chosen: the nearest learned look, whatever the pointer's place. */
static int shownPlace(const unsigned int *now)
{
    int best = 0;
    long bestDiff = -1;
    for (int c = 0; c < places; ++c) {
        for (int p = 0; p < places; ++p) {
            const long d = differing(now, look[c][p]);
            if (bestDiff < 0 || d < bestDiff) {
                bestDiff = d;
                best = c;
            }
        }
    }
    return best;
}

static long long pressed[kMaxClicks];
static double latencyMs[kMaxClicks];

int main(int argc, char **argv)
{
    if (argc < 11 || argc % 2 != 1 || (argc - 7) / 2 > kMaxPlaces) {
        fprintf(stderr, "usage: clickwatch RX RY RW RH EVERY_MS SECONDS X1 Y1 X2 Y2 [X3 Y3 ...] (2 to %d places)\n",
                kMaxPlaces);
        return 2;
    }
    rx = atoi(argv[1]);
    ry = atoi(argv[2]);
    rw = atoi(argv[3]);
    rh = atoi(argv[4]);
    const double every = atof(argv[5]);
    const double seconds = atof(argv[6]);
    places = (argc - 7) / 2;
    int px[kMaxPlaces], py[kMaxPlaces];
    for (int i = 0; i < places; ++i) {
        px[i] = atoi(argv[7 + 2 * i]);
        py[i] = atoi(argv[8 + 2 * i]);
    }
    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "clickwatch: no display\n");
        return 1;
    }
    root = DefaultRootWindow(dpy);
    void *xtst = dlopen("libXtst.so.6", RTLD_NOW);
    fakeMotion = xtst ? (MotionFn)dlsym(xtst, "XTestFakeMotionEvent") : NULL;
    fakeButton = xtst ? (ButtonFn)dlsym(xtst, "XTestFakeButtonEvent") : NULL;
    if (!fakeMotion || !fakeButton) {
        fprintf(stderr, "clickwatch: no XTest (libXtst.so.6)\n");
        return 1;
    }

    /* Learned in the order of the clicks, with place 0 chosen last: the state before the first
     * click. A place may choose only part of what the region shows (a tab, a panel's button), so
     * the first pass only brings every part to the state of the pass. */
    for (int n = 1; n <= 2 * places; ++n) {
        const int c = n % places;
        moveTo(px[c], py[c]);
        sleepMs(300);
        click();
        if (n <= places) {
            free(settled());
            continue;
        }
        for (int k = 1; k <= places; ++k) {
            const int p = (c + k) % places;
            moveTo(px[p], py[p]);
            free(look[c][p]);
            look[c][p] = settled();
        }
    }
    for (int a = 0; a < places; ++a) {
        for (int b = a + 1; b < places; ++b) {
            if (differing(look[a][0], look[b][0]) == 0) {
                fprintf(stderr, "clickwatch: places %d and %d leave the region alike\n", a + 1, b + 1);
                return 1;
            }
        }
    }
    fprintf(stderr, "clickwatch: learned %d places\n", places);

    /* Clicks 1..made; clicks 1..answered are answered; place 0 is chosen before click 1. */
    int made = 0, answered = 0;
    const long long start = nowNs();
    const long long clicking = (long long)(seconds * 1e9);
    long long next = start;
    for (;;) {
        const long long t = nowNs();
        if (t - start < clicking && t >= next && made < kMaxClicks) {
            const int place = (made + 1) % places;
            moveTo(px[place], py[place]);
            pressed[++made] = nowNs();
            click();
            next += (long long)(every * 1e6);
            continue;
        }
        if (t - start >= clicking && (answered == made || t - start >= clicking + 60000000000LL))
            break;
        unsigned int *now = grab();
        const long long at = nowNs();
        const int shown = shownPlace(now);
        free(now);
        /* The fewest clicks answered that leave this place shown. */
        int count = answered;
        while (count % places != shown)
            ++count;
        if (count <= made) {
            for (int k = answered + 1; k <= count; ++k)
                latencyMs[k] = (double)(at - pressed[k]) / 1e6;
            answered = count;
        }
        sleepMs(2);
    }
    for (int k = 1; k <= made; ++k)
        printf("click %lld %.1f\n", pressed[k], k <= answered ? latencyMs[k] : -1.0);
    fflush(stdout);
    XCloseDisplay(dpy);
    return 0;
}
