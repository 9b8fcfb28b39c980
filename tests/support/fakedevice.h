#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class FakeProcessor;
class QSerialPort;
class QTimer;

// What a scripted processor holds and reports: its walls with their layout, inputs, scenes and
// open windows.
struct FakeDeviceConfig
{
    struct Input
    {
        QString name;
        bool signal = true;  // the channel is on
        int boardClass = 1;
        int source = 4;
    };
    // The decoder of an IP-stream input (source 7): its tiling and the names of its stream slots.
    // The processor does not report them; a client keeps them in its program folder.
    struct StreamDecoder
    {
        int input = 0;
        int splitModel = 0;
        QStringList names;
    };
    struct Window
    {
        int id = 1;
        int input = 0;
        QRect rect;      // wall pixels: left, top, width, height
        int group = 0;
        bool active = false;  // its state, as "winstate" reports it
    };
    // A scene keeps the windows the processor shows when it is recalled.
    struct Scene
    {
        int number = 0;  // as the processor counts: from 0
        QString name;
        QList<Window> windows;
    };
    struct Wall
    {
        int boardGeneration = 1;
        int spliceType = 0;
        int chassis = 0;
        int rows = 2;
        int columns = 2;
        int windowsPerScreen = 4;
        int resolutionIndex = 0;  // a built-in preset row
        int preview = 0;
        int startChannel = 1;
        int outputs = 4;
        int cbdAreas = 0;  // reported after the screen layout only when there are any
        // The layout answer is followed by one "webscrproperty" a screen, the background-picture
        // and banner settings, one "webcbdproperty" a CBD area, the closing "webuserpanel", the
        // display units' control (screenControl) and the preview boards (previewBoards), as a
        // processor reports a wall. False: all of that is lost on the way.
        bool screenReport = true;
        // False: the "webuserpanel" does not come with the rest (it comes later, as the test sends
        // it).
        bool panelWithLayout = true;
        // The answer to the window query ends with the windows' "winstate".
        bool statesWithWindows = false;
        // What the processor keeps of a wall and never reports: the screens' colour values (nine
        // a screen, in the order of the colour keys; a screen not named holds 50 each) and the
        // shield widths. "<config,board,output,color,KEY,S,V>" and "<config,screen,shield,2,H,V>"
        // set them on the current wall; a new layout starts them again.
        QMap<int, QVector<int>> colours;
        int shieldH = 0;
        int shieldV = 0;
        QList<Input> inputs;
        QList<StreamDecoder> decoders;
        QList<Scene> scenes;
        QList<Window> windows;
    };

    // "<webset,webinput,M,W,N>" and "<load,current,W>" name the wall that the input names
    // ("<config,board,input,N,name,HEX>") and the layout ("<config,screen,size,S,R,C,...>") that
    // follow are stored for.
    // The windows of a wall are its open windows: "<open," and "<move," of the current wall set
    // one, "<shut," closes one, "<rset,W>" closes those of wall W. "<save,mode,W,N,NAME>" keeps
    // them as scene N of wall W, "<websave,webmodename,M,W,N,NAME>" renames it and
    // "<delete,mode,W,N,...>" forgets it; "<load,mode,W,N>" opens
    // the scene's windows and reports them as a processor does: one "windata" a window, then
    // their "winstate" (a window is active while its input has a signal).
    QList<Wall> walls;
    int currentWall = 0;
    // The display units' control as the processor reports it after the layout answer of a wall
    // that reports its screens ("webscreenctrl": port flag, protocol, baud rate, port);
    // "<extend,config,screen,...>" sets it and is answered with it. Empty: never set (reported
    // after a layout as off, at 9600 baud on COM1; that command is not answered).
    QStringList screenControl;
    // The preview boards the processor reports after the layout answer of a wall, one
    // "webpreviewcfg" each (its fields after the key). None: a processor without preview boards.
    QList<QStringList> previewBoards;
    // Answers "<get,board,basic,...>" with a basic and a window answer for every input (20 and 25
    // fields) and every output (14 and 25 fields) of the current wall, one datagram each.
    bool answersBoards = false;
    // Frames sent at once after the answer to a link request, as a processor reports on its own.
    QList<QByteArray> afterLink;
    // Frames sent after the answer to every command that starts with the first of the pair.
    QList<QPair<QByteArray, QByteArray>> extraAnswers;
    // How the answers arrive a second time (a processor or a network that repeats datagrams):
    // each frame twice in a row, or the whole answer to a command again, late: just before the
    // answer to the next command, or kLateCopyMs after it when no command follows.
    enum class Repeat { None, EachFrame, LateCopy };
    Repeat repeat = Repeat::None;
    static constexpr int kLateCopyMs = 100;

