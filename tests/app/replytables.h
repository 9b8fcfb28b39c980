#pragma once

// Shared set-up of the reply handler tests: a store of default walls and a look-up of the
// handlers by their reply key.

#include "app/replies.h"
#include "link/replyrecords.h"
#include "model/globals.h"
#include "tests/support/storesnapshot.h"

#include <QMap>
#include <QStringList>
#include <QTest>

#include <functional>
#include <optional>

namespace ReplyTables {

// A handler fed with the record its link parser reads from the fields; `parsed` tells whether
// the parser took them.
using Handler = std::function<Replies::Effects(const QStringList &, const Replies::Context &, bool *parsed)>;

template <typename R>
Handler handler(std::optional<R> (*parse)(const QStringList &),
                Replies::Effects (*apply)(const R &, const Replies::Context &))
{
    return [parse, apply](const QStringList &fields, const Replies::Context &ctx, bool *parsed) {
        const std::optional<R> record = parse(fields);
        *parsed = record.has_value();
        return record ? apply(*record, ctx) : Replies::Effects{};
    };
}

inline const QMap<QString, Handler> &handlers()
{
    static const QMap<QString, Handler> map{
        {"websplitnum", handler(&Reply::webSplitNum, &Replies::webSplitNum)},
        {"matrix", handler(&Reply::matrix, &Replies::matrix)},
        {"webinputmain", handler(&Reply::webInputMain, &Replies::webInputMain)},
        {"webscreennum", handler(&Reply::webScreenNum, &Replies::webScreenNum)},
        {"webscrproperty", handler(&Reply::webScrProperty, &Replies::webScrProperty)},
        {"webuserpanel", handler(&Reply::webUserPanel, &Replies::webUserPanel)},
        {"webpiccfg", handler(&Reply::webPicCfg, &Replies::webPicCfg)},
        {"webbannercfg", handler(&Reply::webBannerCfg, &Replies::webBannerCfg)},
        {"webscreenctrl", handler(&Reply::webScreenCtrl, &Replies::webScreenCtrl)},
        {"webpreviewcfg", handler(&Reply::webPreviewCfg, &Replies::webPreviewCfg)},
        {"webcbdproperty", handler(&Reply::webCbdProperty, &Replies::webCbdProperty)},
        {"board", handler(&Reply::board, &Replies::board)},
    };
    return map;
}

// The fields after the key of a frame text such as "<matrix,1,0,8,16>".
inline QStringList fieldsOf(const QString &frame)
{
    QString text = frame;
    text.remove(QLatin1Char('<'));
    text.remove(QLatin1Char('>'));
    QStringList fields = text.split(QLatin1Char(','));
    fields.removeFirst();
    return fields;
}

inline QString keyOf(const QString &frame)
{
    QString text = frame;
    text.remove(QLatin1Char('<'));
    return text.section(QLatin1Char(','), 0, 0);
}

// The record the frame's parser reads, fed to the handler of its key. The handler tests are
// about the store, so the parser must take the frame; frames it refuses are its own tests'.
inline Replies::Effects run(const QString &frame, const Replies::Context &ctx = {})
{
    bool parsed = false;
    const Replies::Effects e = handlers().value(keyOf(frame))(fieldsOf(frame), ctx, &parsed);
    if (!parsed)
        QTest::qFail(qPrintable(QStringLiteral("the parser refused %1").arg(frame.left(80))), __FILE__,
                     __LINE__);
    return e;
}

// Default store: `walls` splice walls of two screens each, eight inputs per wall, the
// standard resolution presets and 144 output boards.
inline void defaultStore(int walls = 2)
{
    StoreSnapshot::clearStore();
    Globals::spliceNumber = walls;
    Globals::setGlobalsInfoInit(true, false);
    Globals::initPrevEchoInfo();
    Globals::clearReturnBoardCount();
    Globals::protocolNameList.clear();
}

// n comma-joined fields "v,v,...".
inline QString repeat(const QString &value, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << value;
    return l.join(QLatin1Char(','));
}

// A window answer: owner, index, then fields 2 to 24 holding 102 to 124.
inline QString windowFrame(const QString &owner, int index)
{
    QStringList f{owner, QString::number(index)};
    for (int i = 2; i <= 24; ++i)
        f << QString::number(100 + i);
    return "<board," + f.join(',') + ">";
}

// A DDC answer: owner, index, 256 bytes (7 i mod 256 for byte i), two unused fields.
inline QString ddcFrame(const QString &owner, int index)
{
    QStringList f{owner, QString::number(index)};
    for (int i = 0; i < 256; ++i)
        f << QString::number((i * 7) % 256);
    f << "0" << "0";
    return "<board," + f.join(',') + ">";
}

} // namespace ReplyTables
