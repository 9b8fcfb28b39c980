// The external matrix page and its tiles: switching by drops over a pty pair or through the fake
// processor, the tiles' board frames and menus, and the scenes in their file.
#include "link/serialline.h"
#include "matrix/matrixmodel.h"
#include "matrix/matrixwidget.h"
#include "matrix/externscenestore.h"
#include "model/globals.h"
#include "tests/matrix/matrixfixture.h"
#include "tests/support/fakeprocessor.h"
#include "tests/support/linkcase.h"
#include "tests/support/linkedprocessor.h"
#include "tests/support/logcapture.h"
#include "tests/support/ptypair.h"
#include "tests/support/tempprogramroot.h"
#include "tests/app/msgboxanswer.h"
#include "link/linkstate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// A 2 x 2 matrix whose switching goes to `port` (none: through the processor).
void setMatrix(const QString &port, bool customer = false)
{
    // Starts from the stored wall record, so fields other than the grid and the switching link
    // keep their values.
    WallInfo w = Globals::getWallInfo(Globals::spliceNumber);
    w.columns = 2;
    w.rows = 2;
    w.matrixCtrlInfo.useSerialPort = !port.isEmpty();
    w.matrixCtrlInfo.COM = port;
    w.matrixCtrlInfo.BaudRate = 9600;
    w.matrixCtrlInfo.customerMatrix = customer;
    // The page takes its grid from this record when it is built, so tests call this before they
    // make the page.
    Globals::setWallInfo(w, Globals::spliceNumber);
}

} // namespace

// A switch can leave the page in two ways, and both are observed in each test. Serial bytes
// written to end A of the pty pair are read through `far` on end B, and texts sent through the
// processor are collected by the fake one. A test usually checks that the expected way carried the
// switch and that the other stayed silent.
class TestMatrixPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void gridOfTheMatrixRecord();
    void dropWritesTheFrameOnThePty();
    void channel150AndOutOfRange();
    void dropThroughTheProcessor();
    void outputBoardFrames_data();
    void outputBoardFrames();
    void menusByBoardClass_data();
    void menusByBoardClass();
    void holdOpensTheMenu();
    void renameWritesTheRecord();
    void scenesRoundTrip();
    void damagedSceneFileIsKept();
    void scenePicturePaths_data();
    void scenePicturePaths();
    void settingsApplyAtOnce();
    void dropWithoutLink_data();
    void dropWithoutLink();

private:
    QScopedPointer<TempProgramRoot> root;
    LinkedProcessor *processor = nullptr;
    PtyPair *pty = nullptr;
    QSerialPort far;
};

void TestMatrixPage::init()
{
    // The old folder object goes before the new one is constructed, so the two never exist
    // together.
    root.reset();
    root.reset(new TempProgramRoot);
    Globals::spliceNumber = 1;
    Globals::setGlobalsInfoInit(true, false);
    Globals::appCtrlType = true;
    sendEnabled = true;
    processor = new LinkedProcessor;
    QVERIFY(processor->startLinked());
    pty = new PtyPair;
    QVERIFY2(pty->start(), qPrintable(pty->errorText()));
    // The far end uses the same 9600 baud that setMatrix() stores for the page's end.
    QVERIFY(SerialLine::open(far, pty->endB(), 9600));
}

void TestMatrixPage::cleanup()
{
    // Global state is put back here and not at the end of a test, because a failing check leaves
    // the test function at once.
    LinkReach::reset();
    Globals::appCtrlType = true;
    far.close();
    delete pty;
    // Back to null, so an init() that stops at a failed check leaves no stale pointer for the next
    // delete.
    pty = nullptr;
    delete processor;
    processor = nullptr;
}

