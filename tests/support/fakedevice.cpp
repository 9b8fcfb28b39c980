/*
 * Simulates a video wall processor for tests: it takes text commands of the form <verb,field,...>
 * and sends frames of the same form back, over a FakeProcessor's UDP or a serial port. Both
 * transports feed handle, which records the command, applies it to m_config and collects the
 * frames of answer and keepWindowsAndScenes. The frames may then be deferred, held or repeated,
 * and go through send, which spaces them out, to sendNow, which may drop them. Because m_config is
 * both the starting state and the live state, a later query reports what earlier commands changed.
 */
#include "tests/support/fakedevice.h"

#include "model/logwhere.h"
#include "tests/support/fakeprocessor.h"

#include <QSerialPort>
#include <QTest>
#include <QTimer>

#include <utility>

namespace {

// Joins key and fields with commas, so {"1", "0", "4", "4"} under "matrix" becomes
// <matrix,1,0,4,4>. Nothing is escaped and the text is Latin-1, so names that users can choose
// must go through hexName first.
QByteArray frame(const char *key, const QStringList &fields)
{
    return '<' + QByteArray(key) + ',' + fields.join(QLatin1Char(',')).toLatin1() + '>';
}

QString n(int v)
{
    return QString::number(v);
}

} // namespace

// Two walls of different shape: a 2 x 2 one and a 1 x 3 one with another start channel. The third
// input's name is Chinese, so tests also cover names outside Latin-1.
FakeDeviceConfig FakeDeviceConfig::sample()
{
    FakeDeviceConfig c;
    Wall a;
    a.rows = 2;
    a.columns = 2;
    a.outputs = 4;
    a.inputs = {{QStringLiteral("Camera 1"), true, 1, 4},
                {QStringLiteral("PC"), false, 2, 3},
                {QString(QChar(0x5927)) + QChar(0x5385), true, 1, 5}};
    // The numbers 0 and 2 leave a gap, so a scene's number differs from its place in the list:
    // scenes[1] below is scene 2.
    a.scenes = {{0, QStringLiteral("Morning")}, {2, QStringLiteral("Night")}};
    a.windows = {{1, 0, QRect(0, 0, 1920, 1080), 0}, {2, 2, QRect(1920, 540, 1920, 1620), 0}};
    // The first scene holds the windows that are open at the start, so loading it restores the
    // initial picture, while loading scene 2 changes it.
    a.scenes[0].windows = a.windows;
    a.scenes[1].windows = {{1, 1, QRect(0, 0, 3840, 2160), 0}};
    Wall b;
    b.rows = 1;
    b.columns = 3;
    b.outputs = 3;
    b.startChannel = 5;
    b.inputs = {{QStringLiteral("Decoder"), true, 3, 7}, {QStringLiteral("DVI 2"), true, 1, 4}};
    b.scenes = {{0, QStringLiteral("All")}};
    b.windows = {{3, 1, QRect(100, 100, 800, 600), 0}};
    b.scenes[0].windows = b.windows;
    c.walls = {a, b};
    c.currentWall = 0;
    return c;
}

// One 2 x 4 wall of 1920 x 1080 screens, numbered from 1 along the rows, so that screen 5 starts
// the lower row. The windows cover each screen, some in groups and one across four screens.
FakeDeviceConfig FakeDeviceConfig::canvasShow()
{
    FakeDeviceConfig c;
    Wall a;
    a.rows = 2;
    a.columns = 4;
    a.outputs = 8;
    a.cbdAreas = 2;
    StreamDecoder decoder;
    decoder.input = 2;
    decoder.splitModel = 5;
    // Latin and Chinese names, a long one, and two empty slots at the end.
    decoder.names = QStringList{QStringLiteral("Gate 1"), QStringLiteral("Gate 2"), QStringLiteral("Lobby"),
                          QStringLiteral("Car park"), QString(QChar(0x5927)) + QChar(0x95e8),
                          QString(QChar(0x8d70)) + QChar(0x5eca), QStringLiteral("Hall A"),
                          QStringLiteral("Hall B"), QStringLiteral("Loading dock east"),
                          QStringLiteral("Stairs"), QStringLiteral("Roof"), QStringLiteral("Lift 3"),
                          QString(QChar(0x4ed3)) + QChar(0x5e93) + QLatin1Char('2'),
                          QStringLiteral("Office"), QString(), QString()};
    a.decoders = {decoder};
    a.inputs = {{QStringLiteral("Camera 1"), true, 1, 4},
                {QStringLiteral("PC"), true, 2, 3},
                {QStringLiteral("IP Decoder"), true, 3, 7},
                {QString(QChar(0x5927)) + QChar(0x5385), true, 1, 5}};
    a.scenes = {{0, QStringLiteral("Morning")}};
    const int w = 1920;
    const int h = 1080;
    a.windows = {// group 1: two windows side by side over screen 1
                 {1, 0, QRect(0, 0, w / 2, h), 1},
                 {2, 0, QRect(w / 2, 0, w / 2, h), 1},
                 // group 2: four windows over screen 2
                 {3, 3, QRect(w, 0, w / 2, h / 2), 2},
                 {4, 3, QRect(w + w / 2, 0, w / 2, h / 2), 2},
                 {5, 3, QRect(w, h / 2, w / 2, h / 2), 2},
                 {6, 3, QRect(w + w / 2, h / 2, w / 2, h / 2), 2},
                 // the IP-stream input over screens 3, 4, 7 and 8
                 {7, 2, QRect(2 * w, 0, 2 * w, 2 * h), 0},
                 // plain windows on screens 5 and 6
                 {8, 1, QRect(0, h, w, h), 0},
                 {9, 0, QRect(w, h, w, h), 0}};
    a.scenes[0].windows = a.windows;
    c.walls = {a};
    c.currentWall = 0;
    return c;
}

