#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRgb>
#include <QString>

// GStreamer's RTSP server on loopback (tests/support/rtspserver.py, run by /usr/bin/python3).
// It serves 960 x 540 mosaics of four solid quadrants at 25 fps: motion JPEG on "/mjpg0" ..
// "/mjpg3" (RTP/JPEG delivers 960 x 544) and H.264 of the "/mjpg0" mosaic on "/h264". The
// quadrants of "/mjpgN" are quadrantColours() rotated left by N. The server ends with the peer.
class RtspPeer
{
public:
    // What "/mjpg0" serves until makeDecodable(): a stream FFmpeg opens but cannot decode.
    enum class Undecodable
    {
        NoDecoder,  // raw 4:4:4 video, a codec without a decoder
        BadConfig,  // Theora with a damaged configuration: the decoder refuses to open
    };

    struct Yuv
    {
        int y, u, v;
    };

    RtspPeer();
    ~RtspPeer();
    RtspPeer(const RtspPeer &) = delete;
    RtspPeer &operator=(const RtspPeer &) = delete;

    // Starts the server on 127.0.0.1 at port (0: a free one) and waits for it to listen. False
    // when python3, GStreamer's bindings or the port are missing; errorText() says why. busy draws
    // a moving ball over each quadrant instead of flat colour.
    bool start(quint16 port = 0, bool busy = false, int timeoutMs = 60000);
    // As start, with "/mjpg0" undecodable (each session built on its own) until makeDecodable().
    bool startUndecodable(Undecodable kind, quint16 port = 0, int timeoutMs = 60000);
    // Sessions of "/mjpg0" opened from now on get the motion JPEG mosaic; true once the server
    // said so.
    bool makeDecodable(int timeoutMs = 10000);
    // Ends the server (SIGTERM, then kill) and waits for it to go.
    void stop();
    bool isRunning() const;

    quint16 port() const { return m_port; }
    // "127.0.0.1:PORT", the address a preview board of the tests has.
    QString hostPort() const;
    // "rtsp://127.0.0.1:PORT" + path (path starts with "/").
    QString url(const QString &path) const;
    QString errorText() const { return m_error; }

    // RGB colours of the top-left, top-right, bottom-left and bottom-right quadrant of "/mjpg<channel>".
    static QList<QRgb> quadrantColours(int channel = 0);
    // The same as limited-range BT.601 Y, U, V, as the stream carries them.
    static QList<Yuv> quadrantYuv(int channel = 0);
    static Yuv bt601(QRgb rgb);

    static QString scriptPath();

private:
    bool launch(const QStringList &options, quint16 port, int timeoutMs);

    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
