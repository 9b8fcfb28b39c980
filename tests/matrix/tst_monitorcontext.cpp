/*
 * Drives the capture-rectangle dialog on its own, with no processor behind it. Edges go in through
 * setContextInit, are read back from the spin boxes, and leave as the four arguments of the
 * setMonitorContext signal, in the order left, top, right, bottom. Each test builds its own
 * dialog, so no value carries over from one to the next. Child widgets are found by object name,
 * which ties the tests to those names.
 */
#include <QTest>

#include "matrix/cfgmonitorcontext.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

// The capture-rectangle dialog: its four edges, their ranges and the setting it announces.
class TestMonitorContext : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initFillsTheFourEdges();
    void edgesStayInTheirRanges_data();
    void edgesStayInTheirRanges();
    void setUpAnnouncesEachSettingAndStaysOpen();
    void exitClosesWithoutAnnouncing();
};

namespace {

// Ends the whole run when the name is not found, so callers use the result unchecked. The dialog
// still owns the box.
QSpinBox *box(QDialog &d, const char *name)
{
    auto *b = d.findChild<QSpinBox *>(QLatin1String(name));
    if (!b)
        qFatal("no spin box %s", name);
    return b;
}

} // namespace

void TestMonitorContext::initFillsTheFourEdges()
{
    CFGMonitorContext dialog;
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.findChild<QLabel *>("TitleName")->text(), QStringLiteral("The check-in signal content to crawl"));
    dialog.setContextInit(10, 20, 30, 40);
    QCOMPARE(box(dialog, "sbxLeft")->value(), 10);
    QCOMPARE(box(dialog, "sbxTop")->value(), 20);
    QCOMPARE(box(dialog, "sbxRight")->value(), 30);
    QCOMPARE(box(dialog, "sbxBottom")->value(), 40);
}

void TestMonitorContext::edgesStayInTheirRanges_data()
{
    QTest::addColumn<QList<int>>("given");
    QTest::addColumn<QList<int>>("held");
    QTest::newRow("inside") << QList<int>{0, 0, 1920, 1080} << QList<int>{0, 0, 1920, 1080};
    // Left and right are held to 0..1920, top and bottom to 0..1080: 5000 becomes 1920 and 2160
    // becomes 1080.
    QTest::newRow("above") << QList<int>{1921, 1081, 5000, 2160} << QList<int>{1920, 1080, 1920, 1080};
    QTest::newRow("below") << QList<int>{-1, -5, -1920, -1} << QList<int>{0, 0, 0, 0};
    // Left need not lie left of right, nor top above bottom.
    QTest::newRow("crossed") << QList<int>{1900, 1000, 10, 5} << QList<int>{1900, 1000, 10, 5};
}

void TestMonitorContext::edgesStayInTheirRanges()
{
    QFETCH(QList<int>, given);
    QFETCH(QList<int>, held);
    CFGMonitorContext dialog;
    dialog.setContextInit(given[0], given[1], given[2], given[3]);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{box(dialog, "sbxLeft")->value(), box(dialog, "sbxTop")->value(),
                         box(dialog, "sbxRight")->value(), box(dialog, "sbxBottom")->value()}),
             held);
}

void TestMonitorContext::setUpAnnouncesEachSettingAndStaysOpen()
{
    CFGMonitorContext dialog;
    QSignalSpy spy(&dialog, &CFGMonitorContext::setMonitorContext);
    dialog.setContextInit(1, 2, 3, 4);
    dialog.show();
    auto *setUp = dialog.findChild<QPushButton *>("pushButton");
    QCOMPARE(setUp->text(), QStringLiteral("Set up"));

    setUp->click();
    // Only left and bottom change between the two clicks, so the second signal must still carry
    // top 2 and right 3.
    box(dialog, "sbxLeft")->setValue(100);
    box(dialog, "sbxBottom")->setValue(1080);
    setUp->click();

    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), (QVariantList{1, 2, 3, 4}));
    QCOMPARE(spy.at(1), (QVariantList{100, 2, 3, 1080}));
    QVERIFY(dialog.isVisible());
}

void TestMonitorContext::exitClosesWithoutAnnouncing()
{
    CFGMonitorContext dialog;
    QSignalSpy spy(&dialog, &CFGMonitorContext::setMonitorContext);
    dialog.show();
    dialog.findChild<QPushButton *>("btnExit")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(TestMonitorContext)
#include "tst_monitorcontext.moc"
