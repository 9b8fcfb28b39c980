#include "app/appproject.h"

#include "link/commandlayer.h"
#include "link/replytext.h"
#include "model/globals.h"
#include "wall/workarea.h"

#include "ui_appproject.h"
#include "app/common/logcategory.h"

#include <QHash>
#include <QVector>
#include <QtDebug>

#include <numeric>

// Every key the processor answers with, the fields its handler reads at least, and the handler.
// Keys compare exactly; a key not listed is dropped.
const Appproject::ReplyEntry Appproject::replyTable[] = {
    {"temperature", 2, &Appproject::replyTemperature},
    {"linkstate", 1, &Appproject::replyLinkState},
    {"winstate", 1, &Appproject::replyWinState},
    {"winid", 0, &Appproject::replyWinId},
    {"wininfo", 0, &Appproject::replyWinInfo},
    {"board", 2, &Appproject::replyBoard},
    {"inputstate", 2, &Appproject::replyInputState},
    {"websplitnum", 3, &Appproject::replyWebSplitNum},
    {"matrix", 4, &Appproject::replyMatrix},
    {"webinputmain", 9, &Appproject::replyWebInputMain},
    {"webscreennum", 14, &Appproject::replyWebScreenNum},
    {"webscrproperty", 18, &Appproject::replyWebScrProperty},
    {"webuserpanel", 11, &Appproject::replyWebUserPanel},
    {"webpiccfg", 10, &Appproject::replyWebPicCfg},
    {"webbannercfg", 18, &Appproject::replyWebBannerCfg},
    {"webscreenctrl", 4, &Appproject::replyWebScreenCtrl},
    {"webpreviewcfg", 10, &Appproject::replyWebPreviewCfg},
    {"webcbdproperty", 12, &Appproject::replyWebCbdProperty},
    {"webcurrensplit", 2, &Appproject::replyWebCurrenSplit},
    {"webmode", 5, &Appproject::replyWebMode},
    {"windata", 14, &Appproject::replyWinData},
};

namespace {

// The fields at `positions` as decimal integers. The processor sends numbers there; a frame
// with anything else is damaged and is dropped with a log line rather than read as zeros.
bool readNumbers(const char *key, const QStringList &fields, const QVector<int> &positions,
                 QVector<int> &values)
{
    values.clear();
    for (int pos : positions) {
        bool ok = false;
        const int v = fields.value(pos).toInt(&ok);
        if (!ok) {
            qCWarning(lcApp) << "Appproject::slotsCcsmRecvStrMsg ->" << "reply" << key << "field" << pos
                       << "is not a number:" << fields.value(pos) << "- dropped";
            return false;
        }
        values.append(v);
    }
    return true;
}

QVector<int> allPositions(const QStringList &fields)
{
    QVector<int> p(fields.size());
    std::iota(p.begin(), p.end(), 0);
    return p;
}

} // namespace

QStringList Appproject::replyKeys()
{
    QStringList keys;
    for (const ReplyEntry &e : replyTable)
        keys.append(QLatin1String(e.key));
    return keys;
}

void Appproject::slotsRecvFromAppServiceData(QString info)
{
    if (!info.contains(QLatin1String("temperature")))
        qCDebug(lcApp) << "Appproject::slotsRecvFromAppServiceData" << info;
    slotsCcsmRecvStrMsg(info);
}

void Appproject::slotsCcsmRecvStrMsg(QString strHex)
{
    // A text that mentions the temperature anywhere is read as a temperature reply and nothing
    // else, even when its first field turns out to be another key.
    if (ReplyText::mentionsTemperature(strHex)) {
        QStringList fields;
        if (ReplyText::temperatureFields(strHex, fields))
            dispatchFrame(QStringLiteral("temperature"), fields);
        return;
    }
    qCDebug(lcApp) << "1-[Recv]" << strHex;
    const QList<ReplyText::Frame> frames = ReplyText::splitFrames(strHex);
    for (const ReplyText::Frame &frame : frames) {
        qCDebug(lcApp) << "Appproject::slotsCcsmRecvStrMsg" << "->"
                 << QString(QStringLiteral("<<<<<<<strEnd>>>>>>>") + frame.text);
        dispatchFrame(frame.key, frame.fields);
    }
}