    // Two walls, small and consistent: wall 0 is 2 x 2 screens with three inputs, two scenes and
    // two windows; wall 1 is 1 x 3 with two inputs, one scene and one window. Wall 0's "Morning"
    // holds its two windows, "Night" one window over the wall; wall 1's "All" its window.
    static FakeDeviceConfig sample();
    // One wall of 4 x 2 screens that puts the canvas's kinds of window on show: a two-window and
    // a four-window output group, a window of a 4 x 4 IP-stream input with named streams, two
    // plain windows, and two free CBD areas.
    static FakeDeviceConfig canvasShow();
    // A processor of the largest size: one wall of 12 x 12 screens, 144 inputs, 144 outputs,
    // 32 scenes and 144 windows (one a screen), which reports its screens and answers board
    // queries.
    static FakeDeviceConfig largest();
};

// A processor on the far end of a link that answers the link-state texts and the data-sync
// queries from its configuration, one reply frame per datagram (or per write on a serial line).
// It records every command it receives, in order.
class FakeDevice : public QObject
{
    Q_OBJECT
public:
    enum Behaviour {
        Answer,      // answers everything it knows
        Silent,      // answers nothing
        LinkOnly,    // confirms the link, then stays silent
        RefuseLink,  // answers every link request with "disconnect"
        Stopped,     // reads nothing: what comes waits, in order, until resume()
    };

    explicit FakeDevice(const FakeDeviceConfig &config = FakeDeviceConfig::sample(),
                        QObject *parent = nullptr);
    ~FakeDevice() override;

    void setBehaviour(Behaviour behaviour) { m_behaviour = behaviour; }
    // Answers again, first what came while stopped, as a stopped process that goes on does.
    void resume();
    // A processor caught in the middle of its answers: of the answer to the next command that
    // starts with `prefix`, `frames` frames go; the rest, and every answer after them, wait in
    // order until releaseAnswers(). heldFrames() counts those waiting.
    void holdAnswersFrom(const QByteArray &prefix, int frames);
    void releaseAnswers();
    // Sends the first frame held; the rest, and every answer after them, still wait. False when
    // none is held.
    bool releaseOne();
    // The processor's own report, in its order: behind the answers held but the last
    // `beforeLast` of them, else at once.
    void report(const QByteArray &frame, int beforeLast = 0);
    int heldFrames() const { return m_heldFrames.size(); }
    const QList<QByteArray> &held() const { return m_heldFrames; }
    // A slow processor: every frame leaves `ms` after the one before, in order (0: at once).
    void setPaceMs(int ms);
    // Frames answered and still waiting for their turn of the pace.
    int pacedFrames() const { return m_paced.size(); }
    // Frames sent so far (after the pace and the drops).
    int framesSent() const { return m_framesSent; }
    // The next frame that starts with `prefix` is lost on the way: it never leaves.
    void dropNextFrame(const QByteArray &prefix) { dropFrames(prefix, 1); }
    // Of the frames that start with `prefix`, the first `skip` go and the `count` after them are
    // lost on the way.
    void dropFrames(const QByteArray &prefix, int count, int skip = 0)
    {
        m_dropPrefix = prefix;
        m_dropCount = count;
        m_dropSkip = skip;
    }
    // A processor that answers out of order: the answer to the next command that starts with
    // `prefix` waits, while the answers after it go, until releaseDeferred().
    void deferAnswerTo(const QByteArray &prefix) { m_deferPrefixes.append(prefix); }
    void releaseDeferred();
    int deferredFrames() const { return m_deferred.size(); }
    int framesDropped() const { return m_framesDropped; }
    const FakeDeviceConfig &config() const { return m_config; }
    FakeDeviceConfig &config() { return m_config; }

