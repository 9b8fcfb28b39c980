#include <QTest>

#include "tests/app/writeorderkit.h"
#include "tests/support/storesnapshot.h"
#include "app/wallread.h"
#include "display/cfgadvancedsettings.h"
#include "tests/app/carriedfields.h"
#include "model/boardinfo.h"
#include "model/recordfields.h"
#include "model/safefile.h"
#include "model/statefiles.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>


// The store ends as if every write had been applied in the order it happened: the operator's
// edits, the processor's own reports and a read's answers, whichever comes first; a dialog open
// while a read is taken writes only what the operator changed in it.
class tst_WriteOrder : public QObject, private WriteOrderKit
{
    Q_OBJECT

public:
    // The facts a read brings of a wall, each written by all three.
    enum Fact { Layout, Picture, Banner, CbdArea, ScreenProperty, ScreenControl, InputCount, InputName };
    Q_ENUM(Fact)
    // What the canvas holds a copy of, who changes it, and how the canvas then saves its windows.
    enum Copied { PictureSwitch, BannerSwitch, WallName };
    Q_ENUM(Copied)
    enum ChangedBy { LiveReport, Read, OperatorChange };
    Q_ENUM(ChangedBy)
    enum Save { WallSwitch, ProcessorSwitch, Export, Exit };
    Q_ENUM(Save)
    // The records an operator writes that a read of wall 1 also brings.
    enum Record { WallOne, ControlOfWallZero, ScreensOfWallOne, InputOfWallOne };
    Q_ENUM(Record)
    // A screen marker: a character or a line.
    enum Marker { Character, Line };
    Q_ENUM(Marker)
    // What follows the operator's clearing a wall's Enable flag.
    enum AfterDisabling { ReadAfter, ReadDuring, LayoutReported, ExitAndStart };
    Q_ENUM(AfterDisabling)

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void writesEndInTheOrderTheyCame_data();
    void writesEndInTheOrderTheyCame();
    void dialogOpenDuringAReadWritesOnlyItsChanges_data();
    void dialogOpenDuringAReadWritesOnlyItsChanges();
    void screenSettingOpenDuringAReadWritesOnlyItsChanges();
    void canvasSavesNoOlderPictureOrBanner_data();
    void canvasSavesNoOlderPictureOrBanner();
    void canvasSaveKeepsTheNewestSwitchesAndName_data();
    void canvasSaveKeepsTheNewestSwitchesAndName();
    void wallButtonShowsTheNameALayoutReportLeaves_data();
    void wallButtonShowsTheNameALayoutReportLeaves();
    void everyFieldWrittenAfterItsQueryStands_data();
    void everyFieldWrittenAfterItsQueryStands();
    void screenMarkersOutliveARead_data();
    void screenMarkersOutliveARead();
    void disabledWallStaysDisabled_data();
    void disabledWallStaysDisabled();

private:
    // The fact as the store holds it now.
    QString stored(Fact fact) const;
    // The fact as the read's answers give it from now on.
    QString reported(Fact fact) const;
    // The operator's write of the fact, as its dialog writes it; returns the value written.
    // `openedBefore`: the dialog was opened before the store took the value it writes.
    QString operatorWrites(Fact fact, bool openedBefore = false);
    // The processor's own report of the fact, outside the read's answers; returns its value.
    QString processorReports(Fact fact);
    // The query whose answer brings the fact.
    static QByteArray queryOf(Fact fact);
    // The processor's report of a wall's layout as the fake holds it.
    QByteArray wallLayout(int wall) const;
    QByteArray wallOneLayout() const { return wallLayout(1); }
    // The Enable flag of `wall` cleared in the Function dialog; whether the dialog shows it so.
    bool disableWall(int wall);
    // Wall 1 named as the Function dialog names it; whether the dialog ran once.
    bool renameWallOne(const QString &name);
};

Q_DECLARE_METATYPE(tst_WriteOrder::Fact)
Q_DECLARE_METATYPE(tst_WriteOrder::Copied)
Q_DECLARE_METATYPE(tst_WriteOrder::ChangedBy)
Q_DECLARE_METATYPE(tst_WriteOrder::Save)
Q_DECLARE_METATYPE(tst_WriteOrder::Record)
Q_DECLARE_METATYPE(tst_WriteOrder::Marker)
Q_DECLARE_METATYPE(tst_WriteOrder::AfterDisabling)

namespace {

const QString kOperatorName = QStringLiteral("Desk A");
const QString kLiveName = QStringLiteral("Live B");

} // namespace

void tst_WriteOrder::init()
{
    QVERIFY(startWriteOrderWalls());
}

void tst_WriteOrder::cleanup()
{
    QVERIFY(stopWriteOrderWalls());
}

QString tst_WriteOrder::stored(Fact fact) const
{
    switch (fact) {
    case Layout: {
        const WallInfo wall = Globals::getWallInfo(1);
        return QStringLiteral("%1x%2 %3").arg(wall.rows).arg(wall.columns).arg(wall.screenList.size());
    }
    case Picture:
        return QString::number(Globals::getWallInfo(1).backpicInfo.backpicSize.width());
    case Banner:
        return QString::number(Globals::getWallInfo(1).bannerInfo.showSize.width());
    case CbdArea:
        return QString::number(Globals::getCBDInfo(1, 0).boardId);
    case ScreenProperty:
        return QString::number(Globals::getScreenInfo(1, 0).machineId);
    case ScreenControl:
        return QString::number(Globals::getScreenCtrlInfo(0).BaudRate);
    case InputCount:
        return QString::number(Globals::getInputInfoLenght(1));
    case InputName:
        return Globals::getInputInfo(1, 0).name;
    }
    return QString();
}

QString tst_WriteOrder::reported(Fact fact) const
{
    const FakeDeviceConfig::Wall &wall = device->config().walls.at(1);
    switch (fact) {
    case Layout:
        return QStringLiteral("%1x%2 %3").arg(wall.rows).arg(wall.columns).arg(wall.rows * wall.columns);
    case Picture:
    case Banner:
        return QStringLiteral("0");
    case CbdArea:
        return QStringLiteral("5");
    case ScreenProperty:
        return QStringLiteral("1");
    case ScreenControl:
        return device->config().screenControl.value(2);
    case InputCount:
        return QString::number(wall.inputs.size());
    case InputName:
        return wall.inputs.at(0).name;
    }
    return QString();
}

