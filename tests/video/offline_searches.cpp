#include <QComboBox>
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QPushButton>
#include <QTest>

#include "model/globals.h"
#include "tests/support/tempprogramroot.h"
#include "video/cfgipcaddress.h"
#include "video/yzk_prevechoconfig.h"

// The two searches on a machine with only loopback up (run in a network namespace of its own by
// "unshare -n"): the requests cannot be sent, the retries are bounded, the operator is told, and
// nothing hangs. Skipped anywhere else, so that it never sends to a real network.
class OfflineSearches : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void boardSearchReportsAndReturns();
    void cardSearchGivesUpAndReturns();
};

void OfflineSearches::initTestCase()
{
    for (const QNetworkInterface &nic : QNetworkInterface::allInterfaces())
        if (!(nic.flags() & QNetworkInterface::IsLoopBack))
            QSKIP("a network interface besides loopback exists: run under unshare -n");
}

void OfflineSearches::boardSearchReportsAndReturns()
{
    TempProgramRoot root;
    Globals::initPrevEchoInfo();
    YZK_PrevEchoConfig dialog;
    QStringList told;
    dialog.notifier = [&](const QString &text) { told << text; };
    QElapsedTimer timer;
    timer.start();
    dialog.findChild<QPushButton *>(QStringLiteral("pbtnSearch"))->click();
    QVERIFY(timer.elapsed() < 2000);
    QCOMPARE(told.size(), 1);
    QVERIFY(dialog.foundBoards().isEmpty());
    // A second search behaves the same.
    dialog.findChild<QPushButton *>(QStringLiteral("pbtnSearch"))->click();
    QCOMPARE(told.size(), 2);
}

void OfflineSearches::cardSearchGivesUpAndReturns()
{
    TempProgramRoot root;
    Globals::setGlobalsInfoInit(true, false);
    cfgipcaddress dialog(nullptr, 0);
    QElapsedTimer timer;
    timer.start();
    dialog.setBoardNetInfo(cfgipcaddress::kDecoderCard, QString(), QString(), QString());
    QVERIFY(timer.elapsed() < 2000);
    QVERIFY(!dialog.lastSearchSent());
}

QTEST_MAIN(OfflineSearches)
#include "offline_searches.moc"
