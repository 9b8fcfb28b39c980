/*
 * Checks three input dialogs through the signals they emit or the values they return, without a
 * processor or a link. The OSD and source size dialogs are loaded with a record or rectangles,
 * then one widget is worked and a signal spy shows what was sent. Loading must stay silent in
 * both, since a signal there would look like an edit by the operator. The EDID dialog instead
 * reads its input from the global store, by the current wall and the given index.
 */
#include <QtTest>

#include "config/input/cfgconfigedid.h"
#include "config/input/cfgconfigosd.h"
#include "config/input/cfgsouresize.h"
#include "model/globals.h"
#include "tests/support/buildertable.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <memory>

// Needed for value<InputOsdInfo>() on the arguments the spy records as QVariant. It has to stand
// outside any class or namespace.
Q_DECLARE_METATYPE(InputOsdInfo)

class TestInputDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void osdButtonsEmitTheirKinds_data();
    void osdButtonsEmitTheirKinds();
    void osdSettingUpEmitsNothing();
    void sourceSizeEmitsEditedRectangles();
    void edidShowsInputTiming();

private:
    std::unique_ptr<TempProgramRoot> m_root;
};

void TestInputDialogs::initTestCase()
{
    qRegisterMetaType<InputOsdInfo>();
}

void TestInputDialogs::init()
{
    m_root = std::make_unique<TempProgramRoot>();
    StoreSnapshot::clearStore();
    // Set before the store is filled, because the EDID test works on wall 1 and needs a second
    // wall.
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    Globals::clearReturnBoardCount();
    BuilderTable::openGate();
}

void TestInputDialogs::cleanup()
{
    m_root.reset();
}

void TestInputDialogs::osdButtonsEmitTheirKinds_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("kinds");
    // One click emits a series of signals, and the number is each one's second argument. Order
    // counts: opening and sending text give the same five, while closing gives only 0 and 6.
    QTest::newRow("open") << "btnOpen" << QList<int>{0, 1, 2, 3, 5};
    QTest::newRow("send text") << "btnSendText" << QList<int>{0, 1, 2, 3, 5};
    QTest::newRow("close") << "btnClose" << QList<int>{0, 6};
}

void TestInputDialogs::osdButtonsEmitTheirKinds()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, kinds);
    CFGConfigOSD dialog;
    InputInfo in = Globals::getInputInfo(0, 1);
    in.osdInfo.text = "Gate";
    in.osdInfo.location = QPoint(12, 34);
    in.osdInfo.fontColor = QColor(1, 2, 3);
    dialog.setInputOsdInit(in);
    QSignalSpy spy(&dialog, &CFGConfigOSD::setInputOSDInfo);
    dialog.findChild<QPushButton *>(button)->click();
    QList<int> got;
    for (const QList<QVariant> &args : spy) {
        got << args.at(1).toInt();
        const InputOsdInfo osd = args.at(0).value<InputOsdInfo>();
        QCOMPARE(osd.text, QString("Gate"));
        QCOMPARE(osd.location, QPoint(12, 34));
        QCOMPARE(osd.fontColor, QColor(1, 2, 3));
        QCOMPARE(osd.transparency, in.osdInfo.transparency);
    }
    QCOMPARE(got, kinds);
}

void TestInputDialogs::osdSettingUpEmitsNothing()
{
    CFGConfigOSD dialog;
    // The spy is attached before the dialog is loaded, so a signal from the loading itself would
    // be counted.
    QSignalSpy spy(&dialog, &CFGConfigOSD::setInputOSDInfo);
    InputInfo in = Globals::getInputInfo(0, 0);
    in.osdInfo.location = QPoint(5, 6);
    in.osdInfo.fontColor = QColor(9, 9, 9);
    dialog.setInputOsdInit(in);
    QCOMPARE(spy.count(), 0);
    dialog.findChild<QSpinBox *>("spinY")->setValue(40);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toInt(), 1);
    // Only y was edited, but the signal carries the whole location: (5,6) becomes (5,40).
    QCOMPARE(spy.at(0).at(0).value<InputOsdInfo>().location, QPoint(5, 40));
}

void TestInputDialogs::sourceSizeEmitsEditedRectangles()
{
    CFGSoureSize dialog;
    QSignalSpy win(&dialog, &CFGSoureSize::setWinSizeChange);
    QSignalSpy con(&dialog, &CFGSoureSize::setConSizeChange);
    QRect r;
    r.setCoords(0, 0, 1919, 1079);
    dialog.setWinSize(r);
    dialog.setConSize(r);
    QCOMPARE(win.count() + con.count(), 0);
    // Edits one edge of one rectangle: the other must stay silent, and the signal carries all four
    // edges.
    dialog.findChild<QSpinBox *>("spinConRight")->setValue(959);
    QCOMPARE(win.count(), 0);
    QCOMPARE(con.count(), 1);
    QRect expected;
    expected.setCoords(0, 0, 959, 1079);
    QCOMPARE(con.at(0).at(0).toRect(), expected);
    dialog.findChild<QSpinBox *>("spinWinTop")->setValue(8);
    QCOMPARE(win.count(), 1);
    // Only the top edge moves; the bottom stays at 1079, so the rectangle shrinks instead of
    // shifting.
    expected.setCoords(0, 8, 1919, 1079);
    QCOMPARE(win.at(0).at(0).toRect(), expected);
}

void TestInputDialogs::edidShowsInputTiming()
{
    Globals::currSWallIndex = 1;
    InputInfo in = Globals::getInputInfo(1, 2);
    in.resolution.hActive = 1920;
    in.resolution.pixelClock = 14850;
    Globals::setInputInfoItem(1, 2, in);
    CFGconfigEDID dialog;
    dialog.setInputInfoInit(2);
    QCOMPARE(dialog.input(), 2);
    // Values appear as stored, with nothing worked out anew: 1920 + 260 would be 2180, yet the
    // first value stays 4100.
    const QList<int> expected{4100, 1920, 260, 220, 88, 1, 2200, 2160, 40, 18, 10, 1, 14850};
    QCOMPARE(dialog.values(), expected);
    dialog.setInputInfoInit(8); // not on the wall: nothing changes
    QCOMPARE(dialog.input(), 2);
}

QTEST_MAIN(TestInputDialogs)
#include "tst_inputdialogs.moc"