// A 12 x 12 wall with 144 inputs, 144 windows and 32 scenes that each hold all the windows, for
// tests of long answers. It also turns on the board answers, which add 2 x (144 + 144) = 576
// frames.
FakeDeviceConfig FakeDeviceConfig::largest()
{
    FakeDeviceConfig c;
    Wall a;
    a.rows = 12;
    a.columns = 12;
    a.outputs = 144;
    a.windowsPerScreen = 4;
    for (int i = 0; i < 144; ++i)
        a.inputs.append({QStringLiteral("Input %1").arg(i + 1), true, 1 + i % 3, 4 + i % 2});
    for (int i = 0; i < 32; ++i)
        a.scenes.append({i, QStringLiteral("Scene %1").arg(i + 1)});
    const int w = 1920;
    const int h = 1080;
    // One window per screen, filled row by row: i = 13 is column 1, row 1, so its top left corner
    // is (1920, 1080).
    for (int i = 0; i < 144; ++i)
        a.windows.append({i + 1, i, QRect((i % 12) * w, (i / 12) * h, w, h), 0});
    for (FakeDeviceConfig::Scene &scene : a.scenes)
        scene.windows = a.windows;
    c.walls = {a};
    c.currentWall = 0;
    c.answersBoards = true;
    return c;
}

// Gives two frames for each input and then two for each output. The receiver has to tell the two
// kinds apart by their length, as both use the key "board": the first has 20 fields for an input
// and 14 for an output, the second has 25.
QList<QByteArray> FakeDevice::boardAnswers(const FakeDeviceConfig::Wall &wall)
{
    QList<QByteArray> out;
    const auto basic = [](const QString &owner, int index, int boardClass, int source, bool identity) {
        QStringList f = {owner, n(index), n(100 + index), n(1), n(boardClass), n(source)};
        // The filler value equals the field's position, so a parser that reads one field too far
        // gets a visibly different number.
        for (int k = 6; k < 14; ++k)
            f << n(k);
        if (identity) {
            for (int k = 14; k < 20; ++k)
                f << n(0);
        }
        return frame("board", f);
    };
    const auto window = [](const QString &owner, int index) {
        QStringList f = {owner, n(index)};
        // Adding index % 7 makes neighbouring channels differ, so values stored under the wrong
        // channel show up. Channels 0 and 7 carry the same values again.
        for (int k = 2; k < 25; ++k)
            f << n(k + index % 7);
        return frame("board", f);
    };
    const QString input = QStringLiteral("input");
    const QString output = QStringLiteral("output");
    for (int ch = 0; ch < wall.inputs.size(); ++ch) {
        out << basic(input, ch, wall.inputs.at(ch).boardClass, 1, true);
        out << window(input, ch);
    }
    for (int o = 0; o < wall.outputs; ++o) {
        out << basic(output, o, 129, 0, false);
        out << window(output, o);
    }
    return out;
}

// The number of pairs comes first, then each window id with its state: {1, 1} and {2, 0} give
// <winstate,2,1,1,2,0>. An empty list gives <winstate,0>.
QByteArray FakeDevice::winState(const QList<QPair<int, int>> &states)
{
    QStringList f = {n(states.size())};
    for (const QPair<int, int> &p : states)
        f << n(p.first) << n(p.second);
    return frame("winstate", f);
}

QByteArray FakeDevice::windowStates(const QList<FakeDeviceConfig::Window> &windows)
{
    QList<QPair<int, int>> states;
    for (const FakeDeviceConfig::Window &win : windows)
        states.append({win.id, win.active ? 1 : 0});
    return winState(states);
}

