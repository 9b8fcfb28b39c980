#pragma once

#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `work` in a child process whose address space may grow by at most `bytes` (and whose
// peak resident size must stay within it: under AddressSanitizer the allocator reuses address
// space it reserved at start, which the address limit does not see). The child's messages go
// nowhere, and it never returns into the caller. Returns 0 when work returned false, 1 when it
// returned true, -1 when the child ended otherwise (out of memory, a crash, over the limit).
namespace MemoryLimit {

inline qint64 addressSpace()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readLine().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
}

inline int runWithin(qint64 bytes, const std::function<bool()> &work)
{
    fflush(stdout);
    fflush(stderr);
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        const qint64 now = addressSpace();
        rlimit r{};
        r.rlim_cur = r.rlim_max = rlim_t(now + bytes);
        if (now < 0 || setrlimit(RLIMIT_AS, &r) != 0)
            _exit(3);
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        bool result = false;
        try {
            result = work();
        } catch (...) {
            _exit(2); // out of memory: never back into the test's own code
        }
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        if ((after.ru_maxrss - before.ru_maxrss) * 1024 > bytes)
            _exit(4);
        _exit(result ? 1 : 0);
    }
    int status = 0;
    pid_t ended = -1;
    do {
        ended = waitpid(child, &status, 0);
    } while (ended < 0 && errno == EINTR);
    if (ended != child)
        return -1;
    if (!WIFEXITED(status))
        return -1;
    const int code = WEXITSTATUS(status);
    return code <= 1 ? code : -1;
}

} // namespace MemoryLimit