void TestMatrixPage::gridOfTheMatrixRecord()
{
    setMatrix(QString());
    MatrixModel page;
    QCOMPARE(page.objectName(), QString("MatrixModel"));
    QCOMPARE(page.tiles().size(), 4);
    // The name gives row, then column: row 1, column 0 in a grid two wide is record 1 * 2 + 0 = 2.
    MatrixWidget *t = page.findChild<MatrixWidget *>("Matrix_1_0");
    QVERIFY(t);
    QCOMPARE(t->record().extIndex, 2);
    QCOMPARE(t->outputName(), Globals::getMatrixOutputInfo(2).name);
    QCOMPARE(page.container()->geometry(), ExternFrames::tileArea(899, 521, 2, 2));
    const QRect area = page.container()->geometry();
    // Tile positions count from the container's corner. With an area of 648 x 516 this tile is at
    // (0, 258) and measures 324 x 258.
    QCOMPARE(t->geometry(), QRect(0, area.height() / 2, area.width() / 2, area.height() / 2));
    // A grid larger than the output list leaves the missing cells empty.
    WallInfo w = Globals::getWallInfo(Globals::spliceNumber);
    w.columns = 3;
    Globals::setWallInfo(w, Globals::spliceNumber);
    // Builds the grid again on the same page. Six cells meet four outputs, and the old tiles must
    // be gone, or the count would be more than 4.
    page.setMatrixModelInit();
    QCOMPARE(page.tiles().size(), 4);
}

void TestMatrixPage::dropWritesTheFrameOnThePty()
{
    setMatrix(pty->endA());
    MatrixModel page;
    // The number before the first underscore is the input, here record 3.
    dropInput(tileOf(page, 1), QStringLiteral("3_-1_"));
    // Output 2 is channel 1 (0-based); the table holds input + 1 = 4 at row 0, place 1.
    QCOMPARE(PtyPair::read(far, 14).toHex(), QByteArray("f00f030902800004000000000000"));
    // The table is emptied once its frame is out, so the next switch sends its own row only.
    QVERIFY(page.table().isZero());
    QCOMPARE(Globals::getMatrixOutputInfo(1).inputs[0], 3);
    QCOMPARE(tileOf(page, 1)->inputName(), Globals::getMatrixInputInfo(3).name);
    // With a serial port set, the processor must not be told of the switch as well.
    QCOMPARE(processor->takeTexts(), QStringList());
}

void TestMatrixPage::channel150AndOutOfRange()
{
    // Gives records 0 to 150, so that the last output lies past the 144 channels of the first
    // group. The 16 x 10 grid has 160 cells, enough for all of them.
    Globals::setMatrixOutputInit(151);
    WallInfo w = Globals::getWallInfo(Globals::spliceNumber);
    w.matrixCtrlInfo.useSerialPort = true;
    w.matrixCtrlInfo.COM = pty->endA();
    w.columns = 16;
    w.rows = 10;
    Globals::setWallInfo(w, Globals::spliceNumber);
    MatrixModel page;
    QCOMPARE(page.tiles().size(), 151);
    // Input 2 is stored as 3. Channel 150 is place 150 - 144 = 6, so the 03 is the seventh of the
    // eight data bytes.
    dropInput(tileOf(page, 150), QStringLiteral("2_-1_"));
    QCOMPARE(PtyPair::read(far, 14).toHex(), QByteArray("f00f030902800000000000000300"));

    // Starts after the accepted drop, so the lines counted below belong to the refused switches.
    LogCapture log;
    page.sendMatrixChannel(150, 2, 151);  // past the matrix's channels
    page.sendMatrixChannel(150, 2, -1);   // a tile without a valid mask
    page.sendMatrixChannel(150, 32, 10);  // past the 32 matrix inputs
    page.sendMatrixChannel(151, 2, 10);   // no such output
    dropInput(tileOf(page, 0), QStringLiteral("40_-1_"));
    // Four direct calls and the drop of input 40 make five refusals.
    QCOMPARE(log.lines().filter("refused").size(), 5);
    // The wait for a single byte must run out empty: a refused switch writes nothing to the port.
    QCOMPARE(PtyPair::read(far, 1, 300), QByteArray());
    // The refusal comes before the record is changed, so the tile does not show an input that was
    // never switched.
    QCOMPARE(Globals::getMatrixOutputInfo(0).inputs[0], 0);
    QVERIFY(page.table().isZero());
}

void TestMatrixPage::dropThroughTheProcessor()
{
    setMatrix(QString());
    MatrixModel page;
    dropInput(tileOf(page, 1), QStringLiteral("3_-1_"));
    dropInput(tileOf(page, 1), QStringLiteral("not a number"));
    // The text carries output 1 and input 3 counted from 0, unlike the serial table, which holds
    // the input plus 1. The drop that is not a number adds no second text.
    QCOMPARE(processor->takeTexts(), QStringList{"<set,matrix,channel,1,3,2>"});
    QCOMPARE(PtyPair::read(far, 1, 200), QByteArray());
}