// Places screen s by row and column, so the wall must have at least one column. With 4 columns, s
// = 5 is column 1, row 1 and covers (1920, 1080) to (3839, 2159). Screens beyond the last output
// all report that last output.
QByteArray FakeDevice::screenProperty(const FakeDeviceConfig::Wall &wall, int s)
{
    const int w = 1920;
    const int h = 1080;
    const int x = (s % wall.columns) * w;
    const int y = (s / wall.columns) * h;
    // Card s (cards count from 0), output s + 1 on local channel 1; the grid as the screen's
    // pixels.
    return frame("webscrproperty", {n(s), n(0), n(s), n(1), n(wall.windowsPerScreen), n(1),
                                    n(qMin(s + 1, wall.outputs)), n(0), n(0), n(0), n(0), n(0), n(0), n(0),
                                    n(x), n(y), n(x + w - 1), n(y + h - 1)});
}

FakeDevice::FakeDevice(const FakeDeviceConfig &config, QObject *parent)
    : QObject(parent), m_config(config), m_lateCopyTimer(new QTimer(this))
{
    // Single shot, because one answer is copied once. The timer is restarted by each answer that
    // is to be copied, and sendLateCopies stops it when the next command comes first.
    m_lateCopyTimer->setSingleShot(true);
    m_lateCopyTimer->setInterval(FakeDeviceConfig::kLateCopyMs);
    connect(m_lateCopyTimer, &QTimer::timeout, this, &FakeDevice::sendLateCopies);
}

FakeDevice::~FakeDevice() = default;

// Writes four hex digits for each UTF-16 unit, so "PC" becomes 00500043. This keeps commas, angle
// brackets and non-Latin characters in names from damaging a frame. A character outside the basic
// plane takes eight digits.
QString FakeDevice::hexName(const QString &name)
{
    QString out;
    for (const QChar c : name)
        out += QString::asprintf("%04x", unsigned(c.unicode()));
    return out;
}

// Reverses hexName. A length that is not a multiple of four, or a group that is not hexadecimal,
// gives an empty name rather than a part of one.
QString FakeDevice::nameFromHex(const QString &hex)
{
    if (hex.size() % 4 != 0)
        return {};
    QString out;
    for (int i = 0; i < hex.size(); i += 4) {
        bool ok = false;
        const ushort unit = hex.mid(i, 4).toUShort(&ok, 16);
        if (!ok)
            return {};
        out += QChar(unit);
    }
    return out;
}

// The group is the 13th field and the corners are fields 5 to 8. A window of QRect(960, 0, 960,
// 1080) is sent with right 1919 and bottom 1079; keepWindowsAndScenes reads corners the same way,
// so a rectangle survives the round trip.
QByteArray FakeDevice::windowData(const FakeDeviceConfig::Window &window)
{
    const QRect &r = window.rect;
    // Right and bottom are the last pixels inside the window.
    return frame("windata", {n(window.id), n(window.input), n(0), n(0), n(r.left()), n(r.top()), n(r.right()),
                             n(r.bottom()), n(0), n(0), n(0), n(0), n(window.group), n(0)});
}

// Takes commands from the processor's datagrams and sends the frames back through it. The
// processor must outlive its use here, as sendNow calls it for each frame.
void FakeDevice::serveUdp(FakeProcessor *processor)
{
    m_processor = processor;
    connect(processor, &FakeProcessor::datagramArrived, this, [this](const FakeProcessor::Datagram &d) {
        // Commands come padded with zeros; bulk chunks carry no command.
        if (!d.headerOk || d.type != 0x0004)
            return;
        QByteArray text = d.payload;
        // The padding has to go, since answer and keepWindowsAndScenes ignore a command that does
        // not end in '>'.
        const int zero = text.indexOf('\0');
        if (zero >= 0)
            text.truncate(zero);
        handle(text);
    });
}

// Opens the port as a child of this object and returns false when the port or the baud rate is
// refused. Having a serial port also changes the reply to <get,linkstate>, which then says
// serialport instead of network.
bool FakeDevice::serveSerial(const QString &path, qint32 baudRate)
{
    m_serial = new QSerialPort(this);
    m_serial->setPortName(path);
    if (!m_serial->open(QIODevice::ReadWrite) || !m_serial->setBaudRate(baudRate)) {
        qWarning() << LOG_WHERE("FakeDevice::serveSerial") << "cannot open" << path << m_serial->errorString();
        return false;
    }
    connect(m_serial, &QSerialPort::readyRead, this, [this] {
        m_serialBuffer += m_serial->readAll();
        // One read may bring half a command or several, so the loop takes out whole ones until
        // none is left. From "xx<a><b" it handles <a> and keeps "<b" for the next read; bytes
        // before a '<' are discarded.
        for (;;) {
            const int start = m_serialBuffer.indexOf('<');
            if (start < 0) {
                m_serialBuffer.clear();
                return;
            }
            const int end = m_serialBuffer.indexOf('>', start);
            if (end < 0) {
                m_serialBuffer.remove(0, start);
                return;
            }
            const QByteArray text = m_serialBuffer.mid(start, end - start + 1);
            m_serialBuffer.remove(0, end + 1);
            handle(text);
        }
    });
    return true;
}

