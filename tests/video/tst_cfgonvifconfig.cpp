#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QThread>

#include <QPushButton>
#include <QTableView>

#include "tests/support/spywait.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "link/searchendpoints.h"
#include "model/cameralist.h"
#include "model/safefile.h"
#include "model/statefiles.h"
#include "tests/support/inputwalls.h"
#include "tests/support/linkedprocessor.h"
#include "tests/support/onvifpeer.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"
#include "video/cameraverification.h"
#include "video/cbdsplitwidget.h"
#include "video/cfgonvifconfig.h"
#include "video/cfgonvifwait.h"
#include "video/convifsearch.h"
#include "video/tablewidgetdrag.h"

// The camera dialog: batch add, search, delete with stream records, the list file, the split
// selector and drops of cameras on stream cells, with the fake processor as the peer.
class TestCfgOnvifConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void batchAdd_data();
    void batchAdd();
    void searchFillsRows();
    void deleteKeepsOtherStreams();
    void exitSavesAndReopenLoads();
    void damagedListIsKeptAndTold();
    void splitStyleIsStoredAndSent();
    void dropBindsACamera();
    void dropOfTheEmptyRowClears();
    void foreignDropChangesNothing();
    void closingStopsTheSearchThread();

private:
    CFGOnvifConfig *openDialog();
    QStringList sent() const;

    QScopedPointer<TempProgramRoot> root;
    LinkedProcessor *processor = nullptr;
    CFGOnvifConfig *dialog = nullptr;
    QStringList played;
    QStringList warnings;
};

void TestCfgOnvifConfig::init()
{
    root.reset();
    root.reset(new TempProgramRoot);
    QDir().mkpath(root->filePath("Document"));
    QDir().mkpath(root->filePath("AppInfo"));
    StoreSnapshot::clearStore();
    InputInfo ipc = InputWalls::input(InputWalls::IPStream, 2);
    ipc.boardID = 5;
    ipc.name = "Decoder";
    InputWalls::setWalls({{InputWalls::input(InputWalls::DVI, 0), InputWalls::input(InputWalls::DVI, 1), ipc}});
    InputWalls::setDecoders({2});
    Globals::appCtrlType = true;
    processor = new LinkedProcessor;
    QVERIFY(processor->startLinked());
    played.clear();
    warnings.clear();
}

void TestCfgOnvifConfig::cleanup()
{
    delete dialog;
    dialog = nullptr;
    delete processor;
    processor = nullptr;
}

CFGOnvifConfig *TestCfgOnvifConfig::openDialog()
{
    delete dialog;
    dialog = new CFGOnvifConfig;
    dialog->setPresenters([this](const QString &a) { played << a; },
                          [this](const QString &t, const QString &x) { warnings << t + x; },
                          [](QDialog *box) { box->show(); });
    dialog->setSplitPause(3600000);   // ended by the test
    dialog->waitBox()->setStartDelay(0);
    dialog->setIPStreamInputChs({Globals::getInputInfo(0, 2)});
    return dialog;
}

QStringList TestCfgOnvifConfig::sent() const
{
    return processor->payloadTexts();
}

void TestCfgOnvifConfig::batchAdd_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<bool>("warned");
    QStringList eleven;
    for (int n = 10; n <= 20; ++n)
        eleven << QStringLiteral("rtsp://192.168.0.%1").arg(n);
    QTest::newRow("the form's range") << "192.168.0.10" << "192.168.0.20" << "" << eleven << false;
    QTest::newRow("end below start") << "10.0.0.5" << "192.168.0.3" << "" << QStringList() << false;
    QTest::newRow("suffix") << "10.0.0.1" << "10.0.0.2" << "/live"
                            << QStringList{"rtsp://10.0.0.1/live", "rtsp://10.0.0.2/live"} << false;
    QTest::newRow("not an address") << "10.0.0.1" << "10.0.0.300" << "" << QStringList() << true;
    // A blank would shift the fields of the list file.
    QTest::newRow("blank in the suffix") << "10.0.0.1" << "10.0.0.2" << "/live 1" << QStringList() << true;
}

