#pragma once

#include <QByteArray>
#include <QList>

// A UDP receiver on 127.0.0.1 that takes each datagram's arrival time from the kernel
// (SO_TIMESTAMPNS, real-time clock), so gaps and latencies do not depend on when the reader
// got round to reading. Reads block the calling thread, up to a time-out.
class StampedReceiver
{
public:
    struct Datagram
    {
        QByteArray bytes;
        qint64 arrivedNs = 0; // CLOCK_REALTIME
    };

    StampedReceiver();
    ~StampedReceiver();
    StampedReceiver(const StampedReceiver &) = delete;
    StampedReceiver &operator=(const StampedReceiver &) = delete;

    bool isValid() const { return m_fd >= 0; }
    quint16 port() const { return m_port; }

    // The next datagram, or one with empty bytes when none came within timeoutMs (grown with the
    // build, tests/support/factwait.h).
    Datagram read(int timeoutMs = 5000);
    // count datagrams; fewer when the time (grown likewise) ran out.
    QList<Datagram> read(int count, int timeoutMs);

    // The clock of arrivedNs.
    static qint64 nowNs();

private:
    Datagram readWithin(int ms);

    int m_fd = -1;
    quint16 m_port = 0;
};