// Answers again and replays the held commands in the order they came. The behaviour changes first,
// or handle would hold them once more. The list is emptied before the loop because a listener may
// stop the device again during it, and the remaining commands then go back into m_held in order.
void FakeDevice::resume()
{
    m_behaviour = Answer;
    const QList<QByteArray> held = std::exchange(m_held, {});
    for (const QByteArray &command : held)
        handle(command);
}

// Runs one command through its stages, whose order matters: record it, apply the behaviour, send
// pending late copies, update m_config, build the frames, then defer, hold or send them. A Silent
// device still records the command, and LinkOnly answers just the link request.
void FakeDevice::handle(const QByteArray &command)
{
    if (m_behaviour == Stopped) {
        m_held.append(command);
        return;
    }
    m_commands.append(QString::fromLatin1(command));
    emit commandArrived(m_commands.last());
    // Stopped by whoever watched this command arrive: it is read once resumed.
    if (m_behaviour == Stopped) {
        // resume passes this command to handle again, which appends it and emits commandArrived a
        // second time. Left in the list, it would appear twice.
        m_commands.removeLast();
        m_held.append(command);
        return;
    }
    if (m_behaviour == Silent)
        return;
    const bool linkRequest = command.startsWith("<get,controlsys,sysstate,");
    if (m_behaviour == LinkOnly && !linkRequest)
        return;
    if (m_behaviour == RefuseLink) {
        if (linkRequest)
            send("<linkstate,disconnect>");
        return;
    }
    // The copy of the last answer comes before this command's.
    sendLateCopies();
    // The processor shows the wall it is told to load; its next split count reports it.
    if (command.startsWith("<load,current,") && command.endsWith('>')) {
        bool ok = false;
        // The prefix is 14 characters long and the closing '>' is the 15th left out, so
        // <load,current,1> yields "1". A number outside the wall list leaves the current wall as
        // it is.
        const int wall = command.mid(14, command.size() - 15).toInt(&ok);
        if (ok && wall >= 0 && wall < m_config.walls.size())
            m_config.currentWall = wall;
    }
    // The output resolution of a wall (its group, from 1): its next layout report carries it.
    if (command.startsWith("<config,board,output,M_ID,groupID,resoindex,") && command.endsWith('>')) {
        // The prefix takes 44 characters. The values 0,2,7 after it set the resolution index of
        // wall 1 to 7, as groups count from 1. A missing group reads as 0, becomes wall -1 and is
        // refused below.
        const QList<QByteArray> fields = command.mid(44, command.size() - 45).split(',');
        const int wall = fields.value(1).toInt() - 1;
        if (fields.size() == 3 && wall >= 0 && wall < m_config.walls.size())
            m_config.walls[wall].resolutionIndex = fields.value(2).toInt();
    }
    // Stored before answer runs, so the reply to this same command already carries the four new
    // fields.
    if (command.startsWith("<extend,config,screen,") && command.endsWith('>')) {
        const QStringList fields = QString::fromLatin1(command.mid(22, command.size() - 23)).split(QLatin1Char(','));
        if (fields.size() == 4)
            m_config.screenControl = fields;
    }
    // The two functions react to different verbs, so at most one of them gives frames for a
    // command, and the order in which they run has no effect.
    QList<QByteArray> frames = answer(command) + keepWindowsAndScenes(command);
    for (const QPair<QByteArray, QByteArray> &extra : qAsConst(m_config.extraAnswers)) {
        if (command.startsWith(extra.first))
            frames.append(extra.second);
    }
    // Each entry works once: the first matching one is removed and the command's frames wait in
    // m_deferred until releaseDeferred. Answers to later commands can so overtake them. The
    // emptied list also means no repeat and no late copy for this answer.
    for (int i = 0; i < m_deferPrefixes.size(); ++i) {
        if (command.startsWith(m_deferPrefixes.at(i))) {
            m_deferPrefixes.removeAt(i);
            m_deferred += frames;
            frames.clear();
            break;
        }
    }
    // The prefix is used up by its first match, but holding goes on for the commands that follow
    // until releaseAnswers.
    if (!m_holdPrefix.isEmpty() && command.startsWith(m_holdPrefix)) {
        m_holdPrefix.clear();
        m_holding = true;
    }
    for (const QByteArray &f : qAsConst(frames)) {
        // The counter falls only while holding. With m_holdAfter at 2, the first two frames see 2
        // and 1 and are sent; the third sees 0 and is held, as are those after it.
        if (m_holding && m_holdAfter-- <= 0) {
            m_heldFrames.append(f);
            continue;
        }
        send(f);
        if (m_config.repeat == FakeDeviceConfig::Repeat::EachFrame)
            send(f);
    }
    if (m_config.repeat == FakeDeviceConfig::Repeat::LateCopy && !frames.isEmpty()) {
        m_lateCopies = frames;
        m_lateCopyTimer->start();
    }
}