QString tst_WriteOrder::operatorWrites(Fact fact, bool openedBefore)
{
    switch (fact) {
    case Layout: {
        // As the output configuration builds a new layout.
        WallInfo wall = Globals::getWallInfo(1);
        wall.rows = 2;
        wall.columns = 2;
        wall.wallParamD = 2;
        wall.wallParamE = 2;
        Globals::setWallInfo(wall, 1);
        Globals::setScreenInfoInit(1);
        Globals::setWallSize(1);
        Globals::setFusionInfoInit(1);
        return QStringLiteral("2x2 4");
    }
    case Picture:
    case Banner: {
        // As the Background Picture and Text dialogs write their record.
        WallInfo opened = Globals::getWallInfo(1);
        WallInfo edited = opened;
        if (fact == Picture) {
            edited.backpicInfo.backpicSize = QRect(0, 0, 640, 360);
            if (openedBefore)
                opened.backpicInfo.backpicSize = QRect();
        } else {
            edited.bannerInfo.showSize = QRect(0, 0, 1280, 200);
            if (openedBefore)
                opened.bannerInfo.showSize = QRect();
        }
        Globals::writeWallChanges(1, opened, edited);
        return fact == Picture ? QStringLiteral("640") : QStringLiteral("1280");
    }
    case CbdArea: {
        // As the CBD dialog writes its area.
        CBDInfo area = Globals::getCBDInfo(1, 0);
        area.boardId = 7;
        Globals::setCBDInfo(1, 0, area);
        return QStringLiteral("7");
    }
    case ScreenProperty: {
        // As the output configuration writes a screen's card.
        ScreenInfo screen = Globals::getScreenInfo(1, 0);
        screen.machineId = 3;
        Globals::setScreenInfoItem(1, 0, screen);
        return QStringLiteral("3");
    }
    case ScreenControl: {
        // As the advanced settings write the display units' control.
        ScreenCtrlInfo opened = Globals::getScreenCtrlInfo(0);
        ScreenCtrlInfo edited = opened;
        edited.BaudRate = 9600;
        if (openedBefore)
            opened.BaudRate = 38400;
        Globals::writeScreenCtrlChanges(0, opened, edited);
        return QStringLiteral("9600");
    }
    case InputCount:
        // As the input channel dialog sets the wall's count.
        Globals::setWallInputInit(1, 5);
        return QStringLiteral("5");
    case InputName: {
        // Renamed in place in the Source tree: the processor is told.
        QTreeWidgetItem *item = nullptr;
        for (QTreeWidgetItemIterator it(w->findChild<QTreeWidget *>(QStringLiteral("SpliceInput"))); *it && !item; ++it) {
            if ((*it)->parent() && (*it)->text(1) == QLatin1String("0"))
                item = *it;
        }
        if (!item)
            return QStringLiteral("no input 0 in the tree");
        item->setText(0, kOperatorName);
        return kOperatorName;
    }
    }
    return QString();
}

QString tst_WriteOrder::processorReports(Fact fact)
{
    QByteArray frame;
    QString value;
    switch (fact) {
    case Layout:
        frame = "<webscreennum,1,1,0,1,0,0,1,4,4,0,0,5,0,0,1>";
        value = QStringLiteral("1x4 4");
        break;
    case Picture:
        frame = "<webpiccfg,1,1,0,0,0,0,0,0,800,600>";
        value = QStringLiteral("800");
        break;
    case Banner:
        frame = "<webbannercfg,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1920,100>";
        value = QStringLiteral("1920");
        break;
    case CbdArea:
        frame = "<webcbdproperty,0,1,1,9,4,15,0,1,0,0,0,0>";
        value = QStringLiteral("9");
        break;
    case ScreenProperty:
        frame = "<webscrproperty,0,0,0,4,4,1,1,0,0,0,0,0,0,0,0,0,1919,1079>";
        value = QStringLiteral("4");
        break;
    case ScreenControl:
        frame = "<webscreenctrl,0,0,19200,COM1>";
        value = QStringLiteral("19200");
        break;
    case InputCount:
        // Not reported on its own during a read: a sync takes the count from its own answer only.
        return QString();
    case InputName:
        // The processor renamed its input: it holds the name it reports.
        device->config().walls[1].inputs[0].name = kLiveName;
        frame = QStringLiteral("<webinputmain,1,1,0,0,0,%1,1,1,4>").arg(FakeDevice::hexName(kLiveName)).toLatin1();
        value = kLiveName;
        break;
    }
    processor->reply(frame);
    return value;
}

QByteArray tst_WriteOrder::queryOf(Fact fact)
{
    switch (fact) {
    case InputCount:
        return "<webget,matrix,1,1>";
    case InputName:
        return "<webget,webinputmain,1,1,0>";
    default:
        return "<webget,webscreennum,1,1>";
    }
}

void tst_WriteOrder::writesEndInTheOrderTheyCame_data()
{
    QTest::addColumn<Fact>("fact");
    QTest::addColumn<QString>("order");
    // R: the read's answers; O: the operator's edit; L: the processor's own report. Before R the
    // read is held after the wall count, after R among its window answers. Q: the query that
    // brings the fact went and the processor took it, its answer on the way (R brings it): an
    // edit after Q is newer than the answer. The input count's query goes with the wall count:
    // its answer is on the way from the start.
    // A later write that repeats the value the store holds is as new as any: "L R L" reports the
    // same value again; in "O R O=" and "O Q O= R" the operator's dialog, opened before the first
    // write, writes what the store already holds.
    const QStringList orders = {"R O", "O R", "R O L", "R L O", "O L R", "L O R", "R L", "L R", "O R L",
                                "Q O R", "O Q R", "Q O R L", "L R L", "O R O=", "O Q O= R"};
    // The dialogs that write a field the operator changed onto the record as it stands.
    const QList<Fact> openedBefore = {Picture, Banner, ScreenControl};
    const QMetaEnum facts = QMetaEnum::fromType<Fact>();
    for (int f = 0; f < facts.keyCount(); ++f) {
        const Fact fact = Fact(facts.value(f));
        for (const QString &order : orders) {
            if (fact == InputCount && (order.contains(QLatin1Char('L')) || order.contains(QLatin1Char('Q'))))
                continue;
            if (order.contains(QLatin1Char('=')) && !openedBefore.contains(fact))
                continue;
            QTest::addRow("%s: %s", facts.key(f), qPrintable(order)) << fact << order;
        }
    }
}

