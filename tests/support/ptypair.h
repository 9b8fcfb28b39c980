#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Two connected pseudo-terminals made by socat: bytes written to one end come out of the other,
// raw and without echo. The links ttyA and ttyB live in a temporary folder; socat is ended when
// the pair goes.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    // Starts socat and waits until both links exist. False when socat is missing or too slow.
    bool start(int timeoutMs = 5000);
    void stop();

    QString endA() const; // path of the link ttyA
    QString endB() const; // path of the link ttyB
    QString errorText() const { return m_error; }

    // Reads from an opened end until count bytes have come or the time is up.
    static QByteArray read(QIODevice &end, int count, int timeoutMs = 5000);

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    QString m_error;
};
