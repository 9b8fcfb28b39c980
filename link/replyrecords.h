#pragma once

// The processor's replies as typed records. One parser per reply key reads the fields after the
// key, makes every check that needs only the frame (field count, numbers, ranges that do not
// depend on the store) and logs a refusal once. Checks that need the store stay with the code
// that applies the record.

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace Reply {

// Field counts the keys need at least.
constexpr int kTemperatureFields = 2;
constexpr int kInputStateFields = 2;
constexpr int kWebSplitNumFields = 3;
constexpr int kMatrixFields = 4;
constexpr int kWebInputMainFields = 9;
constexpr int kWebScreenNumFields = 14;
constexpr int kWebScrPropertyFields = 18;
constexpr int kWebUserPanelFields = 11;
constexpr int kWebPicCfgFields = 10;
constexpr int kWebBannerCfgFields = 18;
constexpr int kWebScreenCtrlFields = 4;
constexpr int kWebPreviewCfgFields = 10;
constexpr int kWebCbdPropertyFields = 12;
constexpr int kWebCurrenSplitFields = 2;
constexpr int kWebModeFields = 5;
constexpr int kWinDataFields = 14;

// Bound for counts a reply names (inputs, outputs, areas, channels).
constexpr int kMaxCount = 4096;
// Channel totals of a matrix answer: the output board records.
constexpr int kMaxChannelTotal = 144;
// Splice walls: the wall store's bound less the monitor and matrix pseudo-walls.
constexpr int kMaxSpliceWalls = 254;
// Screens of one wall.
constexpr int kMaxScreens = 4096;
// Channel pairs of one screen.
constexpr int kScreenChannels = 4;
// Board inputs of one CBD area.
constexpr int kCbdPorts = 4;
// Preview boards, streams of one board and places of one stream.
constexpr int kMaxPreviewBoards = 1024;
constexpr int kPreviewStreams = 4;
constexpr int kMaxPreviewPlaces = 64;
// Window groups.
constexpr int kFirstGroup = 1;
constexpr int kLastGroup = 72;

// "temperature": the raw sensor value and its degrees.
struct Temperature
{
    int raw = 0;
    float celsius = 0.0f;
};

// "linkstate": the link the service reports.
enum class LinkKind { SerialPort, Network, Disconnected };
struct LinkStateRecord
{
    LinkKind kind = LinkKind::Disconnected;
};

// "winstate": the signal state of each numbered window. Ids below 1 are kept; the canvas skips
// them with a log line.
struct WinStateEntry
{
    int id = 0;
    int state = 0;
};
struct WinState
{
    QVector<WinStateEntry> windows;
};

// "winid" and "wininfo": acknowledgements without fields the client reads.
struct WinId
{
};
struct WinInfo
{
};

// "board": board information answers, told apart by their field count.
enum class BoardAnswerKind { Basic = 14, Identity = 20, Window = 25, Ddc = 260 };
enum class BoardOwner { Input, Output, Other };
struct BoardAnswer
{
    BoardAnswerKind kind = BoardAnswerKind::Basic;
    BoardOwner owner = BoardOwner::Other;
    int index = 0;
    QVector<int> values;    // every field as a number (0 where it is none), field 0 included
    QStringList fields;     // the frame as sent, for the board dialog
};

// "inputstate": the board state of one input of the current wall.
struct InputState
{
    int channel = 0;
    int state = 0;
};

// "websplitnum": the device's wall count and current wall.
struct WebSplitNum
{
    int count = 0;          // < 1: the device has no walls yet
    int current = 0;
    bool needsConfig() const { return count < 1; }
};

// "matrix": input and output totals of one wall.
struct MatrixTotals
{
    int wall = 0;
    int inputs = 0;
    int outputs = 0;
    QStringList fields;
};

// "webinputmain": one input of the wall it names.
struct WebInputMain
{
    int wall = 0;
    int channel = 0;
    int sub = 0;
    QString hexName;
    bool state = false;
    int type = 0;
    int source = 0;
};

// "webscreennum": one wall's layout.
struct WebScreenNum
{
    int wall = 0;
    int boardGeneration = 0;
    int spliceType = 0;
    int chassis = 0;
    int rows = 0;
    int columns = 0;
    int windowsPerScreen = 0;
    int resolution = 0;
    bool preview = false;
    int startChannel = 0;
    int cbdCount = 0;       // > 0: the wall's CBD area count
};

// "webscrproperty": one screen of the current wall.
struct ScreenPair
{
    int local = 0;          // 0: unused, else 1 .. kScreenChannels
    int output = 0;         // 1 .. outputs when local is set
};
struct WebScrProperty
{
    int screen = 0;
    int cardIndex = 0;
    int machineId = 0;
    int windowsPerScreen = 0;
    std::array<ScreenPair, kScreenChannels> pairs{};
    int subMode = 0;
    QRect grid;             // left, top, right, bottom as sent
};

// "webuserpanel": the custom output timing.
struct WebUserPanel
{
    int hTotal = 0, vTotal = 0;
    int refreshHundredths = 0;
    int hSync = 0, vSync = 0;
    int hSyncBack = 0, vSyncBack = 0;
    int hFlag = 0, vFlag = 0;
    int hActive = 0, vActive = 0;
};

// "webpiccfg": a wall's background picture.
struct WebPicCfg
{
    int wall = 0;
    int mode = 0;
    bool flag = false;
    int matrixChannel = 0;
    QRect size;             // x, y, width, height as sent
};

// "webbannercfg": a wall's banner.
struct WebBannerCfg
{
    int wall = 0;
    int osdMode = 0;
    bool rollEnable = false;
    int rollSpeed = 0;
    bool backTransparent = false;
    bool osdFlag = false;
    int matrixChannel = 0;
    QRect charRect;
    QRect showSize;
};

// "webscreenctrl": the display-unit control port.
struct WebScreenCtrl
{
    bool usePcPort = false;
    int protocol = 0;       // checked against the protocol rows by the applier
    int baudRate = 0;
    QString port;           // checked against this machine's ports by the applier
};

// "webpreviewcfg": one preview board.
struct PreviewStream
{
    bool enabled = false;
    QVector<int> channels;  // places entries, -1 for an empty place
};
struct WebPreviewCfg
{
    int position = 0;
    int showMode = 0;
    int cardType = 0;
    int places = 0;
    std::array<PreviewStream, kPreviewStreams> streams;
    bool hasBoard = false;  // field 3: the board record (id and address) follows
    int boardId = 0;
    QString ip;
};

// "webcbdproperty": one CBD area.
struct WebCbdProperty
{
    int area = 0;
    int wall = 0;
    int machineId = 0;
    int boardId = 0;
    int levelCount = 0;
    int levelMask = 0;
    int ringIn = 0;
    int ringInMachine = 0;
    std::array<int, kCbdPorts> boardInput{};
};

// "webcurrensplit": the device's current wall.
struct WebCurrenSplit
{
    int wall = 0;
};

// "webmode": one saved scene of the wall it names, or the end of the list.
struct WebMode
{
    int wall = 0;
    bool present = false;   // false: no scene in this slot
    int scene = 0;
    QString hexName;
};

// "windata": one window of the current wall.
struct WinData
{
    int winIndex = 0;
    int input = 0;
    QRect rect;             // from left, top, right, bottom (inclusive)
    int group = 0;
    bool grouped() const { return group >= kFirstGroup && group <= kLastGroup; }
};

std::optional<Temperature> temperature(const QStringList &fields);
std::optional<LinkStateRecord> linkState(const QStringList &fields);
std::optional<WinState> winState(const QStringList &fields);
std::optional<WinId> winId(const QStringList &fields);
std::optional<WinInfo> winInfo(const QStringList &fields);
std::optional<BoardAnswer> board(const QStringList &fields);
std::optional<InputState> inputState(const QStringList &fields);
std::optional<WebSplitNum> webSplitNum(const QStringList &fields);
std::optional<MatrixTotals> matrix(const QStringList &fields);
std::optional<WebInputMain> webInputMain(const QStringList &fields);
std::optional<WebScreenNum> webScreenNum(const QStringList &fields);
std::optional<WebScrProperty> webScrProperty(const QStringList &fields);
std::optional<WebUserPanel> webUserPanel(const QStringList &fields);
std::optional<WebPicCfg> webPicCfg(const QStringList &fields);
std::optional<WebBannerCfg> webBannerCfg(const QStringList &fields);
std::optional<WebScreenCtrl> webScreenCtrl(const QStringList &fields);
std::optional<WebPreviewCfg> webPreviewCfg(const QStringList &fields);
std::optional<WebCbdProperty> webCbdProperty(const QStringList &fields);
std::optional<WebCurrenSplit> webCurrenSplit(const QStringList &fields);
std::optional<WebMode> webMode(const QStringList &fields);
std::optional<WinData> winData(const QStringList &fields);

// Runs the parser of `key` and tells whether it accepted the fields; false for unknown keys.
bool accepts(const QString &key, const QStringList &fields);

// While one lives, the parsers on its thread refuse a frame without a log line: a look ahead of
// the frame's handler, which logs the refusal itself.
class QuietRefusals
{
public:
    QuietRefusals();
    ~QuietRefusals();
    QuietRefusals(const QuietRefusals &) = delete;
    QuietRefusals &operator=(const QuietRefusals &) = delete;

private:
    bool m_was;
};
// Every key a parser reads.
QStringList keys();

} // namespace Reply