// Each fact of wall 1 written by the operator, by the processor on its own and by the read's
// answers, in each order around the read's moments: after the read the store holds what the
// last of them wrote, and the read is taken whole.
void tst_WriteOrder::writesEndInTheOrderTheyCame()
{
    QFETCH(Fact, fact);
    QFETCH(QString, order);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(readWallOneHeld("<webget,websplitnum"));
    const bool queried = fact == InputCount || order.contains(QLatin1Char('Q'));
    QString expected = fact == InputCount ? reported(fact) : QString();
    for (const QString &event : order.split(QLatin1Char(' '))) {
        if (event == QLatin1String("Q")) {
            // The processor takes the query now; its answer, as things stand, waits.
            expected = reported(fact);
            device->releaseAnswers();
            device->holdAnswersFrom(queryOf(fact), 0);
            QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
        } else if (event == QLatin1String("R")) {
            // The read's answers as the processor gives them now, up to its window answers.
            // The answer stands where its query was taken.
            if (!queried)
                expected = reported(fact);
            device->releaseAnswers();
            device->holdAnswersFrom("<webget,windata", 1);
            QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
        } else if (event == QLatin1String("O")) {
            expected = operatorWrites(fact);
        } else if (event == QLatin1String("O=")) {
            expected = operatorWrites(fact, true);
        } else {
            expected = processorReports(fact);
        }
        QVERIFY(waitForRepliesSoFar());
        QVERIFY(readRunning());
    }
    device->releaseAnswers();
    QVERIFY(settle());
    QCOMPARE(w->getWorkState(), 1);
    QVERIFY(Globals::isWallRead(1));
    QCOMPARE(stored(fact), expected);
    // The processor holds what it was told or said last; the store agrees.
    if (fact == InputName && !order.endsWith(QLatin1Char('L')))
        QCOMPARE(device->config().walls.at(1).inputs.at(0).name, expected);
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

void tst_WriteOrder::dialogOpenDuringAReadWritesOnlyItsChanges_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("edit");
    QTest::newRow("background picture") << "btnBackPicture" << QString();
    QTest::newRow("text, unchanged") << "btnBannerConfig" << QString();
    QTest::newRow("text, written") << "btnBannerConfig" << "text";
    QTest::newRow("CBD areas, unchanged") << "btnCBDConfig" << QString();
    QTest::newRow("CBD areas, a level unchecked") << "btnCBDConfig" << "level";
    QTest::newRow("character set, unchanged") << "btnScreenTagging" << QString();
    QTest::newRow("character set, a character shown") << "btnScreenTagging" << "character";
}

// A dialog that edits wall 1 is open while the processor's wall 1 becomes 2 x 2, its CBD area
// moves to another card, and the wall is read whole; the operator then edits in the dialog and
// leaves it: the read's layout and area stand, and so does the operator's edit.
void tst_WriteOrder::dialogOpenDuringAReadWritesOnlyItsChanges()
{
    QFETCH(QString, button);
    QFETCH(QString, edit);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QCOMPARE(Globals::getWallInfo(1).columns, 3);
    QCOMPARE(Globals::getCBDInfo(1, 0).boardId, 5);
    const WallInfo before = Globals::getWallInfo(1);
    const QString kText = QStringLiteral("Welcome");
    bool ran = false;
    w->launcherRun = [&](QDialog *d) {
        d->show();
        // The area and the screen as the dialog shows them when it opens.
        if (auto *table = d->findChild<QTableWidget *>(QStringLiteral("tabCBDlist")))
            table->selectRow(0);
        if (auto *walls = d->findChild<QComboBox *>(QStringLiteral("cmbxSpliceWall")))
            walls->setCurrentIndex(1);
        device->config().walls[1].rows = 2;
        device->config().walls[1].columns = 2;
        device->config().extraAnswers[0].second = QByteArray("<webcbdproperty,0,1,1,9,4,15,0,1,0,0,0,0>");
        finished = 0;
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        if (!waitForSyncEnd() || Globals::getWallInfo(1).columns != 2 || Globals::getCBDInfo(1, 0).boardId != 9)
            return int(QDialog::Rejected);
        if (edit == QLatin1String("text"))
            d->findChild<QTextEdit *>(QStringLiteral("txtCharacter"))->setPlainText(kText);
        else if (edit == QLatin1String("level"))
            d->findChild<QCheckBox *>(QStringLiteral("cbLevel1"))->click();
        else if (edit == QLatin1String("character"))
            d->findChild<QAbstractButton *>(QStringLiteral("rbtnCharShow"))->click();
        d->findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
        ran = true;
        return int(QDialog::Rejected);
    };
    w->findChild<QAbstractButton *>(button)->click();
    w->launcherRun = nullptr;
    QVERIFY(ran);
    const WallInfo after = Globals::getWallInfo(1);
    QCOMPARE(after.rows, 2);
    QCOMPARE(after.columns, 2);
    QCOMPARE(after.screenList.size(), 4);
    QCOMPARE(after.bannerInfo.textLines, edit == QLatin1String("text") ? QStringList{kText} : before.bannerInfo.textLines);
    const CBDInfo area = Globals::getCBDInfo(1, 0);
    QCOMPARE(area.boardId, 9);
    QCOMPARE(area.levelCount, edit == QLatin1String("level") ? 3 : 4);
    QCOMPARE(Globals::getScreenInfo(1, 0).chars[0].shown, edit == QLatin1String("character"));
}

// The screen setting dialog is open on wall 1 while the processor's display units' control changes
// and the wall is read; the operator then sets the command delay and leaves: the read's baud rate
// stands, and so does the operator's delay.
void tst_WriteOrder::screenSettingOpenDuringAReadWritesOnlyItsChanges()
{
    // Wall 0 reports its wall whole, the display units' control with it.
    device->config().walls[0].screenReport = true;
    QVERIFY(connectAndReadBothWalls());
    QCOMPARE(w->getWorkState(), 0);
    QCOMPARE(Globals::getScreenCtrlInfo(0).BaudRate, 38400);
    bool ran = false;
    w->launcherRun = [&](QDialog *d) {
        auto *dialog = qobject_cast<CFGAdvancedSettings *>(d);
        if (!dialog)
            return 0;
        dialog->show();
        device->config().screenControl[2] = QStringLiteral("57600");
        finished = 0;
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        if (!waitForSyncEnd() || Globals::getScreenCtrlInfo(0).BaudRate != 57600)
            return 0;
        dialog->findChild<QSpinBox *>(QStringLiteral("screenCtrlDelay"))->setValue(7);
        dialog->findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
        ran = true;
        return 0;
    };
    w->findChild<QAbstractButton *>(QStringLiteral("btnSpliceSetting"))->click();
    w->launcherRun = nullptr;
    QVERIFY(ran);
    QCOMPARE(Globals::getScreenCtrlInfo(0).BaudRate, 57600);
    QCOMPARE(Globals::getScreenCtrlInfo(0).ctrlDelay, 7);
}

