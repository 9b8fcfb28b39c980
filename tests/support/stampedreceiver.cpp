/*
 * Binds a loopback UDP socket to a port the system picks and pairs each payload with the time the
 * kernel attached to it. Both read overloads go through readWithin, which polls and then takes one
 * datagram with its control data; the list form repeats that against one shared time limit. A
 * failed setup leaves m_fd at -1, and reads then come back empty at once.
 */
#include "tests/support/stampedreceiver.h"

#include <QElapsedTimer>

#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

StampedReceiver::StampedReceiver()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    const int on = 1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    // Stamping is switched on before bind, so no datagram can queue without a stamp; getsockname
    // then replaces port 0 in addr with the one assigned.
    if (::setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on) != 0
        || ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_port = ntohs(addr.sin_port);
}

StampedReceiver::~StampedReceiver()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 StampedReceiver::nowNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

StampedReceiver::Datagram StampedReceiver::read(int timeoutMs)
{
    return readWithin(FactWait::bound(timeoutMs));
}

StampedReceiver::Datagram StampedReceiver::readWithin(int ms)
{
    Datagram d;
    if (m_fd < 0)
        return d;
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0)
        return d;
    char data[65536];
    char control[256];
    iovec io{data, sizeof data};
    msghdr msg{};
    msg.msg_iov = &io;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(m_fd, &msg, 0);
    if (n <= 0)
        return d;
    d.bytes = QByteArray(data, int(n));
    // Kept only when the loop below finds no stamp among the control messages.
    d.arrivedNs = nowNs();
    for (cmsghdr *c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
            timespec ts{};
            memcpy(&ts, CMSG_DATA(c), sizeof ts);
            d.arrivedNs = qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
        }
    }
    return d;
}

QList<StampedReceiver::Datagram> StampedReceiver::read(int count, int timeoutMs)
{
    QList<Datagram> got;
    QElapsedTimer t;
    t.start();
    while (got.size() < count) {
        // The limit covers the whole batch: with a bound of 5000 and 1200 ms gone, the next wait
        // gets 3800.
        const int left = int(FactWait::bound(timeoutMs) - t.elapsed());
        if (left <= 0)
            break;
        const Datagram d = readWithin(left);
        if (d.bytes.isEmpty())
            break;
        got.append(d);
    }
    return got;
}