void TestMatrixPage::outputBoardFrames_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("through the processor") << false;
    QTest::newRow("on the matrix's port") << true;
}

void TestMatrixPage::outputBoardFrames()
{
    QFETCH(bool, serial);
    setMatrix(serial ? pty->endA() : QString());
    ExternInfo out = Globals::getMatrixOutputInfo(0);
    // 130 is a MOUT board, the class whose menu has both resolutions and sources. Channel 3 gives
    // the mask 04 in the frames below, and machine 2 the 02 near their end.
    out.boardType = 130;
    out.channels[0].local = 3;
    out.machineNo = 2;
    out.boardNo = 0;
    Globals::setMatrixOutputInfo(0, out);
    MatrixModel page;
    MatrixWidget *tile = tileOf(page, 0);
    // The caller owns the menu that makeMenu() returns, so the scoped pointer deletes it.
    QScopedPointer<QMenu> menu(tile->makeMenu());
    menuAction(menu.data(), "Resolution_4")->trigger(); // 1366x768
    // Entries are taken by position here: HDMI, VGA, AV, then Ypbpr at 3, which is also the number
    // stored as its source.
    QAction *ypbpr = menu->findChild<QMenu *>("SourceMenu")->actions().at(3);
    ypbpr->trigger();
    QCOMPARE(Globals::getMatrixOutputInfo(0).resolutionIndex, 4);
    QCOMPARE(Globals::getMatrixOutputInfo(0).sourceType, 3);
    const QString resolution = "faaf020b0404000000000000020000";
    const QString source = "faaf020a0403000000000000020000";
    if (serial) {
        // Two frames of 15 bytes arrive in the order the entries were triggered. The processor
        // gets the same bytes as hex text inside a send command.
        QCOMPARE(QString::fromLatin1(PtyPair::read(far, 30).toHex()), resolution + source);
        QCOMPARE(processor->takeTexts(), QStringList());
    } else {
        QCOMPARE(processor->takeTexts(),
                 (QStringList{"<send,extend,0,0," + resolution + ">", "<send,extend,0,0," + source + ">"}));
    }
}

void TestMatrixPage::menusByBoardClass_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("entries");
    QTest::newRow("MOUT") << 130 << 3;
    QTest::newRow("PJ, the default") << 135 << 1;
    QTest::newRow("MX-OUT") << 129 << 1;
    QTest::newRow("unknown") << 7 << 0;
}

void TestMatrixPage::menusByBoardClass()
{
    QFETCH(int, board);
    QFETCH(int, entries);
    setMatrix(QString());
    ExternInfo out = Globals::getMatrixOutputInfo(0);
    out.boardType = board;
    // Source 10 and resolution 9 are not positions in the menus. The checks below expect them to
    // mark S-Video, the fifth source, and the first resolution.
    out.sourceType = 10;
    out.resolutionIndex = 9;
    Globals::setMatrixOutputInfo(0, out);
    MatrixModel page;
    QScopedPointer<QMenu> menu(tileOf(page, 0)->makeMenu());
    // A board of unknown class may give no menu at all, which counts as 0 entries.
    QCOMPARE(menu ? menu->actions().size() : 0, entries);
    if (entries == 3) {
        QCOMPARE(menu->objectName(), QString("TrayIconMenu"));
        QCOMPARE(menuTexts(menu->findChild<QMenu *>("SourceMenu")),
                 (QStringList{"HDMI", "VGA", "AV", "Ypbpr", "S-Video"}));
        QVERIFY(menu->findChild<QMenu *>("SourceMenu")->actions().at(4)->isChecked());
        QVERIFY(menuAction(menu.data(), "Resolution_0")->isChecked());
    }
}