void tst_WriteOrder::canvasSavesNoOlderPictureOrBanner_data()
{
    QTest::addColumn<Fact>("fact");
    QTest::addColumn<bool>("byRead");
    QTest::newRow("picture, reported live") << Picture << false;
    QTest::newRow("picture, read") << Picture << true;
    QTest::newRow("banner, reported live") << Banner << false;
    QTest::newRow("banner, read") << Banner << true;
}

// Wall 1 runs at a custom resolution, where the canvas does not take the picture and banner the
// processor reports. They change by a live report or a read while the canvas shows the wall; the
// canvas then saves its windows (at the read's end, and when another wall is pressed): the
// processor's newer picture and banner stand.
void tst_WriteOrder::canvasSavesNoOlderPictureOrBanner()
{
    QFETCH(Fact, fact);
    QFETCH(bool, byRead);
    device->config().walls[1].resolutionIndex = 17;
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QCOMPARE(stored(fact), QStringLiteral("0"));
    QString expected;
    if (byRead) {
        const QByteArray frame = fact == Picture ? QByteArray("<webpiccfg,1,1,0,0,0,0,0,0,800,600>")
                                                 : QByteArray("<webbannercfg,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1920,100>");
        device->config().extraAnswers.append(qMakePair(QByteArray("<webget,webscreennum,1,1>"), frame));
        expected = fact == Picture ? QStringLiteral("800") : QStringLiteral("1920");
        finished = 0;
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        QVERIFY(waitForSyncEnd());
    } else {
        expected = processorReports(fact);
        QVERIFY(waitForRepliesSoFar());
    }
    QCOMPARE(stored(fact), expected);
    QVERIFY(clickWall(0));
    QCOMPARE(stored(fact), expected);
}

namespace {

QString copiedOf(tst_WriteOrder::Copied copied, const WallInfo &wall)
{
    switch (copied) {
    case tst_WriteOrder::PictureSwitch:
        return QStringLiteral("picture shown %1").arg(wall.backpicFlag);
    case tst_WriteOrder::BannerSwitch:
        return QStringLiteral("banner shown %1").arg(wall.osdFlag);
    case tst_WriteOrder::WallName:
        return wall.name;
    }
    return QString();
}

} // namespace

QByteArray tst_WriteOrder::wallLayout(int index) const
{
    const FakeDeviceConfig::Wall &wall = device->config().walls.at(index);
    const QByteArray layout = QStringLiteral("<webscreennum,1,%1,0,%2,%3,%4,%5,%6,%7,%8,%9,%10,0,0,1>")
                                  .arg(index)
                                  .arg(wall.boardGeneration)
                                  .arg(wall.spliceType)
                                  .arg(wall.chassis)
                                  .arg(wall.rows)
                                  .arg(wall.columns)
                                  .arg(wall.windowsPerScreen)
                                  .arg(wall.resolutionIndex)
                                  .arg(wall.preview)
                                  .arg(wall.startChannel)
                                  .toLatin1();
    return layout;
}

bool tst_WriteOrder::disableWall(int wall)
{
    bool cleared = false;
    w->launcherRun = [&](QDialog *d) {
        d->show();
        auto *list = d->findChild<QTableWidget *>(QStringLiteral("twSpliceList"));
        const QModelIndex cell = list->model()->index(wall, 2);
        list->scrollTo(cell);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
        auto *enable = d->findChild<QCheckBox *>(QStringLiteral("chckbxActivate"));
        if (enable->isChecked())
            QTest::mouseClick(enable, Qt::LeftButton);
        cleared = !enable->isChecked() && list->item(wall, 3)->text() == QLatin1String("Inactive");
        return int(QDialog::Rejected);
    };
    w->findChild<QAbstractButton *>(QStringLiteral("btnFunction"))->click();
    w->launcherRun = nullptr;
    return cleared;
}

bool tst_WriteOrder::renameWallOne(const QString &name)
{
    int runs = 0;
    w->launcherRun = [&runs, name](QDialog *) {
        ++runs;
        // As the Function dialog names a wall.
        Globals::setWallName(1, name);
        return int(QDialog::Rejected);
    };
    w->findChild<QAbstractButton *>(QStringLiteral("btnFunction"))->click();
    w->launcherRun = nullptr;
    return runs == 1;
}

void tst_WriteOrder::wallButtonShowsTheNameALayoutReportLeaves_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("a typed name") << "VideoWall Lobby" << "VideoWall Lobby";
    QTest::newRow("another wall's default") << "VideoWall 7" << "VideoWall 7";
}

// The operator names wall 1, then the processor reports its layout on its own: the processor
// names no wall, so the store keeps the name typed, and the wall's button says what it holds.
void tst_WriteOrder::wallButtonShowsTheNameALayoutReportLeaves()
{
    QFETCH(QString, typed);
    QFETCH(QString, named);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(renameWallOne(typed));
    const auto button = [this] { return w->findChild<QAbstractButton *>(QStringLiteral("splice_1")); };
    QVERIFY(button());
    QCOMPARE(button()->text(), typed);
    QVERIFY(processor->reply(wallOneLayout()));
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(Globals::getWallInfo(1).name, named);
    QTRY_COMPARE(button()->text(), named);
    w->thisSoftwareClose();
}

void tst_WriteOrder::canvasSaveKeepsTheNewestSwitchesAndName_data()
{
    QTest::addColumn<Copied>("copied");
    QTest::addColumn<ChangedBy>("by");
    QTest::addColumn<Save>("save");
    const QMetaEnum copies = QMetaEnum::fromType<Copied>();
    const QMetaEnum writers = QMetaEnum::fromType<ChangedBy>();
    const QMetaEnum saves = QMetaEnum::fromType<Save>();
    for (int c = 0; c < copies.keyCount(); ++c) {
        for (int b = 0; b < writers.keyCount(); ++b) {
            for (int sv = 0; sv < saves.keyCount(); ++sv)
                QTest::addRow("%s by %s, then %s", copies.key(c), writers.key(b), saves.key(sv))
                    << Copied(copies.value(c)) << ChangedBy(writers.value(b)) << Save(saves.value(sv));
        }
    }
}

