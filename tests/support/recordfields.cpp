#include "tests/support/recordfields.h"

#include <QPoint>
#include <QRect>

namespace {

// Collects "prefix.name=value" lines.
class Fields
{
public:
    explicit Fields(const QString &prefix = QString()) : m_prefix(prefix) {}

    void add(const char *name, int v) { put(name, QString::number(v)); }
    void add(const char *name, bool v) { put(name, v ? QStringLiteral("true") : QStringLiteral("false")); }
    void add(const char *name, double v) { put(name, QString::number(v, 'g', 17)); }
    void add(const char *name, const QString &v)
    {
        put(name, v.isNull() ? QStringLiteral("<null>") : QLatin1Char('"') + v + QLatin1Char('"'));
    }
    void add(const char *name, const QRect &v)
    {
        put(name, QStringLiteral("QRect(%1,%2 %3x%4)").arg(v.x()).arg(v.y()).arg(v.width()).arg(v.height()));
    }
    void add(const char *name, const QPoint &v)
    {
        put(name, QStringLiteral("QPoint(%1,%2)").arg(v.x()).arg(v.y()));
    }
    template<typename T, size_t N>
    void add(const char *name, const T (&arr)[N])
    {
        for (size_t i = 0; i < N; ++i)
            add(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i).toLatin1().constData(), arr[i]);
    }
    void nested(const QString &name, const QStringList &lines)
    {
        for (const QString &l : lines)
            m_lines << path(name) + QLatin1Char('.') + l;
    }
    template<typename T>
    void list(const char *name, const QList<T> &items)
    {
        put(QStringLiteral("%1.count").arg(QLatin1String(name)).toLatin1().constData(),
            QString::number(items.size()));
        for (int i = 0; i < items.size(); ++i)
            nested(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i), RecordFields::of(items.at(i)));
    }

    QStringList lines() const { return m_lines; }

private:
    QString path(const QString &name) const
    {
        return m_prefix.isEmpty() ? name : m_prefix + QLatin1Char('.') + name;
    }
    void put(const char *name, const QString &value)
    {
        m_lines << path(QLatin1String(name)) + QLatin1Char('=') + value;
    }

    QString m_prefix;
    QStringList m_lines;
};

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
        f.nested(QStringLiteral("lines[%1]").arg(i),
                 blockFields(l.left, l.top, l.width, l.height, l.horizontal, l.color, l.shown));
    }
    for (int i = 0; i < ScreenInfo::kChars; ++i) {
        const ScreenChar &c = r.chars[i];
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
    f.nested(QStringLiteral("winInfo"), of(r.winInfo));
    f.list("subWinList", r.subWinList);
    return f.lines();
}

} // namespace RecordFields
