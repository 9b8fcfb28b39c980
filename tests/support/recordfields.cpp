/*
 * Flattens model records into lists of text lines that can be compared position by position. Each
 * overload fills a fresh Fields object with one call per member or member group and returns its
 * lines, so the order of the calls is the order of the result. A record inside another record goes
 * through its own overload first; the caller then puts the member name and a dot in front of each
 * returned line. A member without a call here has no line and so takes no part in a comparison.
 * Nothing is shared between two calls.
 */
#include "tests/support/recordfields.h"

#include <QFont>
#include <QPoint>
#include <QRect>

#include <array>

namespace {

// Collects "prefix.name=value" lines.
class Fields
{
public:
    // The records below build their Fields without a prefix, so names start out bare. The path is
    // added afterwards, from the outside, through nested().
    explicit Fields(const QString &prefix = QString()) : m_prefix(prefix) {}

    // Smaller integers such as quint8 or short promote to int and land here too. An unsigned int
    // or a 64-bit integer would fit the int, bool and double overloads equally well and would not
    // compile without a cast.
    void add(const char *name, int v) { put(name, QString::number(v)); }
    // Needed beside the int overload: without it a bool would promote to int and print as 1 or 0.
    void add(const char *name, bool v) { put(name, v ? QStringLiteral("true") : QStringLiteral("false")); }
    // 17 significant digits are enough to give two different doubles two different texts. The
    // price is that 0.1 prints as 0.10000000000000001.
    void add(const char *name, double v) { put(name, QString::number(v, 'g', 17)); }
    void add(const char *name, const QString &v)
    {
        // QString's == treats a null and an empty string as equal, but this text keeps them apart:
        // a null one prints <null>, an empty one a pair of quotes. The quotes also make leading
        // and trailing spaces visible, and a string that really holds the text <null> still
        // differs because it is quoted.
        put(name, v.isNull() ? QStringLiteral("<null>") : QLatin1Char('"') + v + QLatin1Char('"'));
    }
    void add(const char *name, const QRect &v)
    {
        // Position and size, not the two corners: a rectangle at 10,20 that is 300 wide and 200
        // high prints QRect(10,20 300x200).
        put(name, QStringLiteral("QRect(%1,%2 %3x%4)").arg(v.x()).arg(v.y()).arg(v.width()).arg(v.height()));
    }
    void add(const char *name, const QPoint &v)
    {
        put(name, QStringLiteral("QPoint(%1,%2)").arg(v.x()).arg(v.y()));
    }
    // Takes built-in arrays. Each element goes back through add(), so its own type picks the
    // format, and an array of arrays gives names like name[0][1]. The length is part of the type,
    // so there is no count line.
    template<typename T, size_t N>
    void add(const char *name, const T (&arr)[N])
    {
        // The Latin-1 copy of the indexed name is a temporary that lives until the end of the
        // whole add() statement, so the pointer stays valid during the call. It must not be stored
        // beyond that.
        for (size_t i = 0; i < N; ++i)
            add(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i).toLatin1().constData(), arr[i]);
    }
    // The whole font becomes one line, so a mismatch names the font member but not which attribute
    // differs.
    void add(const char *name, const QFont &v) { put(name, v.toString()); }
    // Writes the count first, so an empty list still leaves a trace and a difference in length
    // shows up before the entries do. The list a, b gives name.count=2, name[0]="a" and
    // name[1]="b".
    void add(const char *name, const QStringList &v)
    {
        put(QStringLiteral("%1.count").arg(QLatin1String(name)).toLatin1().constData(), QString::number(v.size()));
        for (int i = 0; i < v.size(); ++i)
            add(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i).toLatin1().constData(), v.at(i));
    }
    // std::array does not match the built-in array overload and needs this one. The lines have the
    // same form, so changing a member from one kind to the other leaves the result as it was.
    template<typename T, size_t N>
    void add(const char *name, const std::array<T, N> &arr)
    {
        for (size_t i = 0; i < N; ++i)
            add(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i).toLatin1().constData(), arr[i]);
    }
    // Both numbers share one line, local first: local 3 and global 12 print {3, 12}. In an array
    // the index goes into the name, as in name[0]={3, 12}.
    void add(const char *name, const ExternChannel &v)
    {
        put(name, QStringLiteral("{%1, %2}").arg(v.local).arg(v.global));
    }
    // Moves finished lines one level down by extending only their front; the value after the
    // equals sign stays untouched. With the name winList[0], the line winInfo.lock=true becomes
    // winList[0].winInfo.lock=true. An empty list of lines adds nothing.
    void nested(const QString &name, const QStringList &lines)
    {
        for (const QString &l : lines)
            m_lines << path(name) + QLatin1Char('.') + l;
    }
    // For lists of records: a count line, then the lines of each entry under name[0], name[1] and
    // so on. An empty list gives just name.count=0.
    template<typename List>
    void list(const char *name, const List &items)
    {
        // Uses put() directly because the number is already text; add() would take it for a string
        // and wrap it in quotes.
        put(QStringLiteral("%1.count").arg(QLatin1String(name)).toLatin1().constData(),
            QString::number(items.size()));
        // The qualified name is looked up where this template is written, so only overloads
        // declared before this point are found. A new record type kept in a list needs its of()
        // declared in the header; a definition further down is not enough.
        for (int i = 0; i < items.size(); ++i)
            nested(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i), RecordFields::of(items.at(i)));
    }

    QStringList lines() const { return m_lines; }