// The canvas holds a copy of wall 1's record, taken when it showed the wall; at a custom
// resolution it does not take the picture and banner the processor reports. The picture or
// banner switch or the wall's name changes by the processor's own report, by a read or by the
// operator; then the canvas saves its windows (the operator's or the processor's wall switch, an
// export, the exit): the store, the export and the state file hold the newest value.
void tst_WriteOrder::canvasSaveKeepsTheNewestSwitchesAndName()
{
    QFETCH(Copied, copied);
    QFETCH(ChangedBy, by);
    QFETCH(Save, save);
    FakeDeviceConfig::Wall &wall = device->config().walls[1];
    wall.resolutionIndex = 17;
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    if (copied == WallName && by != OperatorChange) {
        // A name the processor's report of the layout puts back.
        QVERIFY(renameWallOne(kOperatorName));
    }
    const QString before = copiedOf(copied, Globals::getWallInfo(1));
    const QByteArray picture = "<webpiccfg,1,1,0,0,1,0,0,0,800,600>";
    const QByteArray banner = "<webbannercfg,1,1,0,0,0,0,0,0,1,0,0,0,0,0,0,0,1920,100>";
    const QByteArray layout = wallOneLayout();
    const QByteArray frame = copied == PictureSwitch ? picture : copied == BannerSwitch ? banner : layout;
    // The processor makes wall 0 current; after its own report, in the same datagram.
    const QByteArray wallZeroCurrent = "<webcurrensplit,1,0>";
    switch (by) {
    case LiveReport:
        if (save == ProcessorSwitch)
            device->config().currentWall = 0;
        QVERIFY(processor->reply(save == ProcessorSwitch ? frame + wallZeroCurrent : frame));
        QVERIFY(waitForRepliesSoFar());
        break;
    case Read:
        if (copied != WallName)
            device->config().extraAnswers.append(qMakePair(QByteArray("<webget,webscreennum,1,1>"), frame));
        finished = 0;
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        QVERIFY(waitForSyncEnd());
        break;
    case OperatorChange:
        if (copied == WallName) {
            QVERIFY(renameWallOne(kOperatorName));
        } else {
            device->clearCommands();
            w->findChild<QAbstractButton *>(copied == PictureSwitch ? QStringLiteral("btnBackpicOpen")
                                                                    : QStringLiteral("btnOsdOpen"))
                ->click();
            const QString sent = copied == PictureSwitch ? QStringLiteral("<config,board,output,backpic,open,1,")
                                                         : QStringLiteral("<config,board,output,banner,open,1,");
            QTRY_VERIFY_WITH_TIMEOUT(std::any_of(device->commands().cbegin(), device->commands().cend(),
                                                 [&](const QString &c) { return c.startsWith(sent); }),
                                     20000);
        }
        break;
    }
    // The processor names no wall: neither a read nor its own report of the layout changes the
    // name the operator gave.
    const QString newest = copied == PictureSwitch ? QStringLiteral("picture shown 1")
                           : copied == BannerSwitch ? QStringLiteral("banner shown 1")
                                                   : kOperatorName;
    QVERIFY(newest != before || (copied == WallName && by != OperatorChange));
    QCOMPARE(copiedOf(copied, Globals::getWallInfo(1)), newest);
    // (A live report with the processor's wall switch in its datagram leaves wall 1 at once.)
    if (copied != WallName && by != OperatorChange && !(by == LiveReport && save == ProcessorSwitch)) {
        // The switch of the wall shown says what the processor reported, before any wall switch.
        auto *open = w->findChild<QAbstractButton *>(copied == PictureSwitch ? QStringLiteral("btnBackpicOpen")
                                                                             : QStringLiteral("btnOsdOpen"));
        QTRY_VERIFY_WITH_TIMEOUT(open->isChecked(), 20000);
    }
    switch (save) {
    case WallSwitch:
        QVERIFY(clickWall(0));
        break;
    case ProcessorSwitch:
        if (by != LiveReport) {
            device->config().currentWall = 0;
            QVERIFY(processor->reply(wallZeroCurrent));
        }
        QTRY_COMPARE_WITH_TIMEOUT(w->getWorkState(), 0, 20000);
        QVERIFY(settle());
        QCOMPARE(w->getWorkState(), 0);
        break;
    case Export:
        QCOMPARE(copiedOf(copied, exportNow().work.walls.value(1)), newest);
        break;
    case Exit:
        break;
    }
    QCOMPARE(copiedOf(copied, Globals::getWallInfo(1)), newest);
    w->thisSoftwareClose();
    QCOMPARE(copiedOf(copied, Globals::getWallInfo(1)), newest);
    QCOMPARE(copiedOf(copied, stateFile().walls.value(1)), newest);
}