    // Answers the datagrams that reach this fake processor.
    void serveUdp(FakeProcessor *processor);
    // Opens a serial line (a pty end) and answers what comes in on it.
    bool serveSerial(const QString &path, qint32 baudRate = 115200);

    // The reply frames to one command text ("<...>"), whatever the behaviour.
    QList<QByteArray> answer(const QByteArray &command) const;

    QStringList commands() const { return m_commands; }
    // The commands from the first one that starts with prefix on (all when none does).
    QStringList commandsFrom(const QString &prefix) const;
    void clearCommands() { m_commands.clear(); }
    bool waitForCommand(const QString &command, int timeoutMs = 5000) const;
    // Late copies (Repeat::LateCopy): whether some wait to go, and how many frames went so far.
    bool lateCopiesWaiting() const { return !m_lateCopies.isEmpty(); }
    int lateCopiesSent() const { return m_lateCopiesSent; }

    // Reply texts as the processor writes them.
    static QString hexName(const QString &name);
    // The text a name is hex-encoded into read back (empty when it is not such a text).
    static QString nameFromHex(const QString &hex);
    // The "windata" answer of one window.
    static QByteArray windowData(const FakeDeviceConfig::Window &window);
    // The answers of a board query of this wall, in the order the processor sends them.
    static QList<QByteArray> boardAnswers(const FakeDeviceConfig::Wall &wall);
    // A "winstate" frame: the count, then (window id, state) for each window named.
    static QByteArray winState(const QList<QPair<int, int>> &states);
    // The "winstate" of the windows as they hold their state.
    static QByteArray windowStates(const QList<FakeDeviceConfig::Window> &windows);
    // The "webscrproperty" answer of screen s of a wall.
    static QByteArray screenProperty(const FakeDeviceConfig::Wall &wall, int s);

signals:
    void commandArrived(const QString &command);

private:
    void handle(const QByteArray &command);
    // Follows the commands that change the windows and scenes; the frames a recall reports.
    QList<QByteArray> keepWindowsAndScenes(const QByteArray &command);
    void send(const QByteArray &frame);
    void sendLateCopies();

    FakeDeviceConfig m_config;
    int m_configWall = -1;  // named by the last wall-setting command; -1: the current wall
    Behaviour m_behaviour = Answer;
    FakeProcessor *m_processor = nullptr;
    QSerialPort *m_serial = nullptr;
    QByteArray m_serialBuffer;
    QStringList m_commands;
    QList<QByteArray> m_held; // read only once resumed
    QByteArray m_holdPrefix;
    int m_holdAfter = 0;
    bool m_holding = false;
    QList<QByteArray> m_heldFrames; // answered, not yet sent
    QList<QByteArray> m_lateCopies;
    QTimer *m_lateCopyTimer = nullptr;
    int m_lateCopiesSent = 0;
    void sendNow(const QByteArray &frame);
    void sendPaced();
    int m_paceMs = 0;
    QTimer *m_paceTimer = nullptr;
    QList<QByteArray> m_paced;
    int m_framesSent = 0;
    QByteArray m_dropPrefix;
    int m_dropCount = 0;
    int m_dropSkip = 0;
    int m_framesDropped = 0;
    QList<QByteArray> m_deferPrefixes;
    QList<QByteArray> m_deferred;
};
