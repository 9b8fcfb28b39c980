/*
 * Runs socat as a child process that joins two pseudo-terminals, reachable through the links ttyA
 * and ttyB in m_dir. start() returns true once both links exist, and the destructor ends the
 * process.
 */
#include "tests/support/ptypair.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

PtyPair::PtyPair() = default;

PtyPair::~PtyPair()
{
    stop();
}

QString PtyPair::endA() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("ttyA"));
}

QString PtyPair::endB() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("ttyB"));
}

bool PtyPair::start(int timeoutMs)
{
    // Ends an earlier run first, so start() can be called again.
    stop();
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socat.isEmpty() || !m_dir.isValid()) {
        m_error = QStringLiteral("socat not found");
        return false;
    }
    // socat reports on stderr; keep it out of the test output unless something goes wrong.
    m_socat.setProcessChannelMode(QProcess::SeparateChannels);
    m_socat.start(socat, {QStringLiteral("-d"), QStringLiteral("-d"),
                          QStringLiteral("pty,raw,echo=0,link=") + endA(),
                          QStringLiteral("pty,raw,echo=0,link=") + endB()});
    if (!m_socat.waitForStarted(FactWait::bound(timeoutMs))) {
        m_error = m_socat.errorString();
        return false;
    }
    const bool ready = QTest::qWaitFor(
        [&] {
            // An exit of socat also ends the wait, so a failure is reported without sitting out
            // the timeout.
            return (QFileInfo::exists(endA()) && QFileInfo::exists(endB()))
                   || m_socat.state() == QProcess::NotRunning;
        },
        timeoutMs);
    if (!ready || m_socat.state() == QProcess::NotRunning) {
        m_error = QString::fromLocal8Bit(m_socat.readAllStandardError());
        stop();
        return false;
    }
    return true;
}

void PtyPair::stop()
{
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        // Asks politely first and kills only when socat has not ended in time.
        if (!m_socat.waitForFinished(FactWait::bound(2000))) {
            m_socat.kill();
            m_socat.waitForFinished(FactWait::bound(2000));
        }
    }
}

// May return more than count bytes, as it takes all that is there, or fewer when the time runs
// out.
QByteArray PtyPair::read(QIODevice &end, int count, int timeoutMs)
{
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (got.size() < count && t.elapsed() < FactWait::bound(timeoutMs)) {
        // Bytes already buffered are taken at once, since waitForReadyRead waits for new ones.
        if (end.bytesAvailable() > 0 || end.waitForReadyRead(50))
            got += end.readAll();
    }
    return got;
}