void TestCfgOnvifConfig::batchAdd()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, suffix);
    QFETCH(QStringList, urls);
    QFETCH(bool, warned);
    openDialog();
    dialog->findChild<QLineEdit *>("editStartIP")->setText(start);
    dialog->findChild<QLineEdit *>("editStopIP")->setText(end);
    dialog->findChild<QLineEdit *>("editName")->setText("admin");
    dialog->findChild<QLineEdit *>("editPW")->setText("tulip");
    dialog->findChild<QLineEdit *>("editPostfix")->setText(suffix);
    QCOMPARE(dialog->findChild<QLineEdit *>("editPW")->echoMode(), QLineEdit::Password);
    dialog->on_pbtnBulkAddIPC_clicked();
    QStandardItemModel *cameras = dialog->cameraModel();
    QCOMPARE(cameras->rowCount(), urls.size());
    QSet<int> masks;
    for (int r = 0; r < urls.size(); ++r) {
        const CameraTable::Camera c = CameraTable::camera(cameras, r);
        QCOMPARE(c.url, urls.at(r));
        QCOMPARE(c.name, QStringLiteral("Camera-%1").arg(r + 1));
        QCOMPARE(c.group, QStringLiteral("Group-1"));
        QCOMPARE(c.storedUrl, QString(urls.at(r)).replace("rtsp://", "rtsp://admin:tulip@"));
        masks.insert(c.mask);
    }
    QCOMPARE(masks.size(), urls.size());
    QCOMPARE(warnings.size(), warned ? 1 : 0);
    // Typed blanks do not reach the fields.
    auto *suffixEdit = dialog->findChild<QLineEdit *>("editPostfix");
    suffixEdit->clear();
    QTest::keyClicks(suffixEdit, "/a b");
    QCOMPARE(suffixEdit->text(), QStringLiteral("/ab"));
}

void TestCfgOnvifConfig::searchFillsRows()
{
    OnvifPeer peer;
    OnvifPeer::Config config;
    config.probeAnswers = {{"http://127.0.0.11:8080/onvif/device_service"},
                           {"http://127.0.0.12/onvif/device_service"}};
    peer.setConfig(config);
    SearchEndpoints e;
    e.onvifAddress = QHostAddress(QHostAddress::LocalHost);
    e.onvifPort = peer.udpPort();
    SearchEndpoints::setCurrent(e);
    openDialog();
    ThreadSpy ended(dialog->searchThread(), &COnvifSearch::sgn_stopSearchIPC);
    dialog->on_pbtnOnvifSearch_clicked();
    QVERIFY(dialog->waitBox()->isVisible());
    QCOMPARE(dialog->waitBox()->waitText(), CFGOnvifWait::searchingText());
    QVERIFY(waitForSignals(ended, 1, 20000));
    SearchEndpoints::setCurrent(SearchEndpoints());
    QTRY_VERIFY(!dialog->waitBox()->isVisible());
    QStandardItemModel *found = dialog->searchModel();
    QCOMPARE(found->rowCount(), 2);
    // In the program's skin each row's Add button has the whole of its column.
    dialog->setStyleSheet(Globals::getStyleSheet());
    dialog->show();
    auto *searchView = dialog->findChild<QTableView *>("tableView_SearchIPC");
    for (int row = 0; row < 2; ++row) {
        auto *add = qobject_cast<QPushButton *>(searchView->indexWidget(found->index(row, 3)));
        QVERIFY(add);
        QVERIFY2(add->sizeHint().width() <= searchView->columnWidth(3),
                 qPrintable(QStringLiteral("%1 > %2").arg(add->sizeHint().width()).arg(searchView->columnWidth(3))));
    }
    QCOMPARE(found->item(0, 2)->text(), QStringLiteral("127.0.0.11"));
    QCOMPARE(found->item(1, 0)->text(), QStringLiteral("2"));

    dialog->addSearchRow(0);
    dialog->addSearchRow(5);   // no such row
    QCOMPARE(dialog->cameraModel()->rowCount(), 1);
    QCOMPARE(CameraTable::camera(dialog->cameraModel(), 0).url, QStringLiteral("rtsp://127.0.0.11:8080"));
    // The configured credentials of new cameras ("Document/config.ini").
    QCOMPARE(CameraTable::camera(dialog->cameraModel(), 0).user, CFGOnvifConfig::defaultCameraUser());
    QCOMPARE(CameraTable::camera(dialog->cameraModel(), 0).password, CFGOnvifConfig::defaultCameraPassword());
    // Deleting a search row keeps the port of the others.
    found->item(1, 1)->setCheckState(Qt::Checked);
    dialog->on_btnSearchDelIetm_clicked();
    QCOMPARE(found->rowCount(), 1);
    dialog->on_pushButton_2_clicked();
    dialog->on_btnSearchAddItem_clicked();
    QCOMPARE(CameraTable::camera(dialog->cameraModel(), 1).url, QStringLiteral("rtsp://127.0.0.11:8080"));
}

