/* Clicks from outside the program's event loop, each timed from its own click to the first grab
 * of the screen that shows it.
 *
 *   clickwatch X1 Y1 X2 Y2 RX RY RW RH EVERY_MS SECONDS
 *
 * First learns the region RX,RY RWxRH (the ribbon) as each of the two places (its tabs) leaves
 * it when clicked, and as it looks with the pointer over one place while the other is chosen.
 * Then, for SECONDS, clicks the places in turn every EVERY_MS (or as soon as the click before is
 * answered, when that is later) and grabs the region every 2 ms until it is nearer the clicked
 * place's picture than the picture before the click. One line a click on stdout:
 * "click POSTED_NS LATENCY_MS" (CLOCK_MONOTONIC; -1 when not shown within 60 s).
 * XTest comes from libXtst.so.6, which xdotool uses too, loaded at run time. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef int (*MotionFn)(Display *, int, int, int, unsigned long);
typedef int (*ButtonFn)(Display *, unsigned int, Bool, unsigned long);

static Display *dpy;
static Window root;
static MotionFn fakeMotion;
static ButtonFn fakeButton;
static int rx, ry, rw, rh;

static long long nowNs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

static void sleepMs(double ms)
{
    struct timespec ts = {(time_t)(ms / 1000), (long)((ms - 1000 * (long)(ms / 1000)) * 1e6)};
    nanosleep(&ts, NULL);
}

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

int main(int argc, char **argv)
{
    if (argc != 11) {
        fprintf(stderr, "usage: clickwatch X1 Y1 X2 Y2 RX RY RW RH EVERY_MS SECONDS\n");
        return 2;
    }
    const int px[2] = {atoi(argv[1]), atoi(argv[3])}, py[2] = {atoi(argv[2]), atoi(argv[4])};
    rx = atoi(argv[5]);
    ry = atoi(argv[6]);
    rw = atoi(argv[7]);
    rh = atoi(argv[8]);
    const double every = atof(argv[9]);
    const double seconds = atof(argv[10]);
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

    /* chosen[i]: place i clicked; before[i]: the pointer over place i, the other chosen. */
    unsigned int *chosen[2], *before[2];
    for (int i = 0; i < 2; ++i) {
        moveTo(px[i], py[i]);
        sleepMs(300);
        click();
        chosen[i] = settled();
        moveTo(px[1 - i], py[1 - i]);
        before[1 - i] = settled();
    }
    if (differing(chosen[0], chosen[1]) == 0) {
        fprintf(stderr, "clickwatch: the two places leave the region alike\n");
        return 1;
    }
    fprintf(stderr, "clickwatch: learned (%ld pixels differ between the places)\n", differing(chosen[0], chosen[1]));

    const long long start = nowNs();
    long long next = start;
    int place = 0; /* the pointer is over place 0, place 1 chosen */
    while (nowNs() - start < (long long)(seconds * 1e9)) {
        while (nowNs() < next)
            sleepMs(0.5);
        moveTo(px[place], py[place]);
        const long long posted = nowNs();
        click();
        double latency = -1;
        while (nowNs() - posted < 60000000000LL) {
            unsigned int *now = grab();
            const long long at = nowNs();
            const int shown = differing(now, chosen[place]) < differing(now, before[place]);
            free(now);
            if (shown) {
                latency = (double)(at - posted) / 1e6;
                break;
            }
            sleepMs(2);
        }
        printf("click %lld %.1f\n", posted, latency);
        fflush(stdout);
        next = posted + (long long)(every * 1e6);
        if (nowNs() > next)
            next = nowNs();
        place = 1 - place;
    }
    XCloseDisplay(dpy);
    return 0;
}