private:
    QString path(const QString &name) const
    {
        return m_prefix.isEmpty() ? name : m_prefix + QLatin1Char('.') + name;
    }
    // The add() overloads for single values end here. The value is written as it comes, without
    // escaping, so quoting is up to the caller.
    void put(const char *name, const QString &value)
    {
        m_lines << path(QLatin1String(name)) + QLatin1Char('=') + value;
    }

    QString m_prefix;
    // Lines in the order of the calls. Moving a call moves its line, which matters to a caller
    // that compares against a list written out by hand.
    QStringList m_lines;
};

// Shared by screen lines and characters, whose six numbers have different names, so the lines are
// keyed by position, 0 to 5. The parameters are plain ints in a row: two swapped arguments still
// compile and only show as values under the wrong key.
QStringList blockFields(int a, int b, int c, int d, int e, int f, bool shown)
{
    Fields x;
    x.add("0", a);
    x.add("1", b);
    x.add("2", c);
    x.add("3", d);
    x.add("4", e);
    x.add("5", f);
    x.add("shown", shown);
    return x.lines();
}

} // namespace

namespace RecordFields {

QStringList of(const ScreenInfo &r)
{
    Fields f;
    f.add("cardIndex", r.cardIndex);
    f.add("machineId", r.machineId);
    f.add("windowsPerScreen", r.windowsPerScreen);
    f.add("subMode", r.subMode);
    f.add("resolutionIndex", r.resolutionIndex);
    f.add("resolutionCode", r.resolutionCode);
    f.add("outputWidth", r.outputWidth);
    f.add("outputHeight", r.outputHeight);
    f.add("gridRect", r.gridRect);
    f.add("fusionRect", r.fusionRect);
    for (int i = 0; i < ScreenInfo::kChannels; ++i) {
        // Built by hand as two lines, such as channels[0].local=3 and channels[0].global=12, so a
        // mismatch tells which of the two numbers differs.
        f.nested(QStringLiteral("channels[%1]").arg(i),
                 {QStringLiteral("local=%1").arg(r.channels[i].local),
                  QStringLiteral("global=%1").arg(r.channels[i].global)});
    }
    f.add("screenParamA", r.screenParamA);
    f.add("screenParamB", r.screenParamB);
    f.add("screenParamC", r.screenParamC);
    f.add("screenParamD", r.screenParamD);
    f.add("colorValues", r.colorValues);
    f.add("screenEnabled", r.screenEnabled);
    f.add("screenParamE", r.screenParamE);
    for (int i = 0; i < ScreenInfo::kLines; ++i) {
        const ScreenLine &l = r.lines[i];
        // Keys 0 to 3 are left, top, width and height, 4 is horizontal and 5 is color. A mismatch
        // at lines[2].4 is therefore about horizontal of the third line.
        f.nested(QStringLiteral("lines[%1]").arg(i),
                 blockFields(l.left, l.top, l.width, l.height, l.horizontal, l.color, l.shown));
    }
    for (int i = 0; i < ScreenInfo::kChars; ++i) {
        const ScreenChar &c = r.chars[i];
        // Here keys 0 and 1 are the burn position, 2 and 3 the size, and 4 and 5 are left and top.
        // The same key means something else than under lines[...].
        f.nested(QStringLiteral("chars[%1]").arg(i),
                 blockFields(c.burnLeft, c.burnTop, c.width, c.height, c.left, c.top, c.shown));
    }
    return f.lines();
}

QStringList of(const CBDInfo &r)
{
    Fields f;
    f.add("name", r.name);
    f.add("levelCount", r.levelCount);
    f.add("window", r.window);
    f.add("boardId", r.boardId);
    f.add("machineId", r.machineId);
    f.add("boardInput", r.boardInput);
    f.add("ringIn", r.ringIn);
    f.add("ringInMachine", r.ringInMachine);
    f.add("cbdParam", r.cbdParam);
    f.add("levelMask", r.levelMask);
    f.add("used", r.used);
    return f.lines();
}

QStringList of(const FusionInfo &r)
{
    Fields f;
    f.add("fusionParamA", r.fusionParamA);
    f.add("seamNo", r.seamNo);
    f.add("widthProportion", r.widthProportion);
    f.add("fusionWidth", r.fusionWidth);
    f.add("fusionParamB", r.fusionParamB);
    f.add("fusionParamC", r.fusionParamC);
    return f.lines();
}

QStringList of(const SwitcherInfo &r)
{
    Fields f;
    f.add("id", r.id);
    f.add("name", r.name);
    f.add("switcherOn", r.switcherOn);
    f.add("ringIn", r.ringIn);
    f.add("triggerInputCh", r.triggerInputCh);
    f.add("triggerOutputCh", r.triggerOutputCh);
    f.add("prepareChannel", r.prepareChannel);
    f.add("curDisplayCh", r.curDisplayCh);
    f.add("switcherBoardId", r.switcherBoardId);
    f.add("switcherType", r.switcherType);
    f.add("used", r.used);
    f.add("window", r.window);
    return f.lines();
}

QStringList of(const WindowInfo &r)
{
    Fields f;
    f.add("inputINdex", r.inputINdex);
    f.add("winId", r.winId);
    f.add("lock", r.lock);
    f.add("winFlagB", r.winFlagB);
    f.add("winFlagC", r.winFlagC);
    f.add("cbdState", r.cbdState);
    f.add("infoState", r.infoState);
    f.add("cbdIndex", r.cbdIndex);
    f.add("subChannel", r.subChannel);
    f.add("winRect", r.winRect);
    f.add("rectB", r.rectB);
    f.add("rectC", r.rectC);
    f.add("rectD", r.rectD);
    f.add("winParam", r.winParam);
    f.add("preview", r.preview);
    f.add("switcherState", r.switcherState);
    f.add("switcherIndex", r.switcherIndex);
    f.add("splitMode", r.splitMode);
    return f.lines();
}

QStringList of(const SubWindowInfo &r)
{
    Fields f;
    f.add("subParam", r.subParam);
    f.add("sourceInput", r.sourceInput);
    f.add("childIndex", r.childIndex);
    f.add("parentId", r.parentId);
    f.add("subFlagA", r.subFlagA);
    f.add("subFlagB", r.subFlagB);
    f.add("subFlagC", r.subFlagC);
    f.add("subChannel", r.subChannel);
    f.add("requestRect", r.requestRect);
    f.add("childRect", r.childRect);
    f.add("subRectC", r.subRectC);
    f.add("subRectD", r.subRectD);
    f.add("subParam2", r.subParam2);
    return f.lines();
}

QStringList of(const StoreWinInfo &r)
{
    Fields f;
    // The winInfo prefix keeps the window's own values apart from those of its sub-windows, which
    // use some of the same names, such as subChannel.
    f.nested(QStringLiteral("winInfo"), of(r.winInfo));
    f.list("subWinList", r.subWinList);
    return f.lines();
}

QStringList of(const BackpicInfo &r)
{
    Fields f;
    f.add("origin", r.origin);
    f.add("picRect", r.picRect);
    f.add("backpicSize", r.backpicSize);
    f.add("matrixCh", r.matrixCh);
    f.add("picParam", r.picParam);
    return f.lines();
}

QStringList of(const BannerInfo &r)
{
    Fields f;
    f.add("location", r.location);
    f.add("showSize", r.showSize);
    f.add("charRect", r.charRect);
    f.add("font", r.font);
    f.add("textLines", r.textLines);
    f.add("charColor", r.charColor);
    f.add("backColor", r.backColor);
    f.add("backTransparent", r.backTransparent);
    f.add("rollEnable", r.rollEnable);
    f.add("rollSpeed", r.rollSpeed);
    f.add("matrixCh", r.matrixCh);
    f.add("bannerParam", r.bannerParam);
    return f.lines();
}

QStringList of(const ScreenCtrlInfo &r)
{
    Fields f;
    f.add("ctrlDelay", r.ctrlDelay);
    f.add("protocolIndex", r.protocolIndex);
    f.add("openCmd", r.openCmd);
    f.add("closeCmd", r.closeCmd);
    // Runs to the class constant and writes no count line; the names have the same form as those
    // of the array overloads.
    for (int i = 0; i < ScreenCtrlInfo::kExpand; ++i)
        f.add(QStringLiteral("expandCmd[%1]").arg(i).toLatin1().constData(), r.expandCmd[i]);
    f.add("expandName", r.expandName);
    f.add("openCmdB", r.openCmdB);
    f.add("closeCmdB", r.closeCmdB);
    f.add("ctrlFlagA", r.ctrlFlagA);
    f.add("ctrlFlagB", r.ctrlFlagB);
    f.add("COM", r.COM);
    f.add("BaudRate", r.BaudRate);
    f.add("usePcPort", r.usePcPort);
    return f.lines();
}

QStringList of(const MatrixCtrlInfo &r)
{
    Fields f;
    f.add("vgaInterval", r.vgaInterval);
    f.add("vgaProtocol", r.vgaProtocol);
    f.add("vgaMachineId", r.vgaMachineId);
    f.add("avInterval", r.avInterval);
    f.add("avProtocol", r.avProtocol);
    f.add("avMachineId", r.avMachineId);
    f.add("hdmiInterval", r.hdmiInterval);
    f.add("hdmiProtocol", r.hdmiProtocol);
    f.add("hdmiMachineId", r.hdmiMachineId);
    f.add("matrixKind", r.matrixKind);
    f.add("COM", r.COM);
    f.add("BaudRate", r.BaudRate);
    f.add("useSerialPort", r.useSerialPort);
    f.add("customerMatrix", r.customerMatrix);
    f.add("matrixFlagA", r.matrixFlagA);
    f.add("independentCtrl", r.independentCtrl);
    f.add("wallIndex", r.wallIndex);
    f.add("videoMatrix", r.videoMatrix);
    return f.lines();
}

QStringList of(const WallInfo &r)
{
    Fields f;
    f.add("active", r.active);
    f.add("name", r.name);
    f.add("workIndex", r.workIndex);
    f.add("wallWidth", r.wallWidth);
    f.add("wallHeight", r.wallHeight);
    f.add("spliceType", r.spliceType);
    f.add("boardGeneration", r.boardGeneration);
    f.add("chassisIndex", r.chassisIndex);
    f.add("startChannel", r.startChannel);
    f.add("columns", r.columns);
    f.add("rows", r.rows);
    f.add("windowsPerScreen", r.windowsPerScreen);
    f.add("resolutionIndex", r.resolutionIndex);
    f.add("auxWidth", r.auxWidth);
    f.add("auxHeight", r.auxHeight);
    f.add("outputWidth", r.outputWidth);
    f.add("outputHeight", r.outputHeight);
    f.add("backpicMode", r.backpicMode);
    f.add("backpicFlag", r.backpicFlag);
    f.nested(QStringLiteral("backpicInfo"), of(r.backpicInfo));
    f.add("osdMode", r.osdMode);
    f.add("osdFlag", r.osdFlag);
    f.nested(QStringLiteral("bannerInfo"), of(r.bannerInfo));
    f.add("screenParam", r.screenParam);
    f.add("wallParamA", r.wallParamA);
    f.add("shieldVWidth", r.shieldVWidth);
    f.add("shieldHWidth", r.shieldHWidth);
    f.add("wallParamD", r.wallParamD);
    f.add("wallParamE", r.wallParamE);
    f.add("wallFlagA", r.wallFlagA);
    f.add("autoCalculate", r.autoCalculate);
    f.add("autoSaveMode", r.autoSaveMode);
    f.add("autoSaveIndex", r.autoSaveIndex);
    f.add("wallFlagC", r.wallFlagC);
    // Both control records have COM and BaudRate; only the prefixes ctrlInfo and matrixCtrlInfo
    // tell those lines apart.
    f.nested(QStringLiteral("ctrlInfo"), of(r.ctrlInfo));
    f.nested(QStringLiteral("matrixCtrlInfo"), of(r.matrixCtrlInfo));
    // The lists come last. When two walls differ in the length of a list, the lines after its
    // count line shift, so the first mismatch is the one to read.
    f.list("cbdList", r.cbdList);
    f.list("screenList", r.screenList);
    f.list("winList", r.winList);
    f.list("fusionList", r.fusionList);
    f.list("switcherList", r.switcherList);
    return f.lines();
}

QStringList of(const IPCStreamInfo &r)
{
    Fields f;
    f.add("url", r.url);
    f.add("streamName", r.streamName);
    f.add("streamParamA", r.streamParamA);
    f.add("streamParamB", r.streamParamB);
    return f.lines();
}

QStringList of(const StreamDecInfo &r)
{
    Fields f;
    f.add("inputIndex", r.inputIndex);
    f.add("splitMode", r.splitMode);
    // Entries get streams[0], streams[1] and so on in front; a caller that lists these records
    // puts its own name before that, so paths grow from the inside out.
    f.list("streams", r.streams);
    return f.lines();
}

QStringList of(const ExternInfo &r)
{
    Fields f;
    f.add("extIndex", r.extIndex);
    f.add("extValue", r.extValue);
    f.add("name", r.name);
    f.add("splitModel", r.splitModel);
    f.add("resolutionIndex", r.resolutionIndex);
    f.add("boardType", r.boardType);
    f.add("inputs", r.inputs);
    f.add("sourceType", r.sourceType);
    f.add("boardNo", r.boardNo);
    f.add("machineNo", r.machineNo);
    f.add("wallNo", r.wallNo);
    f.add("outputBit", r.outputBit);
    f.add("winCount", r.winCount);
    f.add("channels", r.channels);
    f.add("extParamA", r.extParamA);
    f.add("extParamB", r.extParamB);
    f.add("rect", r.rect);
    return f.lines();
}

QStringList of(const ModeInfo &r)
{
    Fields f;
    f.add("name", r.name);
    f.add("number", r.number);
    f.add("picPath", r.picPath);
    f.list("winList", r.winList);
    f.list("decList", r.decList);
    return f.lines();
}

QStringList of(const ExternModeInfo &r)
{
    Fields f;
    f.add("name", r.name);
    f.add("number", r.number);
    f.add("picPath", r.picPath);
    f.list("outputs", r.outputs);
    return f.lines();
}

} // namespace RecordFields
