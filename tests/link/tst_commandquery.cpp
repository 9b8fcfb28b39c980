/*
 * Checks the query side of Commandlayer: the texts of the get calls, the items built for the sync
 * queue, and the count of queries owed an answer. The rows of validRows go to the FamilyTableTest
 * base; the two data-driven slots call Commandlayer and SendChecks themselves. Building an item
 * must leave the outgoing queue empty, whereas a text given to UI_SendCmdToService must leave
 * unchanged and raise the counter only when it is owed an answer.
 */
#include <QTest>

#include "link/sendchecks.h"
#include "tests/link/familytable.h"
#include "tests/support/buildertable.h"

#include <functional>

using BuilderTable::texts;

namespace {

const QList<QByteArray> kFamily = {
    "getSplitsCntInfo", "getMatrixInfo", "getModelInfo", "getSplitWinInfo",
};

QVector<BuilderCase> validRows()
{
    // The first row leaves the machine out and expects the same text as the second, which pins the
    // default to 1. Wall numbers go out as given, without a shift.
    return {
        {"split count, default machine", BUILDER(getSplitsCntInfo), texts({"<webget,websplitnum,1>"})},
        {"split count", BUILDER(getSplitsCntInfo, 1), texts({"<webget,websplitnum,1>"})},
        {"matrix of wall 2", BUILDER(getMatrixInfo, 1, 2), texts({"<webget,matrix,1,2>"})},
        {"scenes of wall 0", BUILDER(getModelInfo, 1, 0), texts({"<webget,webmode,1,0>"})},
        {"windows of wall 11", BUILDER(getSplitWinInfo, 1, 11), texts({"<webget,windata,1,11>"})},
    };
}

using ItemCall = std::function<QuerySuitableCmd()>;

} // namespace

// Lets QTest hold the callables in a data column. It stands after the unnamed namespace because
// the macro only works at global scope.
Q_DECLARE_METATYPE(ItemCall)

class TestCommandQuery : public FamilyTableTest
{
    Q_OBJECT
public:
    TestCommandQuery() : FamilyTableTest(validRows, kFamily) {}

private Q_SLOTS:
    // The items of the sync queue: kind, delay, text and readiness. Only built: the data sync
    // sends them itself, with the key only it holds.
    void items_data()
    {
        QTest::addColumn<ItemCall>("call");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("ready");
        // The lambda is wrapped because the value's type must match the column's; a bare lambda
        // has a type of its own.
        QTest::newRow("split count") << ItemCall([] { return Commandlayer::querySplitCount(1); })
                                     << 0 << 0 << "<webget,websplitnum,1>" << true;
        QTest::newRow("wall") << ItemCall([] { return Commandlayer::querySplitInfo(1, 3); })
                              << 1 << 0 << "<webget,webscreennum,1,3>" << true;
        QTest::newRow("matrix") << ItemCall([] { return Commandlayer::querySplitMatrixInfo(1, 0); })
                                << 2 << 0 << "<webget,matrix,1,0>" << true;
        // The only item here that is not ready when built and that has a delay, 80; it also takes
        // a third number, the input, after machine and wall.
        QTest::newRow("input 7 of wall 1")
            << ItemCall([] { return Commandlayer::querySplitInputInfoByIndex(1, 1, 7); }) << 3 << 80
            << "<webget,webinputmain,1,1,7>" << false;
        QTest::newRow("scenes") << ItemCall([] { return Commandlayer::querySplitModeInfo(1, 2); })
                                << 4 << 0 << "<webget,webmode,1,2>" << true;
        QTest::newRow("windows") << ItemCall([] { return Commandlayer::querySplitWinInfo(1, 2); })
                                 << 5 << 0 << "<webget,windata,1,2>" << true;
    }

    void items()
    {
        QFETCH(ItemCall, call);
        QFETCH(int, kind);
        QFETCH(int, delay);
        QFETCH(QString, command);
        QFETCH(bool, ready);
        // The call happens here and not in items_data, so the check on outgoing texts below
        // belongs to this row.
        const QuerySuitableCmd q = call();
        QCOMPARE(q.kind, kind);
        QCOMPARE(q.delay, delay);
        QCOMPARE(q.command, command);
        QCOMPARE(q.ready, ready);
        QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>());
    }

    // The queries the processor answers whatever it holds are counted as owed an answer; those
    // answered by a list that may be empty, and commands, are not.
    void answeredInEveryCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("owed");
        QTest::newRow("network link check") << "<get,controlsys,sysstate,network>" << true;
        QTest::newRow("serial link check") << "<get,controlsys,sysstate,serialport>" << true;
        QTest::newRow("wall count") << "<webget,websplitnum,1>" << true;
        QTest::newRow("wall totals") << "<webget,matrix,1,0>" << true;
        QTest::newRow("one input") << "<webget,webinputmain,1,0,7>" << true;
        QTest::newRow("wall layout") << "<webget,webscreennum,1,3>" << true;
        QTest::newRow("scenes, none on the wall") << "<webget,webmode,1,0>" << false;
        QTest::newRow("windows, none open") << "<webget,windata,1,0>" << false;
        QTest::newRow("boards") << "<get,board,basic,0>" << false;
        QTest::newRow("an output's EDID") << "<get,board,ddc,3>" << false;
        QTest::newRow("link kind, answered only over a serial link") << "<get,linkstate>" << false;
        QTest::newRow("a command") << "<load,current,1>" << false;
    }

    void answeredInEveryCase()
    {
        QFETCH(QString, text);
        QFETCH(bool, owed);
        // The verdict is checked on its own first, so a wrong classification is told apart from a
        // wrong count.
        QCOMPARE(SendChecks::alwaysAnswered(text), owed);
        // The counter runs on across rows, so it is read before sending and compared as a
        // difference.
        const quint64 before = SendChecks::queriesSent();
        Commandlayer::UI_SendCmdToService(text);
        QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{text.toLatin1()});
        // The cast keeps both sides the same type for QCOMPARE.
        QCOMPARE(SendChecks::queriesSent() - before, quint64(owed ? 1 : 0));
    }
};

QTEST_GUILESS_MAIN(TestCommandQuery)
#include "tst_commandquery.moc"