namespace {

// A value other than the one held, for every kind of field the records hold.
void otherValue(int &v) { v += 3; }
void otherValue(bool &v) { v = !v; }
void otherValue(double &v) { v += 3.5; }
void otherValue(QString &v) { v += QStringLiteral("+"); }
void otherValue(QStringList &v) { v.append(QStringLiteral("aa 55")); }
void otherValue(QRect &v) { v.adjust(3, 3, 5, 5); }
void otherValue(QPoint &v) { v += QPoint(3, 3); }
void otherValue(QFont &v) { v.setPointSize(v.pointSize() + 3); }
void otherValue(QColor &v) { v = v == QColor(Qt::darkCyan) ? QColor(Qt::darkRed) : QColor(Qt::darkCyan); }
void otherValue(ScreenChannel &v)
{
    otherValue(v.local);
    otherValue(v.global);
}
void otherValue(InputResolutionInfo &v) { otherValue(v.hTotal); }
void otherValue(BoardBasicInfo &v) { otherValue(v.data[1]); }
void otherValue(BoardWindowInfo &v) { otherValue(v.data[1]); }
template<typename T>
void otherValue(QList<T> &v) { v.append(T{}); }
template<typename T>
void otherValue(QVector<T> &v) { v.append(T{}); }
void otherValue(StoreWinList &v) { v.append(StoreWinInfo{}); }
template<typename T, size_t N>
void otherValue(T (&v)[N]);
template<typename T, size_t N>
void otherValue(std::array<T, N> &v);
// A record of its own (a screen's marker): each of its fields.
template<typename T>
auto otherValue(T &v) -> decltype(RecordFields::ListOf<T>::visit(0), void())
{
    RecordFields::ListOf<T>::visit([&v](const char *, const char *, auto get, unsigned) { otherValue(get(v)); });
}
template<typename T, size_t N>
void otherValue(T (&v)[N])
{
    for (T &item : v)
        otherValue(item);
}
template<typename T, size_t N>
void otherValue(std::array<T, N> &v)
{
    for (T &item : v)
        otherValue(item);
}

// A field's value as text, to compare and show.
template<typename T>
QString valueText(const T &v)
{
    return QString::fromLatin1(StoreSnapshot::valueBytes(v).toHex());
}
QString valueText(const ScreenChannel &v) { return QStringLiteral("%1/%2").arg(v.local).arg(v.global); }
template<typename T, size_t N>
QString valueText(const T (&v)[N])
{
    QStringList out;
    for (const T &item : v)
        out << valueText(item);
    return out.join(QLatin1Char(' '));
}
template<typename T, size_t N>
QString valueText(const std::array<T, N> &v)
{
    QStringList out;
    for (const T &item : v)
        out << valueText(item);
    return out.join(QLatin1Char(' '));
}

// The fields an operator writes of each record, as the dialogs and actions write them, written
// out here: every field of the records' lists but those below.
const QStringList kWallWrites = {
    "active", "name", "spliceType", "boardGeneration", "chassisIndex", "startChannel", "columns", "rows",
    "windowsPerScreen", "resolutionIndex", "auxWidth", "auxHeight", "outputWidth", "outputHeight", "backpicMode",
    "backpicFlag", "backpicInfo.origin", "backpicInfo.picRect", "backpicInfo.backpicSize", "backpicInfo.matrixCh",
    "backpicInfo.picParam", "osdMode", "osdFlag", "bannerInfo.location", "bannerInfo.showSize",
    "bannerInfo.charRect", "bannerInfo.font", "bannerInfo.textLines", "bannerInfo.backColor",
    "bannerInfo.charColor", "bannerInfo.backTransparent", "bannerInfo.rollEnable", "bannerInfo.rollSpeed",
    "bannerInfo.matrixCh", "bannerInfo.bannerParam", "screenParam", "wallParamA", "shieldHWidth", "shieldVWidth",
    "wallParamD", "wallParamE", "wallFlagA", "autoCalculate", "autoSaveMode", "autoSaveIndex", "wallFlagC",
    "ctrlInfo.openCmd", "ctrlInfo.closeCmd", "ctrlInfo.expandCmd", "ctrlInfo.expandName", "ctrlInfo.ctrlDelay",
    "ctrlInfo.protocolIndex", "ctrlInfo.ctrlFlagA", "ctrlInfo.ctrlFlagB", "ctrlInfo.COM", "ctrlInfo.BaudRate",
    "ctrlInfo.usePcPort", "ctrlInfo.openCmdB", "ctrlInfo.closeCmdB", "matrixCtrlInfo.vgaInterval",
    "matrixCtrlInfo.vgaProtocol", "matrixCtrlInfo.vgaMachineId", "matrixCtrlInfo.avInterval",
    "matrixCtrlInfo.avProtocol", "matrixCtrlInfo.avMachineId", "matrixCtrlInfo.COM", "matrixCtrlInfo.BaudRate",
    "matrixCtrlInfo.useSerialPort", "matrixCtrlInfo.hdmiInterval", "matrixCtrlInfo.hdmiProtocol",
    "matrixCtrlInfo.hdmiMachineId", "matrixCtrlInfo.matrixKind", "matrixCtrlInfo.customerMatrix",
    "matrixCtrlInfo.matrixFlagA", "matrixCtrlInfo.independentCtrl", "matrixCtrlInfo.videoMatrix",
    "matrixCtrlInfo.wallIndex", "switcherList"};
// The wall's place in the list, what the store computes, the lists under rules of their own.
const QStringList kWallNotWritten = {"workIndex", "wallWidth", "wallHeight", "cbdList", "screenList", "winList",
                                     "fusionList"};
const QStringList kScreenWrites = {
    "cardIndex", "windowsPerScreen", "machineId", "subMode", "channels", "gridRect", "screenParamA", "colorValues",
    "screenEnabled", "screenParamE", "resolutionIndex", "outputHeight", "outputWidth", "resolutionCode", "lines",
    "chars", "screenParamB", "screenParamC", "screenParamD"};
// Computed from the screens' places.
const QStringList kScreenNotWritten = {"fusionRect"};
const QStringList kInputWrites = {
    "source", "channel", "index", "boardID", "machineID", "colorValues", "type", "name", "ipsSplitModel", "state",
    "winSize", "conSize", "inputParam", "osdInfo.text", "osdInfo.location", "osdInfo.backColor",
    "osdInfo.transparency", "osdInfo.fontSize", "osdInfo.fontColor", "subWinNames", "boardInfo.basic", "ipcNames",
    "extraNames", "boardInfo.window", "boardInfo.boardIndex", "boardInfo.ddcParamA", "boardInfo.ddcParamB",
    "boardInfo.ddc", "switchState", "switchChannel", "ipAddress", "netMask", "gateway", "resolution"};

// What the flags of the records' lists say no operator writes.
constexpr unsigned kNotWritten = RecordFields::Identity | RecordFields::Derived | RecordFields::Items
    | RecordFields::Windows;

// The fields of T's list within `within` ("ctrlInfo."), by name without it, with their flags.
template<typename T>
QMap<QString, unsigned> listedFields(const QString &within = QString())
{
    QMap<QString, unsigned> out;
    RecordFields::ListOf<T>::visit([&](const char *prefix, const char *name, auto, unsigned flags) {
        const QString full = QLatin1String(prefix) + QLatin1String(name);
        if (full.startsWith(within))
            out.insert(full.mid(within.size()), flags);
    });
    return out;
}

// The names of `names` within `within`, without it.
QStringList within(const QStringList &names, const QString &prefix)
{
    QStringList out;
    for (const QString &name : names) {
        if (name.startsWith(prefix))
            out << name.mid(prefix.size());
    }
    return out;
}

// Where T's list and the lists above disagree: a field one holds and the other does not, or a
// field an operator writes flagged as no one's, or one no one writes flagged as written.
template<typename T>
QStringList listDisagreements(const QStringList &writes, const QStringList &notWritten)
{
    QStringList out;
    const QMap<QString, unsigned> listed = listedFields<T>();
    for (const QString &name : writes + notWritten) {
        if (!listed.contains(name))
            out << QStringLiteral("%1: not in the record's list").arg(name);
    }
    for (auto it = listed.constBegin(); it != listed.constEnd(); ++it) {
        if (!writes.contains(it.key()) && !notWritten.contains(it.key()))
            out << QStringLiteral("%1: in the record's list, not in this test's").arg(it.key());
        else if (writes.contains(it.key()) && (it.value() & kNotWritten))
            out << QStringLiteral("%1: the operator's, flagged as no one's").arg(it.key());
        else if (notWritten.contains(it.key()) && !(it.value() & kNotWritten))
            out << QStringLiteral("%1: no one's, flagged as written").arg(it.key());
    }
    return out;
}

// Each field of `r` named in `names` given another value.
template<typename T>
void writeFields(T &r, const QStringList &names)
{
    RecordFields::ListOf<T>::visit([&](const char *prefix, const char *name, auto get, unsigned) {
        if (names.contains(QLatin1String(prefix) + QLatin1String(name)))
            otherValue(get(r));
    });
}

// Each field of `r` named in `names`, as text.
template<typename T>
QMap<QString, QString> fieldTexts(const T &r, const QStringList &names)
{
    QMap<QString, QString> out;
    RecordFields::ListOf<T>::visit([&](const char *prefix, const char *name, auto get, unsigned) {
        const QString full = QLatin1String(prefix) + QLatin1String(name);
        if (names.contains(full))
            out.insert(full, valueText(get(r)));
    });
    return out;
}

// The fields of one kind of record, by name, of every record of the kind the test writes.
struct Fields
{
    QMap<QString, QString> values;

