#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <time.h>
#endif

// CPU time the calling thread has used so far, in nanoseconds; -1 where the platform tells none.
inline qint64 threadCpuNs()
{
#if defined(Q_OS_UNIX) && defined(CLOCK_THREAD_CPUTIME_ID)
    timespec ts{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts) == 0)
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
#endif
    return -1;
}
