/*
 * Runs a Python RTSP server script as a child process and works out the colours its pictures
 * should have. Both ways of starting go through launch(), which ends an earlier server and waits
 * for a first output line such as "PORT 8554"; after that the address methods name the running
 * server. A later command goes to the child's standard input and its reply comes back on standard
 * output. The colour methods are static and need no server.
 */
#include "tests/support/rtsppeer.h"

#include <QFileInfo>
#include <QTest>

#include <cmath>

#ifndef WALL_RTSP_SERVER_SCRIPT
// A relative path, so it is found only when the program runs in the matching working directory.
#define WALL_RTSP_SERVER_SCRIPT "tests/support/rtspserver.py"
#endif

namespace {
// Kept in step with QUADRANTS in rtspserver.py.
const QRgb kQuadrants[4] = {0xC02020, 0x20C020, 0x2020C0, 0xE0E0E0};
const char kPython[] = "/usr/bin/python3";
}

RtspPeer::RtspPeer() = default;

RtspPeer::~RtspPeer()
{
    stop();
}

QString RtspPeer::scriptPath()
{
    // The environment variable wins over the path built in at compile time; an empty value counts
    // as not set.
    const QByteArray fromEnv = qgetenv("WALL_RTSP_SERVER_SCRIPT");
    return fromEnv.isEmpty() ? QStringLiteral(WALL_RTSP_SERVER_SCRIPT) : QString::fromLocal8Bit(fromEnv);
}

bool RtspPeer::start(quint16 port, bool busy, int timeoutMs)
{
    return launch(busy ? QStringList{QStringLiteral("--busy")} : QStringList(), port, timeoutMs);
}

bool RtspPeer::startUndecodable(Undecodable kind, quint16 port, int timeoutMs)
{
    const QString name = kind == Undecodable::NoDecoder ? QStringLiteral("nodecoder") : QStringLiteral("badconfig");
    return launch({QStringLiteral("--undecodable"), name}, port, timeoutMs);
}

bool RtspPeer::makeDecodable(int timeoutMs)
{
    if (!isRunning())
        return false;
    m_process.write("decodable\n");
    QByteArray out;
    // The wait also ends when the server exits, so the reply is looked for once more afterwards.
    // Output is collected in out because the reply may arrive in pieces.
    return QTest::qWaitFor(
        [&] {
            out += m_process.readAllStandardOutput();
            return out.contains("DECODABLE\n") || !isRunning();
        },
        timeoutMs)
           && out.contains("DECODABLE\n");
}

bool RtspPeer::launch(const QStringList &options, quint16 port, int timeoutMs)
{
    // One QProcess can run only one child at a time, so an earlier server has to go first.
    stop();
    m_error.clear();
    if (!QFileInfo::exists(QString::fromLatin1(kPython)) || !QFileInfo::exists(scriptPath())) {
        m_error = QStringLiteral("%1 or %2 missing").arg(QLatin1String(kPython), scriptPath());
        return false;
    }
    const QStringList args = QStringList{scriptPath(), QStringLiteral("--port"), QString::number(port)} + options;
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QString::fromLatin1(kPython), args);
    if (!m_process.waitForStarted(FactWait::bound(timeoutMs))) {
        m_error = m_process.errorString();
        return false;
    }
    QByteArray out;
    // A server that exits early ends the wait at once instead of using up the whole timeout.
    const bool listening = QTest::qWaitFor(
        [&] {
            out += m_process.readAllStandardOutput();
            return out.contains('\n') || m_process.state() == QProcess::NotRunning;
        },
        timeoutMs);
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    bool ok = false;
    if (listening && line.startsWith("PORT "))
        m_port = quint16(line.mid(5).toUInt(&ok));
    // ok stays false when the wait timed out, the line has another form or the number does not
    // parse.
    if (!ok || m_port == 0) {
        m_error = QStringLiteral("RTSP server did not start: %1 %2")
                      .arg(QString::fromLocal8Bit(line),
                           QString::fromLocal8Bit(m_process.readAllStandardError()));
        stop();
        return false;
    }
    return true;
}

void RtspPeer::stop()
{
    // Does nothing without a child, so launch() and the destructor can call it in any state.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(FactWait::bound(5000))) {
            m_process.kill();
            m_process.waitForFinished(FactWait::bound(5000));
        }
    }
}

bool RtspPeer::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QString RtspPeer::hostPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString RtspPeer::url(const QString &path) const
{
    return QStringLiteral("rtsp://") + hostPort() + path;
}

QList<QRgb> RtspPeer::quadrantColours(int channel)
{
    // Channel 1 starts one colour later: green, blue, light grey, red. The channel must not be
    // negative, as % would then give a negative index.
    QList<QRgb> colours;
    for (int i = 0; i < 4; ++i)
        colours << kQuadrants[(i + channel) % 4];
    return colours;
}

RtspPeer::Yuv RtspPeer::bt601(QRgb rgb)
{
    // Black gives 16, 128, 128 and white 235, 128, 128. The chroma factors add up to zero, so the
    // grey 0xE0E0E0 gives 208, 128, 128.
    const double r = qRed(rgb) / 255.0, g = qGreen(rgb) / 255.0, b = qBlue(rgb) / 255.0;
    return {int(std::lround(16 + 65.481 * r + 128.553 * g + 24.966 * b)),
            int(std::lround(128 - 37.797 * r - 74.203 * g + 112.0 * b)),
            int(std::lround(128 + 112.0 * r - 93.786 * g - 18.214 * b))};
}

QList<RtspPeer::Yuv> RtspPeer::quadrantYuv(int channel)
{
    QList<Yuv> yuv;
    for (QRgb c : quadrantColours(channel))
        yuv << bt601(c);
    return yuv;
}
