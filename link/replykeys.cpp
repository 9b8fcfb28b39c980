#include "link/replykeys.h"

#include "link/replyrecords.h"
#include "link/replytext.h"

#include <QHash>

namespace ReplyKeys {

namespace Rows {

template <auto Parser>
bool parses(const QStringList &fields)
{
    return Parser(fields).has_value();
}

constexpr unsigned ChoosesWall = ReplyText::ChoosesWall;
constexpr unsigned FramesWall = ReplyText::FramesWall;
constexpr unsigned FiledUnderWall = ReplyText::FiledUnderWall;
constexpr unsigned StacksWindow = ReplyText::StacksWindow;
constexpr unsigned ListsScene = ReplyText::ListsScene;
constexpr unsigned ReadsFrame = ReplyText::ReadsFrame;
constexpr ReadPart Live = ReadPart::Live;
constexpr ReadPart Gathered = ReadPart::Gathered;
constexpr ReadPart Listed = ReadPart::Listed;
constexpr ReadPart AfterRead = ReadPart::LiveAndAfterRead;

// A window reply stacks or names the canvas's windows; a scene adds itself after those before it.
// Last, for the mailbox: the windows a reply names (first field, step), a report's group field,
// and the field counts of the answers that write their block whole.
const Key kTable[] = {
    // key               parser                          naming wall roles                                     read      query                    echo always canvas
    {"temperature",    &parses<&Reply::temperature>,    0,    -1, 0,                                         Live,     "",                       0, false, false},
    {"linkstate",      &parses<&Reply::linkState>,      0,    -1, 0,                                         Live,     "<get,controlsys,sysstate,", 0, true,  false},
    {"winstate",       &parses<&Reply::winState>,       -1,   -1, FiledUnderWall,                            Live,     "",                       0, false, true,  1, 2},
    {"winid",          &parses<&Reply::winId>,          -1,   -1, 0,                                         Live,     "",                       0, false, true},
    {"wininfo",        &parses<&Reply::winInfo>,        -1,   -1, 0,                                         Live,     "",                       0, false, true},
    {"board",          &parses<&Reply::board>,          2,    -1, FiledUnderWall | ReadsFrame,               AfterRead,    "",                       0, false, false, -1, 0, -1,
     {int(Reply::BoardAnswerKind::Window), int(Reply::BoardAnswerKind::Ddc)}},
    {"inputstate",     &parses<&Reply::inputState>,     1,    -1, FiledUnderWall,                            Gathered, "",                       0, false, false},
    {"websplitnum",    &parses<&Reply::webSplitNum>,    1,    -1, ChoosesWall,                               Gathered, "<webget,websplitnum,",   1, true,  false},
    {"matrix",         &parses<&Reply::matrix>,         2,    1,  FramesWall | FiledUnderWall,               Gathered, "<webget,matrix,",        2, true,  false},
    {"webinputmain",   &parses<&Reply::webInputMain>,   4,    1,  FiledUnderWall,                            Gathered, "<webget,webinputmain,",  3, true,  false},
    {"webscreennum",   &parses<&Reply::webScreenNum>,   2,    1,  FramesWall | FiledUnderWall,               Gathered, "<webget,webscreennum,",  2, true,  false},
    {"webscrproperty", &parses<&Reply::webScrProperty>, 1,    -1, FiledUnderWall,                            Gathered, "",                       0, false, false},
    {"webuserpanel",   &parses<&Reply::webUserPanel>,   0,    -1, FiledUnderWall,                            Gathered, "",                       0, false, false},
    {"webpiccfg",      &parses<&Reply::webPicCfg>,      2,    1,  FiledUnderWall,                            Gathered, "",                       0, false, false},
    {"webbannercfg",   &parses<&Reply::webBannerCfg>,   2,    1,  FiledUnderWall,                            Gathered, "",                       0, false, false},
    {"webscreenctrl",  &parses<&Reply::webScreenCtrl>,  0,    -1, FiledUnderWall,                            Gathered, "",                       0, false, false},
    {"webpreviewcfg",  &parses<&Reply::webPreviewCfg>,  -1,   -1, FiledUnderWall,                            Gathered, "",                       0, false, false},
    {"webcbdproperty", &parses<&Reply::webCbdProperty>, 2,    1,  FiledUnderWall,                            Gathered, "",                       0, false, false},
    {"webcurrensplit", &parses<&Reply::webCurrenSplit>, 1,    -1, ChoosesWall,                               Live,     "",                       0, false, true},
    {"webmode",        &parses<&Reply::webMode>,        3,    1,  FiledUnderWall | ListsScene,               Listed,   "<webget,webmode,",       0, false, true},
    {"windata",        &parses<&Reply::winData>,        1,    -1, FiledUnderWall | StacksWindow | ReadsFrame, Listed, "<webget,windata,",       0, false, true,  0, 0, 12},
};

} // namespace Rows

using Rows::kTable;

const Key *begin()
{
    return std::begin(kTable);
}

const Key *end()
{
    return std::end(kTable);
}

const Key *find(const QString &key)
{
    static const QHash<QString, const Key *> byKey = [] {
        QHash<QString, const Key *> h;
        for (const Key &k : kTable)
            h.insert(QLatin1String(k.key), &k);
        return h;
    }();
    return byKey.value(key, nullptr);
}

QStringList keys()
{
    QStringList k;
    for (const Key &row : kTable)
        k.append(QLatin1String(row.key));
    return k;
}

int namedWall(const QString &key, const QStringList &fields)
{
    const Key *row = find(key);
    if (!row || row->wallField < 0)
        return -1;
    bool number = false;
    const int wall = fields.value(row->wallField).trimmed().toInt(&number);
    return number && wall >= 0 ? wall : -1;
}

} // namespace ReplyKeys