void TestCfgOnvifConfig::deleteKeepsOtherStreams()
{
    openDialog();
    dialog->findChild<QLineEdit *>("editStartIP")->setText("10.0.0.1");
    dialog->findChild<QLineEdit *>("editStopIP")->setText("10.0.0.4");
    dialog->on_pbtnBulkAddIPC_clicked();
    QStandardItemModel *cameras = dialog->cameraModel();
    CameraVerification *v = dialog->verification();
    for (int r = 0; r < 4; ++r)
        v->setRecord(r, {{QStringLiteral("rtsp://10.0.0.%1/main").arg(r + 1), QStringLiteral("rtsp://10.0.0.%1/sub").arg(r + 1)},
                         CameraTable::mask(cameras, r)});
    dialog->deleteCamera(1);
    QCOMPARE(cameras->rowCount(), 3);
    QCOMPARE(v->record(0).streamuri[0], QStringLiteral("rtsp://10.0.0.1/main"));
    QCOMPARE(v->record(1).streamuri[0], QStringLiteral("rtsp://10.0.0.3/main"));
    QCOMPARE(v->record(2).streamuri[1], QStringLiteral("rtsp://10.0.0.4/sub"));
    for (int r = 0; r < 3; ++r)
        QCOMPARE(v->record(r).mask, CameraTable::mask(cameras, r));
    // Two checked at once: the survivor keeps its record; names are not renumbered.
    CameraTable::setChecked(cameras, 0, true);
    CameraTable::setChecked(cameras, 2, true);
    dialog->on_pushButton_11_clicked();
    QCOMPARE(cameras->rowCount(), 1);
    QCOMPARE(v->record(0).streamuri[0], QStringLiteral("rtsp://10.0.0.3/main"));
    QCOMPARE(v->streams().size(), 1);
    QCOMPARE(CameraTable::camera(cameras, 0).name, QStringLiteral("Camera-3"));
}

void TestCfgOnvifConfig::exitSavesAndReopenLoads()
{
    openDialog();
    dialog->findChild<QLineEdit *>("editStartIP")->setText("10.0.0.1");
    dialog->findChild<QLineEdit *>("editStopIP")->setText("10.0.0.2");
    dialog->findChild<QLineEdit *>("editName")->setText("admin");
    dialog->findChild<QLineEdit *>("editPW")->setText("Secr3tPw");
    dialog->on_pbtnBulkAddIPC_clicked();
    dialog->verification()->setRecord(1, {{"rtsp://admin:Secr3tPw@10.0.0.2/main", "rtsp://10.0.0.2/sub"},
                                          CameraTable::mask(dialog->cameraModel(), 1)});
    dialog->on_btnExit_clicked();
    const QByteArray bytes = root->read("Document/exitedIPC.txt");
    QCOMPARE(bytes.count('\n'), 2);
    QVERIFY(!bytes.contains("admin:Secr3tPw@"));
    QVERIFY(bytes.contains("mainStream=rtsp://10.0.0.2/main"));

    openDialog();
    QCOMPARE(dialog->cameraModel()->rowCount(), 2);
    QCOMPARE(CameraTable::camera(dialog->cameraModel(), 1).password, QStringLiteral("Secr3tPw"));
    QCOMPARE(dialog->verification()->record(1).streamuri[1], QStringLiteral("rtsp://10.0.0.2/sub"));
    QCOMPARE(dialog->verification()->record(1).mask, CameraTable::mask(dialog->cameraModel(), 1));
    QVERIFY(dialog->verification()->streams().size() == 1);
}

