/*
 * Feeds mode reports through the processor to the client and checks which ribbon tools end up
 * hidden. Each data row carries an "on" report, an "off" report and the two widgets they govern.
 * The one test function sends off, on, off and compares the tools after each, so both directions
 * of the switch are covered.
 */
#include <QTest>

#include "tests/app/wallreadkit.h"

#include <QGroupBox>
#include <QToolButton>

// The background picture's and the banner's tools on the ribbon follow the modes of the wall
// shown as the processor reports them, at once: switched on, they are shown; off, hidden.
class tst_OverlayTools : public QObject, private WallReadKit
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init()
    {
        QVERIFY(startTwoWalls());
        QVERIFY(linkedOnWall(0));
    }
    void cleanup() { QVERIFY(tearDownChecked()); }

    void toolsFollowTheReportedModes_data();
    void toolsFollowTheReportedModes();
};

void tst_OverlayTools::toolsFollowTheReportedModes_data()
{
    QTest::addColumn<QByteArray>("on");
    QTest::addColumn<QByteArray>("off");
    QTest::addColumn<QStringList>("tools");
    // The two reports of a row differ only in the third value after the key, here 3 against 0, so
    // nothing else can explain a change in the tools.
    QTest::newRow("background picture") << QByteArray("<webpiccfg,1,0,3,0,1,6,11,22,333,444>")
                                        << QByteArray("<webpiccfg,1,0,0,0,1,6,11,22,333,444>")
                                        << QStringList{"btnBackPicture", "groupBoxBacpkicControl"};
    QTest::newRow("banner") << QByteArray("<webbannercfg,1,0,2,1,7,0,0,0,1,5,10,20,300,40,0,0,800,60>")
                            << QByteArray("<webbannercfg,1,0,0,1,7,0,0,0,1,5,10,20,300,40,0,0,800,60>")
                            << QStringList{"btnBannerConfig", "groupBoxOsdSwitcher"};
}

void tst_OverlayTools::toolsFollowTheReportedModes()
{
    QFETCH(QByteArray, on);
    QFETCH(QByteArray, off);
    QFETCH(QStringList, tools);
    const auto shown = [this, &tools] {
        QStringList out;
        for (const QString &name : tools) {
            QWidget *tool = w->findChild<QWidget *>(name);
            // A missing widget must not pass for a hidden one: the "no ..." entry equals neither
            // the empty list nor the row's tools, so every check fails.
            if (!tool)
                return QStringList{QStringLiteral("no ") + name};
            // isHidden() reads the tool's own flag; isVisible() would also be false whenever a
            // parent is not shown.
            if (!tool->isHidden())
                out << name;
        }
        return out;
    };
    QVERIFY(processor->reply(off));
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(shown(), QStringList());
    QVERIFY(processor->reply(on));
    QVERIFY(waitForRepliesSoFar());
    QVERIFY2(shown() == tools, qPrintable(shown().join(QLatin1Char(' '))));
    QVERIFY(processor->reply(off));
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(shown(), QStringList());
}

QTEST_MAIN(tst_OverlayTools)
#include "tst_overlaytools.moc"
