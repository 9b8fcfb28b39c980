// The background colour: one raw board frame per press, byte for byte, and none while sending
// is locked.
#include "config/output/backcolorrgb.h"
#include "link/commandlayer.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/buildertable.h"
#include "tests/support/linkcase.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

class TestBackColor : public QObject
{
    Q_OBJECT
private slots:
    void init() { BuilderTable::openGate(); }
    void cleanup()
    {
        Commandlayer::unlockSendCommand();
        clearLinkCase();
        BuilderTable::takeOutgoing();
    }

    void backColorFrame_data();
    void backColorFrame();
    void backColorHeldByTheLock_data();
    void backColorHeldByTheLock();

private:
    static QSpinBox *box(QWidget *w, const char *name) { return w->findChild<QSpinBox *>(name); }
    static void click(QWidget *w, const char *name) { w->findChild<QPushButton *>(name)->click(); }
};

// The frames written out from the board frame layout, checksum included.
void TestBackColor::backColorFrame_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("black") << 0 << 0 << 0 << QByteArray::fromHex("0FFF0400FF53FF0E0000000000008F");
    QTest::newRow("red") << 255 << 0 << 0 << QByteArray::fromHex("0FFF0400FF53FF0E00FF0000000090");
    QTest::newRow("white") << 255 << 255 << 255 << QByteArray::fromHex("0FFF0400FF53FF0E00FFFFFF000092");
    // 0x0F+0xFF+0x04+0xFF+0x53+0xFF+0x0E + 0x10+0x20+0x30 = 0x3D1: the sum byte is 0x100 - 0xD1.
    QTest::newRow("mixed") << 0x10 << 0x20 << 0x30 << QByteArray::fromHex("0FFF0400FF53FF0E0010203000002F");
}

void TestBackColor::backColorFrame()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QByteArray, frame);
    BackColorRGB d;
    QCOMPARE(box(&d, "spxColorR")->value(), 0);
    box(&d, "spxColorR")->setValue(r);
    box(&d, "spxColorG")->setValue(g);
    box(&d, "spxColorB")->setValue(b);
    QVERIFY(BuilderTable::takeOutgoing().isEmpty());
    click(&d, "btnSendBackColor");
    click(&d, "btnSendBackColor");
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>({frame, frame}));
    // Closing sends nothing.
    click(&d, "btnExit");
    QVERIFY(BuilderTable::takeOutgoing().isEmpty());
}

void TestBackColor::backColorHeldByTheLock_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<LinkCase>("link");
    QTest::newRow("sending locked") << true << LinkCase::Up;
    for (const LinkCaseRow &l : kLinkCaseRows)
        QTest::newRow(l.name) << false << l.link;
}

// Held by the lock or with the chosen link down, the press is told to the operator once. In the
// demonstration the frames go to the gate; in centralised control the gate forwards none.
void TestBackColor::backColorHeldByTheLock()
{
    QFETCH(bool, locked);
    QFETCH(LinkCase, link);
    BackColorRGB d;
    setLinkCase(link);
    BuilderTable::takeOutgoing();
    if (locked)
        Commandlayer::lockSendCommand();
    MsgBoxAnswerer boxes(true);
    click(&d, "btnSendBackColor");
    if (!locked && link != LinkCase::Down) {
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(BuilderTable::takeOutgoing().isEmpty(), link == LinkCase::Centralised);
        return;
    }
    QVERIFY(BuilderTable::takeOutgoing().isEmpty());
    QCOMPARE(boxes.texts, QStringList{locked ? QStringLiteral("Nothing was sent: the processor is not connected or sending is locked!")
                                             : QStringLiteral("Communication disconnection")});
}

QTEST_MAIN(TestBackColor)
#include "tst_backcolor.moc"