void TestCfgOnvifConfig::damagedListIsKeptAndTold()
{
    const QByteArray content = "describe=A\t\turl=rtsp://10.0.0.1/live 1\t\tuser=u\t\tkey=k\t\trtspurl=\t\t"
                               "mainStream=\t\tsubStream=\t\tgroupName=G\t\t\n"
                               "describe=B\t\turl=rtsp://10.0.0.2\t\tuser=u\t\tkey=k\t\trtspurl=\t\t"
                               "mainStream=\t\tsubStream=\t\tgroupName=G\t\t\n";
    QVERIFY(root->write("Document/exitedIPC.txt", content));
    SafeFile::takeDamagedFiles();
    openDialog();
    QCOMPARE(dialog->cameraModel()->rowCount(), 1);
    QCOMPARE(CameraTable::camera(dialog->cameraModel(), 0).name, QStringLiteral("B"));
    dialog->show();
    QTRY_COMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains("exitedIPC.txt.damaged-"));
    // Saving writes over the list; the copy keeps the unreadable line.
    dialog->on_btnExit_clicked();
    const QStringList copies = QDir(root->filePath("Document")).entryList({"exitedIPC.txt.damaged-*"});
    QCOMPARE(copies.size(), 1);
    QCOMPARE(root->read("Document/" + copies.first()), content);
    // Told once: the next dialog reads a clean list. A notice is queued at the dialog's show;
    // a call queued after it runs after it.
    openDialog();
    dialog->show();
    bool queuedAfter = false;
    QTimer::singleShot(0, [&queuedAfter] { queuedAfter = true; });
    QTRY_VERIFY(queuedAfter);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(SafeFile::takeDamagedFiles().isEmpty());
}

void TestCfgOnvifConfig::splitStyleIsStoredAndSent()
{
    openDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QWidget *area = dialog->findChild<QWidget *>("splitModeParent");
    QTRY_COMPARE(area->findChildren<cbdSplitWidget *>().size(), 1);
    dialog->findChild<QToolButton *>("toolButton_splictModelSel_5")->click();   // "3*3"
    QCOMPARE(area->findChildren<cbdSplitWidget *>().size(), 9);
    QCOMPARE(Globals::getInputInfo(0, 2).ipsSplitModel, 4);
    QCOMPARE(Globals::getStreamDecInfo(2).splitMode, 4);
    QVERIFY(processor->waitForDatagrams(1));
    QCOMPARE(sent(), QStringList{"<config,board,input,2,split,4>"});
    QVERIFY(!dialog->findChild<QWidget *>("btn_showSplitModel")->isEnabled());

    // Within the pause a second change is refused.
    dialog->findChild<QToolButton *>("toolButton_splictModelSel_0")->click();
    QCOMPARE(Globals::getInputInfo(0, 2).ipsSplitModel, 4);
    dialog->slotSwitchIPCSplit();
    dialog->findChild<QToolButton *>("toolButton_splictModelSel_6")->click();   // "4*4"
    QCOMPARE(area->findChildren<cbdSplitWidget *>().size(), 16);
    QVERIFY(processor->waitForDatagrams(2));
    QCOMPARE(sent().last(), QStringLiteral("<config,board,input,2,split,5>"));
    // Cells in reading order, numbered for their slots.
    const QList<QRect> cells = CFGOnvifConfig::splitCells(4, QSize(900, 600));
    QCOMPARE(cells.size(), 9);
    QCOMPARE(cells.at(4), QRect(300, 199, 299, 199));
}

