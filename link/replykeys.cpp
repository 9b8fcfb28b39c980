#include "link/replykeys.h"

#include "link/replyrecords.h"
#include "link/replytext.h"

#include <QHash>

#include <algorithm>
#include <iterator>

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

// The rows of link/replykeys.def without their handler columns, which name code of app/ that the
// link does not link (app/appproject_dispatch.cpp expands them). A window reply stacks or names
// the canvas's windows; a scene adds itself after those before it.
constexpr Key kTable[] = {
#define REPLY_KEY(key, parser, run, handler, step, naming, wall, roles, read, fence, query, echo, always, canvas, \
                  winField, winStep, group, whole1, whole2, screens, goesOn, missing)                              \
    {#key, &parses<&Reply::parser>, naming, wall, roles, read, query, echo, always, fence, canvas, winField, winStep, \
     group, {whole1, whole2}, ScreenPart::screens, goesOn, Missing::missing},
#include "link/replykeys.def"
#undef REPLY_KEY
};
static_assert(int(std::size(kTable)) == kCount);

// One fence, answered always and told from the read's other answers by what it repeats of its
// query.
constexpr int fenceRows()
{
    int n = 0;
    for (const Key &k : kTable) {
        if (k.fence && k.alwaysAnswered && k.echoedFields > 0 && k.query[0] != '\0')
            ++n;
        else if (k.fence)
            return -1;
    }
    return n;
}
static_assert(fenceRows() == 1, "one row of link/replykeys.def is the read's fence, with an answered query");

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

const Key &fence()
{
    static const Key *const row = std::find_if(std::begin(kTable), std::end(kTable), [](const Key &k) { return k.fence; });
    return *row;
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
