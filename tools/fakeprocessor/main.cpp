// A processor stand-in on 127.0.0.1: answers the client's link requests and its data sync with
// a small configuration of two walls, or another one named, at full speed. Optionally also serves a serial line (a pty end), and
// writes the client's link settings file so that the client talks to it.
#include "bench/hostilemix.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "tests/support/fakedevice.h"
#include "tests/support/fakeprocessor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// CLOCK_MONOTONIC in nanoseconds, as other processes read it.
qint64 monotonicNs()
{
    // The steady clock is not moved by changes to the date and time, so differences between two
    // stamps stay meaningful.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void say(const QString &line)
{
    std::fprintf(stdout, "fakeprocessor: %s\n", line.toLocal8Bit().constData());
    // Stdout to a pipe or file is block-buffered, so without the flush a script waiting for a line
    // would get it late.
    std::fflush(stdout);
}

// The client's link settings in its program folder: network link to 127.0.0.1:port and, when
// given, the serial line serialPort, with the link of that kind as the one to restore.
bool writeClientLink(const QString &programRoot, quint16 port, const QString &serialPort)
{
    // Set before the ProgramRoot and Commandlayer calls below, and as an absolute path, so that it
    // does not depend on the working directory.
    qputenv("WALLCLIENT_ROOT", QDir(programRoot).absolutePath().toLocal8Bit());
    QDir().mkpath(ProgramRoot::filePath(QStringLiteral("AppInfo")));
    Commandlayer::setCommandLayerInit();
    // Read, change and send back: only the address and port are replaced, the other fields keep
    // the values they were read with.
    NetworkInfo net = Commandlayer::getNetworkInfo();
    net.ip = QStringLiteral("127.0.0.1");
    net.port = port;
    Commandlayer::sendNetworkInfo(net);
    if (!serialPort.isEmpty()) {
        SerialInfo serial = Commandlayer::getSerialInfo();
        serial.portName = serialPort;
        Commandlayer::sendSerialInfo(serial);
    }
    // Restored at the client's start: its login takes the link without asking for one.
    Commandlayer::setLinkState(serialPort.isEmpty() ? LinkNetwork : LinkSerialPort);
    // The function's only failure signal; main turns false into exit code 1.
    return Commandlayer::saveCommandInfo();
}

// The client's stream-decoder file of wall 0 with the tiling and stream names of the device's
// IP-stream inputs; the processor itself does not report them. Call after writeClientLink.
void writeClientStreams(const FakeDeviceConfig &config)
{
    // Only wall 0 is written, and only when it is the current one; the empty check also protects
    // the at(0) below.
    if (config.walls.isEmpty() || config.currentWall != 0)
        return;
    // One record per input, built as the client builds the list; the described decoders get
    // their tiling and named streams.
    const FakeDeviceConfig::Wall &wall = config.walls.at(0);
    QList<InputInfo> inputs;
    // The index equals the position in the list. An input without a decoder keeps the default
    // split model; if two decoders name one input, the later one wins.
    for (int n = 0; n < wall.inputs.size(); ++n) {
        InputInfo in;
        in.index = n;
        for (const FakeDeviceConfig::StreamDecoder &d : wall.decoders)
            if (d.input == n)
                in.ipsSplitModel = d.splitModel;
        inputs.append(in);
    }
    QList<StreamDecInfo> list = StreamDec::buildList(inputs, inputs.size());
    for (const FakeDeviceConfig::StreamDecoder &d : wall.decoders) {
        // Every slot of a described decoder is set, so those without a name are explicitly
        // emptied.
        for (int k = 0; k < StreamDecInfo::SlotCount; ++k) {
            IPCStreamInfo slot = IPCStreamInfo::emptySlot();
            // value(k) gives an empty string past the end, so a decoder may list fewer names than
            // there are slots; a non-empty result also proves that at(k) is in range.
            if (!d.names.value(k).isEmpty()) {
                slot.streamName = d.names.at(k);
                // The number comes from the slot alone: slot 0 gets stream1 on every decoder, so
                // decoders share these addresses.
                slot.url = QStringLiteral("rtsp://127.0.0.1:8554/stream%1").arg(k + 1);
            }
            StreamDec::setSlot(list, d.input, k, slot);
        }
    }
    QDir().mkpath(ProgramRoot::filePath(QStringLiteral("Document/IPCSreamInfo")));
    // The save takes no argument, so the list has to be in the global before the call.
    Globals::streamDecList = list;
    Globals::saveStreamDecInfo();
}

} // namespace