void Appproject::dispatchFrame(const QString &key, const QStringList &fields)
{
    static const QHash<QString, const ReplyEntry *> byKey = [] {
        QHash<QString, const ReplyEntry *> h;
        for (const ReplyEntry &e : replyTable)
            h.insert(QLatin1String(e.key), &e);
        return h;
    }();
    const ReplyEntry *entry = byKey.value(key, nullptr);
    if (!entry)
        return;
    if (fields.size() < entry->minFields) {
        qCWarning(lcApp) << "Appproject::slotsCcsmRecvStrMsg ->" << "reply" << key << "has" << fields.size()
                   << "fields, needs" << entry->minFields << "- dropped";
        return;
    }
    (this->*(entry->handler))(fields);
}

void Appproject::replyTemperature(const QStringList &fields)
{
    QVector<int> v;
    if (!readNumbers("temperature", fields, {1}, v))
        return;
    const float t = ReplyText::temperatureCelsius(v.at(0));
    ui->labDevTemp->setStyleSheet(QStringLiteral("color:#000;font-size:15px;"));
    ui->labDevTemp->setText(tr("Temp: ") + QString::number(double(t), 'f', 2) + QChar(0x00B0)
                            + QLatin1Char('C'));
}

void Appproject::replyWinState(const QStringList &fields)
{
    QVector<int> v;
    if (!readNumbers("winstate", fields, allPositions(fields), v))
        return;
    for (int n : qAsConst(v))
        qCDebug(lcApp) << "----" << n;
    workArea->setWinStateInfo(fields);
}

void Appproject::replyWinId(const QStringList &)
{
    qCDebug(lcApp) << "GetTZ4mWinID:" << "winid";
}

void Appproject::replyWinInfo(const QStringList &)
{
    qCDebug(lcApp) << "GetTZ4mWinInfo:" << "wininfo";
}

void Appproject::replyBoard(const QStringList &fields)
{
    setReturnBoardAnalysis(fields);
}

void Appproject::replyInputState(const QStringList &fields)
{
    QVector<int> v;
    if (!readNumbers("inputstate", fields, {0, 1}, v))
        return;
    const int channel = v.at(0);
    if (workState < 0 || workState >= Globals::spliceNumber || channel < 0
        || channel >= Globals::getInputInfoLenght(workState)) {
        qCWarning(lcApp) << "Appproject::slotsCcsmRecvStrMsg ->" << "inputstate for channel" << channel
                   << "of wall" << workState << "is out of range - dropped";
        return;
    }
    Globals::setInputBoardState(v.at(1), workState, channel);
    setSpliceInputInit();
}

void Appproject::replyWebCurrenSplit(const QStringList &fields)
{
    qCDebug(lcApp) << "web cur split..................|" << fields.at(0) << fields.at(1);
    QVector<int> v;
    if (!readNumbers("webcurrensplit", fields, {1}, v))
        return;
    const int wall = v.at(0);
    if (wall >= 0)
        setCurWorkState(wall, false);
}

void Appproject::replyWebMode(const QStringList &fields)
{
    QVector<int> v;
    if (!readNumbers("webmode", fields, {2, 3}, v))
        return;
    if (v.at(1) != 0) {
        const int scene = v.at(0);
        // Counted from 0: the wall's scenes 1 to kMaxScenes.
        if (scene < 0 || scene >= WorkArea::kMaxScenes) {
            qCWarning(lcApp) << "Appproject::slotsCcsmRecvStrMsg ->" << "webmode scene" << scene
                       << "is out of range - dropped";
            return;
        }
        ModeInfo mode;
        mode.name = Commandlayer::unicodeToString(fields.at(4));
        mode.number = scene + 1;
        for (const SceneStreams &saved : qAsConst(savedSceneStreams)) {
            if (saved.number == mode.number)
                mode.decList = saved.decList;
        }
        workArea->setModelListAdd(mode);
    }
    setSpliceModeInit();
}

void Appproject::replyWinData(const QStringList &fields)
{
    qCDebug(lcApp) << "Split win Info.......|count:" << fields.size() << fields.mid(0, 14);
    QVector<int> v;
    if (!readNumbers("windata", fields, {0, 1, 4, 5, 6, 7, 12}, v))
        return;
    workArea->setSplitWinInfo(fields);
}