void TestMatrixPage::holdOpensTheMenu()
{
    setMatrix(QString());
    MatrixModel page;
    page.show();
    MatrixWidget *tile = tileOf(page, 0);
    QCOMPARE(tile->holdMs, 1000);
    QTest::mousePress(tile, Qt::LeftButton);
    QVERIFY(tile->holdTimer()->isActive());
    QCOMPARE(tile->holdTimer()->interval(), 1000);
    // Any press starts the hold timer, and a move before it runs out must stop it, so that a drag
    // does not open the menu.
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tile, &move);
    QVERIFY(!tile->holdTimer()->isActive());

    // A short hold keeps the test from waiting the full second.
    tile->holdMs = 5;
    QString opened;
    QTimer watch;
    // Polls for the popup and closes it from a timer, because an open menu may hold the event loop
    // until it is closed. `opened` is declared before `watch` and so outlives the timer that
    // writes to it.
    connect(&watch, &QTimer::timeout, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            opened = popup->objectName();
            popup->close();
        }
    });
    watch.start(10);
    QTest::mousePress(tile, Qt::LeftButton);
    QTRY_COMPARE(opened, QString("TrayIconMenu"));
    QVERIFY(!tile->holdTimer()->isActive());
}

void TestMatrixPage::renameWritesTheRecord()
{
    setMatrix(QString());
    MatrixModel page;
    MatrixWidget *tile = tileOf(page, 2);
    // modifyname() blocks in a modal dialog, so the answer is queued beforehand and runs inside
    // that dialog's event loop.
    QTimer::singleShot(0, [] {
        QWidget *d = QApplication::activeModalWidget();
        QVERIFY(d);
        d->findChild<QLineEdit *>("lineEdit")->setText("Projector");
        d->findChild<QPushButton *>("btnConfrim")->click();
    });
    tile->modifyname();
    QCOMPARE(tile->outputName(), QString("Projector"));
    QCOMPARE(Globals::getMatrixOutputInfo(2).name, QString("Projector"));
}

void TestMatrixPage::scenesRoundTrip()
{
    setMatrix(QString());
    // The folder for the scene pictures has to exist before the first save.
    QDir().mkpath(root->filePath("AppInfo/Snapshoot"));
    MatrixModel page;
    page.show();
    QVERIFY(page.getModelPreview(1).isNull());
    dropInput(tileOf(page, 0), QStringLiteral("5_-1_"));
    page.saveMatrixMode("First");
    dropInput(tileOf(page, 0), QStringLiteral("6_-1_"));
    page.saveMatrixMode("Second");
    QCOMPARE(page.getModeListCount(), 2);
    // List positions count from 0 and scene numbers from 1, so position 1 holds scene 2.
    // getModelPreview, loadMatrixMode and deleteMode take the number, while getModeList,
    // getModeName and setModelListName take the position.
    QCOMPARE(page.getModeList(1).number, 2);
    const QString picture = page.getModelPreview(1);
    QCOMPARE(picture, root->filePath("AppInfo/Snapshoot/1_1.png"));
    QVERIFY(QFile::exists(picture));
    page.setModelListName(0, "Renamed");
    // The texts come in the order of the actions. Renaming a scene sends nothing, since the name
    // matters to the file only.
    QCOMPARE(processor->takeTexts(),
             (QStringList{"<set,matrix,channel,0,5,2>", "<set,matrix,scene,save,1>", "<set,matrix,channel,0,6,2>",
                          "<set,matrix,scene,save,2>"}));

    // A second page has just the file to go by, so this shows that both scenes and the new name
    // were written.
    MatrixModel again;
    QCOMPARE(again.getModeListCount(), 2);
    QCOMPARE(again.getModeName(0), QString("Renamed"));
    again.loadMatrixMode(1);
    QCOMPARE(tileOf(again, 0)->inputName(), Globals::getMatrixInputInfo(5).name);
    // Scene 7 is not in the list, yet the load text below still goes to the processor.
    again.loadMatrixMode(7);
    again.deleteMode(1);
    QCOMPARE(again.getModeListCount(), 1);
    // A number that is not found answers the list's size: scene 1 is deleted and one scene is
    // left, so the result is 1 and not a valid position.
    QCOMPARE(again.findModeIndex(1), 1);
    QCOMPARE(processor->takeTexts(), (QStringList{"<set,matrix,scene,load,1>", "<set,matrix,scene,load,7>"}));

    MatrixModel third;
    QCOMPARE(third.getModeListCount(), 1);
    QCOMPARE(third.getModeList(0).name, QString("Second"));
    QCOMPARE(third.getModeList(0).outputs.first().inputs[0], 6);
}