    // `record` names the record ("wall 1"), `names` the fields written, `prefix` the place of `r`
    // in its wall ("ctrlInfo.").
    template<typename T>
    void add(const QString &record, const T &r, const QStringList &names, const QString &prefix = QString())
    {
        const QMap<QString, QString> of = fieldTexts(r, names);
        for (auto it = of.constBegin(); it != of.constEnd(); ++it)
            values.insert(record + QLatin1Char(' ') + prefix + it.key(), it.value());
    }
};

// Where the record's list and this test's disagree.
QStringList recordListDisagrees(tst_WriteOrder::Record record)
{
    switch (record) {
    case tst_WriteOrder::WallOne:
        return listDisagreements<WallInfo>(kWallWrites, kWallNotWritten);
    case tst_WriteOrder::ControlOfWallZero:
        return listDisagreements<ScreenCtrlInfo>(within(kWallWrites, QStringLiteral("ctrlInfo.")), {});
    case tst_WriteOrder::ScreensOfWallOne:
        return listDisagreements<ScreenInfo>(kScreenWrites, kScreenNotWritten);
    case tst_WriteOrder::InputOfWallOne:
        return listDisagreements<InputInfo>(kInputWrites, {});
    }
    return {};
}

Fields recordFields(tst_WriteOrder::Record record)
{
    Fields f;
    switch (record) {
    case tst_WriteOrder::WallOne:
        f.add(QStringLiteral("wall 1"), Globals::getWallInfo(1), kWallWrites);
        break;
    case tst_WriteOrder::ControlOfWallZero:
        f.add(QStringLiteral("wall 0"), Globals::getScreenCtrlInfo(0), within(kWallWrites, QStringLiteral("ctrlInfo.")),
              QStringLiteral("ctrlInfo."));
        break;
    case tst_WriteOrder::ScreensOfWallOne:
        for (int i = 0; i < Globals::getScreenInfoCount(1); ++i)
            f.add(QStringLiteral("screen %1").arg(i), Globals::getScreenInfo(1, i), kScreenWrites);
        break;
    case tst_WriteOrder::InputOfWallOne:
        f.add(QStringLiteral("input 0"), Globals::getInputInfo(1, 0), kInputWrites);
        break;
    }
    return f;
}

// The operator's write of every field of the record, through the store's setters as the
// dialogs end in them.
void writeRecordFields(tst_WriteOrder::Record record)
{
    switch (record) {
    case tst_WriteOrder::WallOne: {
        WallInfo wall = Globals::getWallInfo(1);
        writeFields(wall, kWallWrites);
        Globals::setWallInfo(wall, 1);
        break;
    }
    case tst_WriteOrder::ControlOfWallZero: {
        ScreenCtrlInfo control = Globals::getScreenCtrlInfo(0);
        writeFields(control, within(kWallWrites, QStringLiteral("ctrlInfo.")));
        Globals::setScreenCtrlInfo(control, 0);
        break;
    }
    case tst_WriteOrder::ScreensOfWallOne:
        for (int i = 0; i < Globals::getScreenInfoCount(1); ++i) {
            ScreenInfo screen = Globals::getScreenInfo(1, i);
            writeFields(screen, kScreenWrites);
            Globals::setScreenInfoItem(1, i, screen);
        }
        break;
    case tst_WriteOrder::InputOfWallOne: {
        InputInfo input = Globals::getInputInfo(1, 0);
        writeFields(input, kInputWrites);
        Globals::setInputInfoItem(1, 0, input);
        break;
    }
    }
}

// The processor's own reports of the records, of those a read of wall 1 brings.
const QByteArrayList kRecordReports = {"webscreennum", "webpiccfg",     "webbannercfg", "webscreenctrl",
                                       "webcbdproperty", "webscrproperty", "webinputmain"};

// Whether the processor's report `key` writes field `field` ("wall 1 rows", "screen 2 gridRect")
// of the record, by what its frame carries and what follows from it (tests/app/carriedfields.h). The display units'
// control is wall 0's, the other reports name wall 1, its screens and inputs.
bool reportWrites(const QByteArray &key, const QString &field)
{
    const QString kind = field.section(QLatin1Char(' '), 0, 0);
    const QString name = field.section(QLatin1Char(' '), 2);
    if (kind == QLatin1String("wall") && (key == "webscreenctrl") != field.startsWith(QLatin1String("wall 0")))
        return false;
    return CarriedFields::writes(QString::fromLatin1(key), kind + QLatin1Char(' ') + name);
}

} // namespace

void tst_WriteOrder::everyFieldWrittenAfterItsQueryStands_data()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<bool>("reported");
    const QMetaEnum records = QMetaEnum::fromType<Record>();
    for (int r = 0; r < records.keyCount(); ++r) {
        QTest::addRow("%s, written", records.key(r)) << Record(records.value(r)) << false;
        QTest::addRow("%s, written, then reported", records.key(r)) << Record(records.value(r)) << true;
    }
}