// Exit code 2 means a bad option value, 1 a socket, serial line or settings file that failed;
// otherwise the event loop's result is returned. The order matters: options are checked first,
// then the lines are opened, then the client's files are written, and only then is readiness
// announced.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Scripted video-wall processor on 127.0.0.1."));
    parser.addHelpOption();
    // The number in brackets in a help text repeats the default given as the last argument; change
    // the two together.
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("UDP port on 127.0.0.1 (5000)."),
                                        QStringLiteral("port"), QStringLiteral("5000"));
    const QCommandLineOption serialOption(QStringLiteral("serial"),
                                          QStringLiteral("Also answer on this serial line (a pty end)."),
                                          QStringLiteral("path"));
    const QCommandLineOption rootOption(QStringLiteral("program-root"),
                                        QStringLiteral("Point the link settings of the client in this program folder at the fake."),
                                        QStringLiteral("folder"));
    // Read only inside the --program-root branch; without that option it has no effect.
    const QCommandLineOption clientSerialOption(QStringLiteral("client-serial"),
                                                QStringLiteral("The serial line the client opens (with --program-root)."),
                                                QStringLiteral("path"));
    const QCommandLineOption behaviourOption(QStringLiteral("behaviour"),
                                             QStringLiteral("answer, silent, link-only or refuse (answer)."),
                                             QStringLiteral("kind"), QStringLiteral("answer"));
    const QCommandLineOption configOption(QStringLiteral("config"),
                                          QStringLiteral("sample (two small walls), canvas (groups, an IP-stream "
                                                         "grid and CBD areas on one wall) or largest (one 12 x 12 "
                                                         "wall, 144 inputs and outputs, 32 scenes, 144 windows, "
                                                         "answering board queries) (sample)."),
                                          QStringLiteral("name"), QStringLiteral("sample"));
    const QCommandLineOption layoutOption(QStringLiteral("layout"),
                                          QStringLiteral("Lay the current wall out as COLUMNSxROWS screens, one output "
                                                         "each, without windows (to look at the bare canvas)."),
                                          QStringLiteral("CxR"));
    const QCommandLineOption mixAfterOption(QStringLiteral("mix-after"),
                                            QStringLiteral("Send the hostile mix of replies (bench/hostilemix.h) "
                                                           "this many seconds after the client's window query."),
                                            QStringLiteral("seconds"));
    const QCommandLineOption mixSecondsOption(QStringLiteral("mix-seconds"),
                                              QStringLiteral("How long the mix lasts (20)."), QStringLiteral("seconds"),
                                              QStringLiteral("20"));
    const QCommandLineOption mixRateOption(QStringLiteral("mix-rate"),
                                           QStringLiteral("Frames of the mix a second (3000)."), QStringLiteral("frames"),
                                           QStringLiteral("3000"));
    const QCommandLineOption markEveryOption(
        QStringLiteral("mark-every"),
        QStringLiteral("With the mix: keep the wall's bottom row and last window out of it and, from 1 s into the "
                       "mix, move that window one screen along the row this often, and once more as the mix's last frame, "
                       "logging each move's time."),
        QStringLiteral("ms"));
    parser.addOptions({portOption, serialOption, rootOption, clientSerialOption, behaviourOption, configOption,
                       layoutOption, mixAfterOption, mixSecondsOption, mixRateOption, markEveryOption});
    // Prints the help or reports an unknown option and exits by itself, so the code below runs
    // only with options from the list above.
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    // The upper bound keeps the later casts to quint16 lossless: 65536 would otherwise turn into
    // 0.
    if (!ok || port == 0 || port > 65535) {
        say(QStringLiteral("bad port %1").arg(parser.value(portOption)));
        return 2;
    }
    const QString behaviourName = parser.value(behaviourOption);
    // "answer" keeps this initial value; the last branch below only has to let that name through.
    FakeDevice::Behaviour behaviour = FakeDevice::Answer;
    if (behaviourName == QLatin1String("silent"))
        behaviour = FakeDevice::Silent;
    else if (behaviourName == QLatin1String("link-only"))
        behaviour = FakeDevice::LinkOnly;
    else if (behaviourName == QLatin1String("refuse"))
        behaviour = FakeDevice::RefuseLink;
    else if (behaviourName != QLatin1String("answer")) {
        say(QStringLiteral("unknown behaviour %1").arg(behaviourName));
        return 2;
    }

    FakeDeviceConfig config;
    if (parser.value(configOption) == QLatin1String("sample")) {
        config = FakeDeviceConfig::sample();
    } else if (parser.value(configOption) == QLatin1String("canvas")) {
        config = FakeDeviceConfig::canvasShow();
    } else if (parser.value(configOption) == QLatin1String("largest")) {
        config = FakeDeviceConfig::largest();
    } else {
        say(QStringLiteral("unknown configuration %1").arg(parser.value(configOption)));
        return 2;
    }

    if (parser.isSet(layoutOption)) {
        // "4x3" gives 4 columns, 3 rows and 12 outputs. With "4" the missing part reads as empty
        // and fails toInt, and "4x3x2" fails the size test.
        const QStringList cr = parser.value(layoutOption).split(QLatin1Char('x'));
        bool okC = false;
        bool okR = false;
        const int columns = cr.value(0).toInt(&okC);
        const int rows = cr.value(1).toInt(&okR);
        if (cr.size() != 2 || !okC || !okR || columns < 1 || rows < 1 || columns * rows > 144) {
            say(QStringLiteral("bad layout %1").arg(parser.value(layoutOption)));
            return 2;
        }
        // A reference, so the change lands in config itself. It must come before the devices, the
        // mix and the client's stream file are made from it.
        FakeDeviceConfig::Wall &wall = config.walls[config.currentWall];
        wall.columns = columns;
        wall.rows = rows;
        wall.outputs = columns * rows;
        wall.windows.clear();
    }

    // Declared before the device that is given its address, so it is destroyed after it.
    FakeProcessor processor;
    if (!processor.start(QHostAddress(QHostAddress::LocalHost), quint16(port))) {
        say(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port));
        return 1;
    }
    FakeDevice device(config);
    device.setBehaviour(behaviour);
    device.serveUdp(&processor);
    // One device answers one line: a serial device answers only its serial line.
    FakeDevice serialDevice(config);
    serialDevice.setBehaviour(behaviour);
    // Without --serial the test stops at isSet and this device is never given a line.
    if (parser.isSet(serialOption) && !serialDevice.serveSerial(parser.value(serialOption))) {
        say(QStringLiteral("cannot open %1").arg(parser.value(serialOption)));
        return 1;
    }
    // Both devices log with the same prefix, so a line does not tell which of them took the
    // command.
    for (FakeDevice *d : {&device, &serialDevice}) {
        QObject::connect(d, &FakeDevice::commandArrived, [](const QString &command) { say(QStringLiteral("<- ") + command); });
    }

    // The mix goes to the client that asked last, from the processor's own socket; its start and
    // end on the monotonic clock, for the scripts that time clicks; so is each marker move.
    const double markEveryMs = parser.value(markEveryOption).toDouble();
    // Marker moves are requested here under the same condition, a positive interval, that guards
    // each markerAt call below. An absent or unreadable --mark-every reads as 0 and turns them
    // off.
    const HostileMix mix(config, true, markEveryMs > 0);
    qint64 marksSent = 0;
    // Serves twice: being valid records that a window query has been seen, and after its restart
    // it measures time within the mix.
    QElapsedTimer mixClock;
    QTimer mixTimer;
    qint64 mixSent = 0;
    const double mixSeconds = parser.value(mixSecondsOption).toDouble();
    const double mixRate = parser.value(mixRateOption).toDouble();
    // Captures main's locals by reference; this holds because the timer fires only inside
    // app.exec(), while they are all alive.
    QObject::connect(&mixTimer, &QTimer::timeout, [&] {
        const double t = double(mixClock.nsecsElapsed()) / 1e9;
        // The number due follows from elapsed time, not from ticks, so a late tick catches up. At
        // 3000 a second, 1500 are due at 0.5 s; if the next tick comes at 0.75 s, 2250 are due and
        // it sends 750. The min caps the total at 20 x 3000 = 60000 with the defaults.
        for (const qint64 due = qint64(std::min(t, mixSeconds) * mixRate); mixSent < due; ++mixSent) {
            for (const QByteArray &f : mix.at(mixSent))
                processor.reply(f);
        }
        const auto mark = [&] {
            // Taken before the reply goes out, so the logged time is never later than the sending.
            const qint64 sentNs = monotonicNs();
            processor.reply(mix.markerAt(marksSent));
            say(QStringLiteral("mark %1 %2").arg(marksSent).arg(sentNs));
            ++marksSent;
        };
        // Move n is due at 1 s plus n intervals: with 500 ms at 1.0, 1.5 and 2.0 s. At most one
        // goes out per tick, so overdue moves follow on the next ticks. From mixSeconds on, the
        // block below sends the last one.
        if (markEveryMs > 0 && t < mixSeconds && (t - 1) * 1000 >= double(marksSent) * markEveryMs)
            mark();
        if (t >= mixSeconds) {
            // The last frame of the mix is a move: once it shows, all before it is applied.
            if (markEveryMs > 0)
                mark();
            // By now the loop above has sent the full count; stopping the timer makes this block
            // run once.
            mixTimer.stop();
            say(QStringLiteral("mix end %1, %2 frames").arg(monotonicNs()).arg(mixSent));
        }
    });
    if (parser.isSet(mixAfterOption)) {
        const int afterMs = int(parser.value(mixAfterOption).toDouble() * 1000);
        // Connected to the UDP device only, so a query on the serial line does not start the mix.
        // afterMs is copied because it goes out of scope before the handler runs.
        QObject::connect(&device, &FakeDevice::commandArrived, [&, afterMs](const QString &command) {
            if (mixClock.isValid() || !command.startsWith(QLatin1String("<webget,windata,")))
                return;
            // Started already during the wait, so that a second window query does not schedule
            // another mix.
            mixClock.start();
            QTimer::singleShot(afterMs, [&] {
                say(QStringLiteral("mix start %1").arg(monotonicNs()));
                // Restarted so that time counts from the mix's start. Otherwise, after a 5 s wait,
                // the first tick would find 15000 frames due at once.
                mixClock.start();
                // The 2 ms tick only sets how finely the frames are spread, about six a tick at
                // 3000 a second; the rate comes from the clock.
                mixTimer.start(2);
            });
        });
    }

    // Done after the port and serial line are open, so a failure there leaves the client's
    // settings untouched.
    if (parser.isSet(rootOption)
        && !writeClientLink(parser.value(rootOption), quint16(port), parser.value(clientSerialOption))) {
        say(QStringLiteral("cannot write the link settings in %1").arg(parser.value(rootOption)));
        return 1;
    }
    if (parser.isSet(rootOption))
        writeClientStreams(config);
    // Scripts can wait for this line: the port is bound and the client's files have been handled
    // by now.
    say(QStringLiteral("ready on 127.0.0.1:%1%2")
            .arg(port)
            .arg(parser.isSet(serialOption) ? QStringLiteral(" and ") + parser.value(serialOption) : QString()));
    // Requests are answered and timers fire only from here on.
    return app.exec();
}