void TestMatrixPage::damagedSceneFileIsKept()
{
    setMatrix(QString());
    QDir().mkpath(root->filePath("AppInfo"));
    // The length is given because the data starts with zero bytes; read as a C string it would end
    // up empty. Four bytes and the seven letters make 11.
    const QByteArray damaged("\x00\x00\x00\x05garbage", 11);
    QVERIFY(root->write("AppInfo/AppMatrixMode.mode", damaged));
    MatrixModel page;
    QSignalSpy told(&page, &ExternScenePage::sceneFileUnreadable);
    // The spy was attached after the page was built, so the file is loaded once more to count its
    // signal.
    page.loadModeFile();
    QCOMPARE(told.count(), 1);
    QCOMPARE(page.getModeListCount(), 0);
    // Drops whatever was sent so far, so the last check sees the refused save alone.
    processor->takeTexts();
    page.saveMatrixMode("New");
    QCOMPARE(told.count(), 2);
    QCOMPARE(root->read("AppInfo/AppMatrixMode.mode"), damaged);
    // Refused on disk, so neither listed nor announced to the processor.
    QCOMPARE(page.getModeListCount(), 0);
    QCOMPARE(processor->takeTexts(), QStringList());
}

// The settings dialog's store is what the next switch uses: no restart, no page rebuild.
void TestMatrixPage::settingsApplyAtOnce()
{
    setMatrix(QString());
    MatrixModel page;
    dropInput(tileOf(page, 1), QStringLiteral("3_-1_"));
    // Takes the first text away, so the list must be empty again after the second drop.
    QCOMPARE(processor->takeTexts().size(), 1);
    MatrixCtrlInfo ctrl = Globals::getMatrixCtrlInfo(Globals::spliceNumber);
    ctrl.useSerialPort = true;
    ctrl.COM = pty->endA();
    Globals::setMatrixCtrlInfo(ctrl, Globals::spliceNumber);
    // The same input goes to the same tile again and is still sent: a repeated switch is not
    // skipped.
    dropInput(tileOf(page, 1), QStringLiteral("3_-1_"));
    QCOMPARE(PtyPair::read(far, 14).toHex(), QByteArray("f00f030902800004000000000000"));
    QCOMPARE(processor->takeTexts(), QStringList());
}

void TestMatrixPage::scenePicturePaths_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");
    const QString own = QStringLiteral("AppInfo/Snapshoot/1_4.png");
    // The leading slash does not mean the file system's root here; the path counts from the
    // program folder.
    QTest::newRow("the store's own form") << "/" + own << true;
    // The rows are made before init() creates the folder for the test, so they hold a mark that
    // the test replaces with the real path.
    QTest::newRow("full path in the program folder") << QStringLiteral("@ROOT@/") + own << true;
    // The .. is resolved before the path is judged, and the result is still inside the snapshot
    // folder.
    QTest::newRow("full path with a detour") << QStringLiteral("@ROOT@/AppInfo/../") + own << true;
    QTest::newRow("full path elsewhere") << "/tmp/" + own << false;
    QTest::newRow("out of the snapshot folder") << QStringLiteral("@ROOT@/AppInfo/AppMatrixMode.mode") << false;
}

// Scene files may name their pictures by full path; one inside the program folder is found.
void TestMatrixPage::scenePicturePaths()
{
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    // filePath("x") ends in "/x"; cutting two characters leaves the folder without its slash,
    // which the rows bring themselves.
    stored.replace(QLatin1String("@ROOT@"), root->filePath(QStringLiteral("x")).chopped(2));
    const QString picture = root->filePath("AppInfo/Snapshoot/1_4.png");
    QDir().mkpath(QFileInfo(picture).absolutePath());
    // A real picture is on disk for all rows, so a refused path is refused for where it points and
    // not because the picture is missing.
    QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(picture));
    ExternSceneStore writer(QStringLiteral("AppInfo/AppMatrixMode.mode"), 0);
    ExternModeInfo scene;
    scene.number = 4;
    scene.name = QStringLiteral("Four");
    scene.outputs = {Globals::getMatrixOutputInfo(0)};
    scene.picPath = stored;
    // Number 4 at position 0 also shows that the preview is looked up by scene number.
    writer.modes = {scene};
    QVERIFY(writer.saveModeFile());

    MatrixModel page;
    QCOMPARE(page.getModeListCount(), 1);
    // A kept path comes back in its plain full form, whichever way it was stored; a refused one
    // gives an empty text.
    QCOMPARE(page.getModelPreview(4), kept ? picture : QString());
}