// The read of wall 1 runs; the query whose answer brings a record went and the processor took
// it; then the operator writes every field of the record an operator writes (as listed above; a
// field the record's list adds or drops fails here), and, in the second rows, the processor
// reports on its own what the answers on the way carry. Once the answers come and the read ends,
// the operator's value stands in every field, but where a report after the edit carries the field.
void tst_WriteOrder::everyFieldWrittenAfterItsQueryStands()
{
    QFETCH(Record, record);
    QFETCH(bool, reported);
    // The record's list holds what this test writes, and says truly that the operator writes it.
    const QStringList disagree = recordListDisagrees(record);
    QVERIFY2(disagree.isEmpty(), qPrintable(disagree.join(QLatin1String("\n"))));
    QVERIFY(connectAndReadBothWalls());
    const Fields read = recordFields(record);
    QVERIFY(readWallOneHeld(record == InputOfWallOne ? queryOf(InputName) : queryOf(Layout), 0));
    writeRecordFields(record);
    const Fields written = recordFields(record);
    QStringList unwritten;
    for (auto it = written.values.constBegin(); it != written.values.constEnd(); ++it) {
        if (read.values.value(it.key()) == it.value())
            unwritten << it.key();
    }
    QVERIFY2(unwritten.isEmpty(), qPrintable(unwritten.join(QLatin1String(", "))));
    QByteArrayList keys;
    if (reported) {
        // The answers on the way, as the processor's own reports of what it holds.
        QByteArray frames;
        for (const QByteArray &frame : device->held()) {
            const QByteArray key = frame.mid(1, frame.indexOf(',') - 1);
            if (kRecordReports.contains(key)) {
                frames += frame;
                keys.append(key);
            }
        }
        QVERIFY2(!frames.isEmpty(), "no report of the record on the way");
        processor->reply(frames);
    }
    QVERIFY(waitForRepliesSoFar());
    QVERIFY(readRunning());
    device->releaseAnswers();
    QVERIFY(settle());
    QCOMPARE(w->getWorkState(), 1);
    QVERIFY(Globals::isWallRead(1));
    const Fields after = recordFields(record);
    QCOMPARE(after.values.keys(), written.values.keys());
    // A field a report names is the operator's or the processor's as the report was taken: the
    // processor's own report of a query's answer on the way cannot be told from the answer, which
    // is older than the edit. Every other field is the operator's.
    QStringList wrong;
    for (auto it = written.values.constBegin(); it != written.values.constEnd(); ++it) {
        bool byProcessor = false;
        for (const QByteArray &key : qAsConst(keys))
            byProcessor = byProcessor || reportWrites(key, it.key());
        const QString now = after.values.value(it.key());
        if (now != it.value() && !(byProcessor && now == read.values.value(it.key())))
            wrong << QStringLiteral("%1: %2, the operator wrote %3").arg(it.key(), now, it.value());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n"))));
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

void tst_WriteOrder::screenMarkersOutliveARead_data()
{
    QTest::addColumn<Marker>("marker");
    QTest::addColumn<bool>("duringTheRead");
    QTest::newRow("a character shown before the read") << Character << false;
    QTest::newRow("a character shown during the read") << Character << true;
    QTest::newRow("a line shown before the read") << Line << false;
    QTest::newRow("a line shown during the read") << Line << true;
}

// The processor shows the screen markers it is told and never reports them: the operator shows
// one on wall 1's first screen before or while wall 1 is read, and it is still shown after.
void tst_WriteOrder::screenMarkersOutliveARead()
{
    QFETCH(Marker, marker);
    QFETCH(bool, duringTheRead);
    QVERIFY(connectAndReadBothWalls());
    if (duringTheRead)
        QVERIFY(readWallOneHeld("<webget,websplitnum"));
    device->clearCommands();
    bool ran = false;
    w->launcherRun = [&](QDialog *d) {
        d->show();
        if (auto *walls = d->findChild<QComboBox *>(QStringLiteral("cmbxSpliceWall")))
            walls->setCurrentIndex(1);
        d->findChild<QAbstractButton *>(marker == Character ? QStringLiteral("rbtnCharShow")
                                                            : QStringLiteral("rbtnLineShow"))
            ->click();
        d->findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
        ran = true;
        return int(QDialog::Rejected);
    };
    w->findChild<QAbstractButton *>(QStringLiteral("btnScreenTagging"))->click();
    w->launcherRun = nullptr;
    QVERIFY(ran);
    const auto shown = [marker] {
        const ScreenInfo screen = Globals::getScreenInfo(1, 0);
        return marker == Character ? screen.chars[0].shown : screen.lines[0].shown;
    };
    QVERIFY(shown());
    // The processor was told.
    QTRY_VERIFY_WITH_TIMEOUT(!device->commands().isEmpty(), 20000);
    if (duringTheRead) {
        QVERIFY(waitForRepliesSoFar());
        device->releaseAnswers();
        QVERIFY(settle());
    } else {
        QVERIFY(clickWall(1));
    }
    QCOMPARE(w->getWorkState(), 1);
    QVERIFY(Globals::isWallRead(1));
    QVERIFY(shown());
}

void tst_WriteOrder::disabledWallStaysDisabled_data()
{
    QTest::addColumn<AfterDisabling>("after");
    QTest::newRow("then the wall read") << ReadAfter;
    QTest::newRow("while the wall is read") << ReadDuring;
    QTest::newRow("then the processor reports the wall's layout") << LayoutReported;
    QTest::newRow("then the program ends and starts again, and the wall is read") << ExitAndStart;
}

// The operator clears wall 0's Enable flag in the Function dialog, before or while the wall is
// read, before the processor reports the wall's layout on its own, or before the program ends
// and starts again: the processor never reports the flag, so the wall stays disabled, in the
// store, on the wall buttons and in the state file.
void tst_WriteOrder::disabledWallStaysDisabled()
{
    QFETCH(AfterDisabling, after);
    QVERIFY(connectAndReadBothWalls());
    QCOMPARE(w->getWorkState(), 0);
    const auto wallButton = [this] {
        return w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
            ->findChild<QAbstractButton *>(QStringLiteral("splice_0"));
    };
    QVERIFY(wallButton());
    if (after == ReadDuring) {
        // Wall 0 read again, its layout's answer on the way.
        device->holdAnswersFrom("<webget,webscreennum,1,0>", 0);
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
        QVERIFY(readRunning());
    }
    QVERIFY(disableWall(0));
    QVERIFY(!Globals::getWallInfo(0).active);
    QVERIFY(!wallButton());
    // The processor's wall 0 changed meanwhile: its reports are new facts.
    device->config().walls[0].chassis = 2;
    switch (after) {
    case ReadAfter:
        finished = 0;
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        QVERIFY(waitForSyncEnd());
        break;
    case ReadDuring:
        device->releaseAnswers();
        break;
    case LayoutReported:
        QVERIFY(processor->reply(wallLayout(0)));
        QVERIFY(waitForRepliesSoFar());
        break;
    case ExitAndStart:
        w->thisSoftwareClose();
        QVERIFY(!stateFile().walls.value(0).active);
        QVERIFY(restartAndRead());
        break;
    }
    QVERIFY(settle());
    QCOMPARE(Globals::getWallInfo(0).chassisIndex, 2);
    if (after != LayoutReported)
        QVERIFY(Globals::isWallRead(0));
    QVERIFY(!Globals::getWallInfo(0).active);
    QVERIFY(!wallButton());
    w->thisSoftwareClose();
    QVERIFY(!stateFile().walls.value(0).active);
}

QTEST_MAIN(tst_WriteOrder)
#include "tst_writeorder.moc"