// Applies the commands that change windows, scenes, names, grid, colours and shields to m_config,
// so the next webget reports them. Loading a scene is the one case that returns frames; the others
// are silent, and malformed or out-of-range commands change nothing.
QList<QByteArray> FakeDevice::keepWindowsAndScenes(const QByteArray &command)
{
    if (!command.startsWith('<') || !command.endsWith('>'))
        return {};
    const QStringList p = QString::fromLatin1(command.mid(1, command.size() - 2)).split(QLatin1Char(','));
    // v runs parallel to p, with -1 for a field that is not a number. The range checks below
    // therefore also reject text, and an index is valid in v whenever p's size was checked.
    QList<int> v;
    for (const QString &field : p) {
        bool ok = false;
        v.append(field.toInt(&ok));
        if (!ok)
            v.last() = -1;
    }
    const QString verb = p.value(0);
    const auto wallAt = [this](int w) -> FakeDeviceConfig::Wall * {
        return w >= 0 && w < m_config.walls.size() ? &m_config.walls[w] : nullptr;
    };
    const auto sceneAt = [](FakeDeviceConfig::Wall *wall, int number) {
        for (int i = 0; i < wall->scenes.size(); ++i) {
            if (wall->scenes.at(i).number == number)
                return i;
        }
        return -1;
    };

    // The fields are id, input, one that is not used here, then left, top, right and bottom.
    // Corners in the wrong order are refused.
    if ((verb == QLatin1String("open") || verb == QLatin1String("move")) && p.size() >= 8) {
        FakeDeviceConfig::Wall *wall = wallAt(m_config.currentWall);
        if (!wall || v.at(1) < 0 || v.at(2) < 0 || v.at(6) < v.at(4) || v.at(7) < v.at(5))
            return {};
        // Each input owns five sub-channel numbers from 5000 on: 5010 to 5014 all become input 2.
        FakeDeviceConfig::Window win;
        win.id = v.at(1);
        // A sub-channel of an IP-stream input is reported as its input.
        win.input = v.at(2) >= 5000 ? (v.at(2) - 5000) / 5 : v.at(2);
        // Built from two corner points, both inside the window: 1920, 0, 3839, 1079 gives a width
        // of 1920 and a height of 1080.
        win.rect = QRect(QPoint(v.at(4), v.at(5)), QPoint(v.at(6), v.at(7)));
        // An id that is already open is replaced in place for either verb, so ids stay unique. The
        // command carries no group, so the old one is kept. A move of an unknown id is ignored.
        for (FakeDeviceConfig::Window &open : wall->windows) {
            if (open.id == win.id) {
                win.group = open.group;
                open = win;
                return {};
            }
        }
        if (verb == QLatin1String("open"))
            wall->windows.append(win);
    } else if (verb == QLatin1String("shut") && p.size() == 2) {
        if (FakeDeviceConfig::Wall *wall = wallAt(m_config.currentWall)) {
            // Goes backwards, so a removal does not shift the entries still to be looked at.
            for (int i = wall->windows.size() - 1; i >= 0; --i) {
                if (wall->windows.at(i).id == v.at(1))
                    wall->windows.removeAt(i);
            }
        }
    } else if ((verb == QLatin1String("webset") && p.value(1) == QLatin1String("webinput") && p.size() == 5)
               || (verb == QLatin1String("load") && p.value(1) == QLatin1String("current") && p.size() == 3)) {
        // Input name and screen size commands carry no wall number; they apply to the wall named
        // last here. Before that, or after a number that could not be read, they apply to the
        // current wall. A wall that does not exist makes them do nothing.
        m_configWall = v.at(verb == QLatin1String("webset") ? 3 : 2);
    } else if (verb == QLatin1String("config") && p.value(1) == QLatin1String("board")
               && p.value(2) == QLatin1String("input") && p.value(4) == QLatin1String("name") && p.size() == 6) {
        FakeDeviceConfig::Wall *wall = wallAt(m_configWall >= 0 ? m_configWall : m_config.currentWall);
        if (wall && v.at(3) >= 0 && v.at(3) < wall->inputs.size())
            wall->inputs[v.at(3)].name = nameFromHex(p.at(5));
    } else if (verb == QLatin1String("config") && p.value(1) == QLatin1String("screen")
               && p.value(2) == QLatin1String("size") && p.size() >= 6) {
        FakeDeviceConfig::Wall *wall = wallAt(m_configWall >= 0 ? m_configWall : m_config.currentWall);
        if (wall && v.at(4) > 0 && v.at(5) > 0) {
            // Colours are stored by screen index, and the same index means another place once the
            // grid changes. A command that repeats the present size keeps the colours and shields.
            if (wall->rows != v.at(4) || wall->columns != v.at(5)) {
                wall->colours.clear();
                wall->shieldH = 0;
                wall->shieldV = 0;
            }
            wall->rows = v.at(4);
            wall->columns = v.at(5);
        }
    } else if (verb == QLatin1String("config") && p.value(1) == QLatin1String("board")
               && p.value(2) == QLatin1String("output") && p.value(3) == QLatin1String("color") && p.size() == 7) {
        // A key's position here is its position in the stored values, so the order must agree with
        // whatever reads colours.
        static const QStringList keys = {"br", "bg", "bb", "dr", "dg", "db", "dw", "bw", "bs"};
        const int key = keys.indexOf(p.at(4));
        FakeDeviceConfig::Wall *wall = wallAt(m_config.currentWall);
        if (wall && key >= 0 && v.at(5) >= 0 && v.at(5) < wall->rows * wall->columns) {
            QVector<int> &values = wall->colours[v.at(5)];
            // The first colour command for a screen fills all nine values with 50 and then sets
            // its own: dr, 2, 70 leaves screen 2 with 70 at position 3 and 50 elsewhere.
            if (values.isEmpty())
                values = QVector<int>(keys.size(), 50);
            values[key] = v.at(6);
        }
    } else if (verb == QLatin1String("config") && p.value(1) == QLatin1String("screen")
               && p.value(2) == QLatin1String("shield") && p.size() == 6) {
        if (FakeDeviceConfig::Wall *wall = wallAt(m_config.currentWall)) {
            wall->shieldH = v.at(4);
            wall->shieldV = v.at(5);
        }
    } else if (verb == QLatin1String("rset") && p.size() == 2) {
        // Closes the wall's windows; its saved scenes stay.
        if (FakeDeviceConfig::Wall *wall = wallAt(v.at(1)))
            wall->windows.clear();
    } else if (verb == QLatin1String("save") && p.value(1) == QLatin1String("mode") && p.size() == 5) {
        FakeDeviceConfig::Wall *wall = wallAt(v.at(2));
        if (!wall || v.at(3) < 0)
            return {};
        FakeDeviceConfig::Scene scene;
        scene.number = v.at(3);
        scene.name = nameFromHex(p.at(4));
        // The scene gets its own copy of the windows, so later opens and moves do not alter it.
        // Saving under a number in use replaces that scene, which keeps numbers unique.
        scene.windows = wall->windows;
        const int at = sceneAt(wall, scene.number);
        if (at >= 0)
            wall->scenes[at] = scene;
        else
            wall->scenes.append(scene);
    } else if (verb == QLatin1String("websave") && p.value(1) == QLatin1String("webmodename") && p.size() == 6) {
        // Wall and scene number are fields 3 and 4 here, one further than in save, delete and
        // load. Just the name changes, and an unknown number is ignored.
        FakeDeviceConfig::Wall *wall = wallAt(v.at(3));
        const int at = wall ? sceneAt(wall, v.at(4)) : -1;
        if (at >= 0)
            wall->scenes[at].name = nameFromHex(p.at(5));
    } else if (verb == QLatin1String("delete") && p.value(1) == QLatin1String("mode") && p.size() == 5) {
        FakeDeviceConfig::Wall *wall = wallAt(v.at(2));
        const int at = wall ? sceneAt(wall, v.at(3)) : -1;
        if (at >= 0)
            wall->scenes.removeAt(at);
    } else if (verb == QLatin1String("load") && p.value(1) == QLatin1String("mode") && p.size() == 4) {
        FakeDeviceConfig::Wall *wall = wallAt(v.at(2));
        const int at = wall ? sceneAt(wall, v.at(3)) : -1;
        if (at < 0)
            return {};
        // Works on a copy, so the active flags set below do not reach the saved scene. The windows
        // are sent first and their states in one frame after them; a window is active when its
        // input exists and has a signal.
        wall->windows = wall->scenes.at(at).windows;
        QList<QByteArray> out;
        for (FakeDeviceConfig::Window &win : wall->windows) {
            out << windowData(win);
            win.active = win.input >= 0 && win.input < wall->inputs.size() && wall->inputs.at(win.input).signal;
        }
        out << windowStates(wall->windows);
        return out;
    }
    return {};
}

