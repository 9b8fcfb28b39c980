#pragma once

// Shared set-up of the reply handler tests: a store of default walls and a look-up of the
// handlers by their reply key.

#include "app/replies.h"
#include "model/globals.h"
#include "tests/support/storesnapshot.h"

#include <QMap>
#include <QStringList>

namespace ReplyTables {

using Handler = Replies::Effects (*)(const QStringList &, const Replies::Context &);

inline const QMap<QString, Handler> &handlers()
{
    static const QMap<QString, Handler> map{
        {"websplitnum", &Replies::webSplitNum},   {"matrix", &Replies::matrix},
        {"webinputmain", &Replies::webInputMain}, {"webscreennum", &Replies::webScreenNum},
        {"webscrproperty", &Replies::webScrProperty}, {"webuserpanel", &Replies::webUserPanel},
        {"webpiccfg", &Replies::webPicCfg},       {"webbannercfg", &Replies::webBannerCfg},
        {"webscreenctrl", &Replies::webScreenCtrl}, {"webpreviewcfg", &Replies::webPreviewCfg},
        {"webcbdproperty", &Replies::webCbdProperty}, {"board", &Replies::board},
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

// Runs the handler of the frame's key.
inline Replies::Effects run(const QString &frame, const Replies::Context &ctx = {})
{
    return handlers().value(keyOf(frame))(fieldsOf(frame), ctx);
}

// Default store: `walls` splice walls of two screens each, eight inputs per wall, the
// standard resolution presets and 144 output boards.
inline void defaultStore(int walls = 2)
{
    StoreSnapshot::clearStore();
    Globals::spliceNumber = walls;
    Globals::setGlobalsInfoInit(true, false);
    Globals::initPrevEchoInfo();
    Globals::returnBoardCount = 0;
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

} // namespace ReplyTables