void TestMatrixPage::dropWithoutLink_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("recall"); // a scene recall instead of a drop
    QTest::addColumn<LinkCase>("link");
    // Four rows for each link case: a drop and a scene recall, each by the serial line and through
    // the processor.
    for (const LinkCaseRow &l : kLinkCaseRows) {
        QTest::addRow("drop, serial line, %s", l.name) << true << false << l.link;
        QTest::addRow("drop, through the processor, %s", l.name) << false << false << l.link;
        QTest::addRow("scene recall, serial line, %s", l.name) << true << true << l.link;
        QTest::addRow("scene recall, through the processor, %s", l.name) << false << true << l.link;
    }
}

// With the chosen link down a switch through the processor, by a drop or by a scene, is refused
// and told, and the tiles stay as they were; the matrix's own serial line does not need the
// link. In the demonstration and in centralised control the tiles switch as the operator asked.
void TestMatrixPage::dropWithoutLink()
{
    QFETCH(bool, serial);
    QFETCH(bool, recall);
    QFETCH(LinkCase, link);
    // The scene is prepared through the processor in both variants, while the link is still up.
    // The way under test is set further down on the same page.
    setMatrix(QString());
    QDir().mkpath(root->filePath("AppInfo/Snapshoot"));
    MatrixModel page;
    if (recall) {
        // A scene with input 3 on the tile, saved while linked; the tile then shows input 0 again.
        dropInput(tileOf(page, 1), QStringLiteral("3_-1_"));
        page.saveMatrixMode("Three");
        dropInput(tileOf(page, 1), QStringLiteral("0_-1_"));
        processor->takeTexts();
    }
    setMatrix(serial ? pty->endA() : QString());
    const QString shown = tileOf(page, 1)->inputName();
    // Has to exist before the switch, since a message box would otherwise wait for an operator.
    MsgBoxAnswerer answer;
    // As the main window leaves it: a chosen link shown down while the command layer still
    // holds the network link, no link chosen, or control type off. The link to the fake
    // processor stays up to read what was sent.
    setLinkCase(link, false);
    if (recall)
        page.loadMatrixMode(1);
    else
        dropInput(tileOf(page, 1), QStringLiteral("3_-1_"));
    if (serial) {
        // A scene switches every tile, one frame each.
        const QByteArray frames = PtyPair::read(far, recall ? 4 * 14 : 14).toHex();
        QVERIFY2(frames.contains("f00f030902800004000000000000"), frames.constData());
        QCOMPARE(Globals::getMatrixOutputInfo(1).inputs[0], 3);
        QCOMPARE(answer.texts.size(), 0);
    } else if (link == LinkCase::Down) {
        // One message even for a scene of four tiles: the recall is refused as a whole and not
        // tile by tile.
        QCOMPARE(answer.texts.size(), 1);
        QVERIFY2(answer.texts.first().contains("Communication disconnection"), qPrintable(answer.texts.first()));
        // The name on the tile and the stored record are checked apart, because the record could
        // change without the tile being redrawn.
        QCOMPARE(tileOf(page, 1)->inputName(), shown);
        QCOMPARE(Globals::getMatrixOutputInfo(1).inputs[0], 0);
    } else {
        QCOMPARE(answer.texts.size(), 0);
        QVERIFY(tileOf(page, 1)->inputName() != shown);
        QCOMPARE(Globals::getMatrixOutputInfo(1).inputs[0], 3);
    }
    // Brings the link back up before the texts are read. Apart from the demonstration, nothing may
    // have reached the fake processor in any row, the serial ones included.
    setLinkCase(LinkCase::Up, false);
    QStringList sent = processor->takeTexts();
    sent = sent;
    // The demonstration's texts went to the gate; this test's link carried them.
    if (link != LinkCase::Demo)
        QVERIFY2(sent.isEmpty(), qPrintable(sent.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestMatrixPage)
#include "tst_matrixpage.moc"