// Arms a hold that begins with the next command starting with prefix; that many frames still go
// out before the rest are kept. Until such a command arrives, answers are sent as usual.
void FakeDevice::holdAnswersFrom(const QByteArray &prefix, int frames)
{
    m_holdPrefix = prefix;
    m_holdAfter = frames;
}

// Ends the hold and sends what was kept, in order. It also disarms a prefix that has not matched
// yet. The frames pass through send, so pacing and dropping still apply to them.
void FakeDevice::releaseAnswers()
{
    m_holding = false;
    m_holdPrefix.clear();
    const QList<QByteArray> frames = std::exchange(m_heldFrames, {});
    for (const QByteArray &f : frames)
        send(f);
}

// Lets the oldest held frame out while the hold goes on, so a test can step through an answer.
// Returns false when nothing is held.
bool FakeDevice::releaseOne()
{
    if (m_heldFrames.isEmpty())
        return false;
    send(m_heldFrames.takeFirst());
    return true;
}

// Sends a frame nobody asked for. During a hold it is placed with beforeLast frames after it: with
// 5 held and beforeLast 2 it goes in at index 3, and a larger count than there are frames puts it
// at the front. Without a hold, beforeLast has no effect.
void FakeDevice::report(const QByteArray &frame, int beforeLast)
{
    if (m_holding)
        m_heldFrames.insert(qMax(0, m_heldFrames.size() - beforeLast), frame);
    else
        send(frame);
}

