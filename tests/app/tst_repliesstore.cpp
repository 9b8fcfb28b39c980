/*
 * Runs each store handler's frames twice, first into a store held in memory and then into the
 * program's own globals, and requires the same records and the same effects from both. The cases
 * are keyed by the frame's name, and the data function pairs them with the handler table. The
 * order in the test body matters: the program's store is prepared and photographed before the
 * memory store is made, and must be found unchanged before the second run writes to it.
 */
#include <QTest>

#include "app/replies.h"
#include "tests/app/memorystore.h"
#include "tests/app/replytables.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include <QMap>

#include <memory>

using Replies::Context;
using Replies::Effects;

namespace {

// Every store handler by its key: the rows of link/replykeys.def that run one, and the
// handlers the window calls on its own.
QMap<QString, ReplyTables::Handler> storeHandlers()
{
    // The macros below add to this table. Each row of the included list names its run kind, and
    // REPLY_KEY pastes that kind onto REPLY_RUN_: Handle inserts a handler under the key's text,
    // while Apply and Fields expand to nothing. A new run kind needs a macro of its own here or
    // the list does not compile.
    QMap<QString, ReplyTables::Handler> rows = ReplyTables::handlers();
#define REPLY_RUN_Handle(key, parser, run) rows.insert(QStringLiteral(#key), ReplyTables::handler(&Reply::parser, &Replies::run));
#define REPLY_RUN_Apply(key, parser, run)
#define REPLY_RUN_Fields(key, parser, run)
#define REPLY_KEY(key, parser, run, handler, ...) REPLY_RUN_##run(key, parser, handler)
#include "link/replykeys.def"
#undef REPLY_KEY
#undef REPLY_RUN_Fields
#undef REPLY_RUN_Apply
#undef REPLY_RUN_Handle
    return rows;
}

// A frame of a key, the frames written to the program's store before it, and the wall shown.
struct Case
{
    const char *name;
    // These run into the program's store first, for frames that need a record to be there already:
    // the CBD area case first sends a wall answer whose last field makes two areas.
    QStringList before;
    QString frame;
    int workState;
    // Sets both syncRunning and syncAnswer of the context, so a frame in a sync counts as the
    // answer that sync waits for and is not dropped as a copy.
    bool syncRunning;
};

const QString kAreas = QStringLiteral("<webscreennum,1,0,0,2,0,0,1,2,2,0,0,1,0,0,2>");
const QString kCustomWall = QStringLiteral("<webscreennum,1,0,0,2,0,17,1,2,2,0,0,1,0,0>");

QList<Case> cases()
{
    // Each frame has to change at least one compared value, because the test rejects a handler
    // that leaves its store untouched.
    return {
        {"same walls, another current", {}, "<websplitnum,1,2,1>", 0, false},
        {"same walls in a sync", {}, "<websplitnum,1,2,1>", 1, true},
        {"new wall count", {}, "<websplitnum,1,3,2>", 0, false},
        {"new input count", {}, "<matrix,1,0,6,12>", 0, false},
        {"input of the wall shown", {}, "<webinputmain,1,0,1,0,0,0042,1,2,3>", 0, false},
        {"input of another wall", {}, "<webinputmain,1,1,7,0,0,0042,1,2,3>", 0, false},
        {"new layout", {}, "<webscreennum,1,1,0,1,0,0,2,3,4,0,0,1,0,0>", 1, false},
        {"layout with CBD areas", {}, kAreas, 0, false},
        {"screen of the wall shown", {}, "<webscrproperty,0,0,1,1,2,1,1,0,0,0,0,0,0,8,5,5,50,50>", 0, false},
        {"custom timing", {}, "<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>", 0, false},
        {"custom timing of the wall shown", {kCustomWall}, "<webuserpanel,1,1,5994,1,1,1,1,0,0,1600,900>", 0, false},
        {"picture", {}, "<webpiccfg,1,1,3,0,1,6,10,20,300,400>", 1, false},
        {"banner", {}, "<webbannercfg,1,0,2,1,7,0,0,0,1,4,1,2,30,40,5,6,700,80>", 0, false},
        {"display-unit control", {}, "<webscreenctrl,1,2,9600,COM7>", 0, false},
        {"preview board replaced", {}, "<webpreviewcfg,1,0,0,1,7,1,1,4,2,10.1.7.20>", 0, false},
        {"preview board added", {}, "<webpreviewcfg,1,0,9,1,7,1,1,4,2,10.1.7.20>", 0, false},
        {"CBD area", {kAreas}, "<webcbdproperty,1,0,2,9,3,12,17,2,21,22,23,24>", 0, false},
        {"input basic block", {}, "<board,input,1,31,32,1,0,60,61,62,63,64,65,66,67>", 0, false},
        {"input identity", {}, "<board,input,1,31,32,3,0,60,61,62,63,64,65,66,67,0,0,0,0,0,0>", 0, false},
        {"output basic block", {}, "<board,output,3,31,32,1,0,60,61,62,63,64,65,66,67>", 0, false},
        {"input window block", {}, ReplyTables::windowFrame("input", 2), 1, false},
        {"output window block", {}, ReplyTables::windowFrame("output", 5), 0, false},
        {"output DDC block", {}, ReplyTables::ddcFrame("output", 4), 0, false},
    };
}

// The store's records, with the values outside them the handlers write.
StoreSnapshot::Snapshot withValues(StoreSnapshot::Snapshot s, int splice, int current, const QSet<quint64> &answers)
{
    // A QSet has no fixed order, so the values are sorted first; otherwise two equal sets could
    // give different bytes and a false difference.
    QList<quint64> counted = answers.values();
    std::sort(counted.begin(), counted.end());
    s["wall count and current"] = StoreSnapshot::valueBytes(QVariantList{splice, current});
    s["board answers"] = StoreSnapshot::valueBytes(counted);
    return s;
}

StoreSnapshot::Snapshot programStore()
{
    // Must put in the same entries as memoryStore, since the two snapshots are compared with each
    // other.
    return withValues(StoreSnapshot::take(), Globals::spliceNumber, Globals::currSWallIndex,
                      Globals::returnedBoards);
}

StoreSnapshot::Snapshot memoryStore(const MemoryStore &m)
{
    return withValues(StoreSnapshot::of(m.records), m.splice, m.current, m.answers);
}

// Everything the window is told, field by field.
QString told(const Effects &e)
{
    // Both runs are compared through this one text, so a field of Effects that is not streamed
    // here is not compared. The saved inputs count by their number only.
    QString l;
    QDebug(&l) << e.applied << e.workState << e.setSavedInputs << e.savedInputs.size() << e.savedInputsWall
               << e.previewFlagChanged << e.notifyNeedConfig << e.missingScreenPort << int(e.syncEvent)
               << e.wallQueries << e.inputQueryWall << e.inputQueryCount << e.clearSyncQueue
               << e.resetLeftWidget << e.rebuildWallButtons << e.wallsChanged << e.keepCanvasWindows
               << e.namedWall << e.refreshWallButtons << e.refillResolutions
               << e.canvasWall << e.canvasOverlays << e.canvasWinUpdate
               << e.rebuildInputTree << e.renamedInput << e.checkOsdClose << e.overlaySwitches << e.reloadScreenCtrlFile
               << e.updateIPCameraPage << e.recreatePreview << e.syncComplete << int(e.boardSignal)
               << e.boardFields << e.boardIndex;
    return l;
}

} // namespace

class TestRepliesStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void handlersWriteTheStoreTheyAreGiven_data();
    void handlersWriteTheStoreTheyAreGiven();

private:
    std::unique_ptr<TempProgramRoot> m_root;
};

void TestRepliesStore::init()
{
    // QTest calls init and cleanup around each data row, so the writes one row makes to the global
    // store do not carry over into the next.
    m_root = std::make_unique<TempProgramRoot>();
    QVERIFY(m_root->isValid());
    ReplyTables::defaultStore(2);
}

void TestRepliesStore::cleanup()
{
    m_root.reset();
}

void TestRepliesStore::handlersWriteTheStoreTheyAreGiven_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("workState");
    QTest::addColumn<bool>("syncRunning");
    const QList<Case> all = cases();
    const QStringList keys = storeHandlers().keys();
    for (const QString &key : keys) {
        bool covered = false;
        for (const Case &c : all) {
            // A case whose key has no handler in the table is passed over here and gives no row.
            if (ReplyTables::keyOf(c.frame) != key)
                continue;
            covered = true;
            QTest::addRow("%s: %s", qPrintable(key), c.name)
                << key << c.before << c.frame << c.workState << c.syncRunning;
        }
        // A key without a frame here fails until it is given one.
        if (!covered)
            QTest::addRow("%s: no frame", qPrintable(key)) << key << QStringList() << QString() << 0 << false;
    }
}

// The same frame through a store held in memory leaves the program's store as it was, and
// through the program's store writes there exactly what the memory store got.
void TestRepliesStore::handlersWriteTheStoreTheyAreGiven()
{
    QFETCH(QString, key);
    QFETCH(QStringList, before);
    QFETCH(QString, frame);
    QFETCH(int, workState);
    QFETCH(bool, syncRunning);
    if (frame.isEmpty())
        QFAIL(qPrintable(QStringLiteral("no frame for the store handler of %1").arg(key)));
    const ReplyTables::Handler handler = storeHandlers().value(key);

    Context ctx;
    ctx.workState = workState;
    ctx.syncRunning = syncRunning;
    ctx.syncAnswer = syncRunning;
    bool parsed = false;
    // The context has no store set, so these frames land in the program's store. They have to come
    // before the snapshots below, which would otherwise count their writes as the handler's.
    for (const QString &f : qAsConst(before))
        QVERIFY2(ReplyTables::run(f, ctx).applied, qPrintable(f));

    const StoreSnapshot::Snapshot programBefore = programStore();
    const quint64 markBefore = Globals::writeMark();
    const QHash<quint64, quint64> stampsBefore = Globals::factStamps();

    // Made only now, because the last comparison can hold only if both stores start from the same
    // records.
    MemoryStore memory;
    const StoreSnapshot::Snapshot memoryBefore = memoryStore(memory);
    // The two contexts differ in the store pointer alone, so a difference between the runs comes
    // from the store. The pointer is borrowed: memory has to outlive the call.
    Context inMemory = ctx;
    inMemory.store = &memory;
    const Effects memoryEffects = handler(ReplyTables::fieldsOf(frame), inMemory, &parsed);
    QVERIFY2(parsed, qPrintable(frame));
    QVERIFY(memoryEffects.applied);

    // Checked before the second run, which writes to the program's store by design. The mark and
    // the stamps are compared as well as the records.
    QCOMPARE(StoreSnapshot::differences(programBefore, programStore()), QStringList());
    QCOMPARE(Globals::writeMark(), markBefore);
    QVERIFY(Globals::factStamps() == stampsBefore);
    QVERIFY2(!StoreSnapshot::differences(memoryBefore, memoryStore(memory)).isEmpty(),
             "the handler wrote nothing to the store it was given");

    const Effects programEffects = handler(ReplyTables::fieldsOf(frame), ctx, &parsed);
    QCOMPARE(told(programEffects), told(memoryEffects));
    QCOMPARE(StoreSnapshot::differences(memoryStore(memory), programStore()), QStringList());
}

QTEST_MAIN(TestRepliesStore)
#include "tst_repliesstore.moc"