void TestCfgOnvifConfig::dropBindsACamera()
{
    openDialog();
    CameraTable::Camera c;
    c.name = "Lobby";
    c.url = "rtsp://192.168.1.64:554/stream1";
    c.user = "admin";
    c.password = "pw@10.0.0.9/";   // percent-encoded: the host stays 192.168.1.64
    CameraTable::appendRow(dialog->cameraModel(), c);
    auto *table = dialog->findChild<TableWidgetDrag *>("tableView_ExistedIPC");
    QScopedPointer<QMimeData> data(table->rowMimeData(0));
    const QString address = QStringLiteral("rtsp://admin:pw%4010.0.0.9%2F@192.168.1.64:554/stream1");
    QCOMPARE(data->text(), "Lobby`" + address);
    QCOMPARE(data->data("Prev/Echo"), QByteArray("PE"));
    QVERIFY(!table->rowMimeData(1));

    cbdSplitWidget cell;
    cell.setInputIndex(2);
    cell.setIPCIndex(3);
    QVERIFY(cell.dropCamera(data.data(), table));
    const IPCStreamInfo slot = Globals::getIPCStreamInfo(2, 3);
    QCOMPARE(slot.streamName, QStringLiteral("Lobby"));
    QCOMPARE(slot.url, address);
    QCOMPARE(Globals::getInputInfo(0, 2).extraNames[3], slot.url);
    QVERIFY(processor->waitForDatagrams(1));
    QCOMPARE(sent(), QStringList{"<config,board,input,5,url,3," + address + ">"});
    // The cell shows the address without the password.
    QVERIFY(!cell.shownText().contains("pw%40"));
    QVERIFY(!cell.toolTip().contains("pw%40"));

    // The files that now hold the password are the owner's only, also when they were not before.
    const QString decoders = StateFiles::streamDecPath(Globals::getStreamDecWall());
    const QString inputs = StateFiles::workInfoPath();
    for (const QString &path : {decoders, inputs}) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    dialog->on_btnExit_clicked();
    Globals::saveWorkInfo();
    for (const QString &path : {decoders, inputs, StateFiles::exitedIPCPath()}) {
        const QFile::Permissions mode = QFileInfo(path).permissions();
        QVERIFY2(mode.testFlag(QFile::ReadOwner) && mode.testFlag(QFile::WriteOwner), qPrintable(path));
        QVERIFY2(!(mode & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)),
                 qPrintable(path));
        QVERIFY(QFileInfo(path).size() > 0);
    }
}

// The row under the camera table shows nothing at all; dragged onto a cell it empties it.
void TestCfgOnvifConfig::dropOfTheEmptyRowClears()
{
    openDialog();
    auto *placeholder = dialog->findChild<TableWidgetDrag *>("tableView_ExistedIPC_NULL");
    for (int c = 0; c < placeholder->model()->columnCount(); ++c) {
        const QModelIndex cell = placeholder->model()->index(0, c);
        QCOMPARE(cell.data().toString(), QString());
        QVERIFY(!placeholder->indexWidget(cell));
    }
    QScopedPointer<QMimeData> data(placeholder->rowMimeData(0));
    QVERIFY(data);
    cbdSplitWidget cell;
    cell.setInputIndex(2);
    cell.setIPCIndex(0);
    QVERIFY(cell.dropCamera(data.data(), placeholder));
    QCOMPARE(Globals::getIPCStreamInfo(2, 0).url, QStringLiteral("0000000000"));
    QCOMPARE(cell.shownText(), QString());
    QVERIFY(processor->waitForDatagrams(1));
    QCOMPARE(sent(), QStringList{"<config,board,input,5,url,0,0000000000>"});
}

void TestCfgOnvifConfig::foreignDropChangesNothing()
{
    openDialog();
    const IPCStreamInfo before = Globals::getIPCStreamInfo(2, 1);
    cbdSplitWidget cell;
    cell.setInputIndex(2);
    cell.setIPCIndex(1);
    QMimeData foreign;
    foreign.setText("Evil`rtsp://10.0.0.1/x");
    foreign.setData("Prev/Echo", "PE");
    // From another program: no source in this one.
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&cell, &drop);
    QVERIFY(!drop.isAccepted());
    // Plain text without the camera formats, and an address that would break the command.
    QMimeData text;
    text.setText("x`rtsp://10.0.0.1/x");
    QVERIFY(!cell.dropCamera(&text, this));
    QMimeData unsafe;
    unsafe.setText("x`rtsp://10.0.0.1/a,b>");
    unsafe.setData("Prev/Echo", "PE");
    QVERIFY(!cell.dropCamera(&unsafe, this));
    QCOMPARE(Globals::getIPCStreamInfo(2, 1), before);
    QCOMPARE(processor->takeTexts(), QStringList());
}

void TestCfgOnvifConfig::closingStopsTheSearchThread()
{
    openDialog();
    COnvifSearch *thread = dialog->searchThread();
    QVERIFY(thread->isRunning());
    int finished = 0;
    connect(thread, &QThread::finished, this, [&finished] { ++finished; }, Qt::QueuedConnection);
    delete dialog;
    dialog = nullptr;
    QTRY_COMPARE(finished, 1);
}

QTEST_MAIN(TestCfgOnvifConfig)
#include "tst_cfgonvifconfig.moc"