void FakeDevice::releaseDeferred()
{
    const QList<QByteArray> frames = std::exchange(m_deferred, {});
    for (const QByteArray &f : frames)
        send(f);
}

// Runs from the timer or from the next answered command, whichever is first. Taking the list out
// and stopping the timer keeps the copies from going out twice.
void FakeDevice::sendLateCopies()
{
    m_lateCopyTimer->stop();
    const QList<QByteArray> copies = std::exchange(m_lateCopies, {});
    for (const QByteArray &f : copies)
        send(f);
    m_lateCopiesSent += copies.size();
}

// Sets the gap between frames; a negative value counts as 0. This also creates the timer that send
// uses without a check when the pace is above 0. Going back to 0 sends the waiting frames at once,
// ahead of any newer one.
void FakeDevice::setPaceMs(int ms)
{
    m_paceMs = qMax(0, ms);
    if (!m_paceTimer) {
        m_paceTimer = new QTimer(this);
        m_paceTimer->setTimerType(Qt::PreciseTimer);
        connect(m_paceTimer, &QTimer::timeout, this, &FakeDevice::sendPaced);
    }
    m_paceTimer->setInterval(m_paceMs);
    if (m_paceMs == 0) {
        m_paceTimer->stop();
        while (!m_paced.isEmpty())
            sendNow(m_paced.takeFirst());
    }
}

void FakeDevice::sendPaced()
{
    // The timer stops one tick after the queue runs empty, not with the last frame, so a frame
    // queued shortly after it still keeps the distance.
    if (m_paced.isEmpty()) {
        m_paceTimer->stop();
        return;
    }
    sendNow(m_paced.takeFirst());
}

void FakeDevice::send(const QByteArray &frame)
{
    if (m_paceMs <= 0) {
        sendNow(frame);
        return;
    }
    // The first frame waits for a tick as well: it is queued and the timer started, not sent
    // straight away.
    m_paced.append(frame);
    if (!m_paceTimer->isActive())
        m_paceTimer->start();
}

// Hands the frame to the transport unless it is to be dropped. With a skip of 1 and a count of 2,
// the first matching frame is sent, the next two are lost, and the prefix is then cleared so the
// fourth goes through. Dropped frames are counted apart from sent ones.
void FakeDevice::sendNow(const QByteArray &frame)
{
    if (!m_dropPrefix.isEmpty() && frame.startsWith(m_dropPrefix)) {
        if (m_dropSkip > 0) {
            --m_dropSkip;
        } else {
            if (--m_dropCount <= 0)
                m_dropPrefix.clear();
            ++m_framesDropped;
            return;
        }
    }
    ++m_framesSent;
    if (m_processor) {
        m_processor->reply(frame);
    } else if (m_serial) {
        m_serial->write(frame);
        m_serial->flush();
    }
}

// Builds the frames for a query from m_config without changing it. An unknown or malformed command
// gives an empty list, so the device stays quiet.
QList<QByteArray> FakeDevice::answer(const QByteArray &command) const
{
    if (!command.startsWith('<') || !command.endsWith('>'))
        return {};
    const QStringList p = QString::fromLatin1(command.mid(1, command.size() - 2)).split(QLatin1Char(','));
    const QString verb = p.value(0);
    const QString object = p.value(1);

    // The link reply repeats the fourth field of the request, and the configured afterLink frames
    // follow it directly.
    if (verb == QLatin1String("get") && object == QLatin1String("controlsys") && p.size() == 4)
        return QList<QByteArray>{frame("linkstate", {p.at(3)})} + m_config.afterLink;
    if (verb == QLatin1String("get") && object == QLatin1String("linkstate"))
        return {frame("linkstate", {m_serial ? QStringLiteral("serialport") : QStringLiteral("network")})};
    if (verb == QLatin1String("get") && object == QLatin1String("board") && p.value(2) == QLatin1String("basic")
        && m_config.answersBoards && m_config.currentWall < m_config.walls.size())
        return boardAnswers(m_config.walls.at(m_config.currentWall));
    if (verb == QLatin1String("extend") && object == QLatin1String("config") && p.value(2) == QLatin1String("screen")
        && !m_config.screenControl.isEmpty())
        return {frame("webscreenctrl", m_config.screenControl)};
    if (verb != QLatin1String("webget"))
        return {};

    // Handled before the wall number is checked, because this query asks about all walls and names
    // none.
    if (object == QLatin1String("websplitnum"))
        return {frame("websplitnum", {p.value(2), n(m_config.walls.size()), n(m_config.currentWall)})};

    // A missing or non-numeric field reads as 0, so the size check below is what keeps a short
    // command from being answered for wall 0.
    const int w = p.value(3).toInt();
    if (p.size() < 4 || w < 0 || w >= m_config.walls.size())
        return {};
    const FakeDeviceConfig::Wall &wall = m_config.walls.at(w);
    const QString machine = p.value(2);

    if (object == QLatin1String("matrix"))
        return {frame("matrix", {machine, n(w), n(wall.inputs.size()), n(wall.outputs)})};
    if (object == QLatin1String("webinputmain")) {
        const int ch = p.value(4).toInt();
        if (p.size() < 5 || ch < 0 || ch >= wall.inputs.size())
            return {};
        const FakeDeviceConfig::Input &in = wall.inputs.at(ch);
        return {frame("webinputmain", {machine, n(w), n(ch), n(0), n(0), hexName(in.name),
                                       n(in.signal ? 1 : 0), n(in.boardClass), n(in.source)})};
    }
    if (object == QLatin1String("webscreennum")) {
        QStringList fields = {machine, n(w), n(0), n(wall.boardGeneration), n(wall.spliceType), n(wall.chassis),
                              n(wall.rows), n(wall.columns), n(wall.windowsPerScreen), n(wall.resolutionIndex),
                              n(wall.preview), n(wall.startChannel), n(0), n(0)};
        // The area count is sent only when there are areas, so the frame has 14 fields without
        // them and 15 with them.
        if (wall.cbdAreas > 0)
            fields.append(n(wall.cbdAreas));
        QList<QByteArray> out = {frame("webscreennum", fields)};
        // The full report follows the layout frame in a fixed order. A 2 x 4 wall with two areas,
        // no panel and no preview boards gives 1 + 8 + 2 + 2 + 1 = 14 frames.
        if (wall.screenReport) {
            for (int s = 0; s < wall.rows * wall.columns; ++s)
                out << screenProperty(wall, s);
            out << frame("webpiccfg", {machine, n(w), n(0), n(0), n(0), n(0), n(0), n(0), n(0), n(0)});
            out << frame("webbannercfg", {machine, n(w), n(0), n(0), n(0), n(0), n(0), n(0), n(0), n(0), n(0),
                                          n(0), n(0), n(0), n(0), n(0), n(0), n(0)});
            // Each CBD area: machine 1, board 5 on, four levels, its first loop-in channel 0.
            for (int a = 0; a < wall.cbdAreas; ++a)
                out << frame("webcbdproperty", {n(a), n(w), n(1), n(5 + a), n(4), n(15), n(0), n(1), n(0), n(0),
                                                n(0), n(0)});
            // A custom output resolution of 1920 x 1080 at 60 Hz closes the report.
            if (wall.panelWithLayout)
                out << frame("webuserpanel", {n(2200), n(1125), n(6000), n(44), n(5), n(192), n(41), n(1),
                                              n(1), n(1920), n(1080)});
            // A processor that reports its wall reports the control too, off when never set.
            out << frame("webscreenctrl", m_config.screenControl.isEmpty()
                                              ? QStringList{n(0), n(0), n(9600), QStringLiteral("COM1")}
                                              : m_config.screenControl);
            for (const QStringList &board : m_config.previewBoards)
                out << frame("webpreviewcfg", board);
        }
        return out;
    }
    // One frame per scene, with the scene's own number rather than its list position. A wall
    // without scenes gives no frame at all, so a caller cannot wait for one.
    if (object == QLatin1String("webmode")) {
        QList<QByteArray> out;
        for (const FakeDeviceConfig::Scene &s : wall.scenes)
            out.append(frame("webmode", {machine, n(w), n(s.number), n(1), hexName(s.name)}));
        return out;
    }
    if (object == QLatin1String("windata")) {
        QList<QByteArray> out;
        for (const FakeDeviceConfig::Window &win : wall.windows)
            out.append(windowData(win));
        // The states come after the windows they refer to, and an empty wall sends neither.
        if (wall.statesWithWindows && !wall.windows.isEmpty())
            out.append(windowStates(wall.windows));
        return out;
    }
    return {};
}

// Returns the commands from the first one with this prefix to the end. When none matches, the
// whole list comes back, not an empty one.
QStringList FakeDevice::commandsFrom(const QString &prefix) const
{
    for (int i = 0; i < m_commands.size(); ++i) {
        if (m_commands.at(i).startsWith(prefix))
            return m_commands.mid(i);
    }
    return m_commands;
}

// Runs the event loop until the exact command is in the list; one recorded before the call counts
// too, but one held by a stopped device does not. With factwait.h included ahead, the timeout is
// multiplied by its slowdown factor.
bool FakeDevice::waitForCommand(const QString &command, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return m_commands.contains(command); }, timeoutMs);
}
