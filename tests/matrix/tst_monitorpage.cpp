// The monitor wall page and its tiles against the fake processor: switching by drops, the
// board frames of the menu, the capture margins, and the scenes with their automatic re-save.
#include "matrix/cfgmonitorcontext.h"
#include "matrix/monitormodel.h"
#include "matrix/monitorwidget.h"
#include "model/globals.h"
#include "tests/matrix/matrixfixture.h"
#include "tests/support/fakeprocessor.h"
#include "tests/support/linkcase.h"
#include "tests/support/linkedprocessor.h"
#include "tests/support/tempprogramroot.h"
#include "tests/app/msgboxanswer.h"
#include "link/linkstate.h"
#include "matrix/matrixmodel.h"
#include "matrix/matrixwidget.h"
#include "resources/resources.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// Records of the splice walls come first, then the matrix wall at index spliceNumber, then the
// monitor wall. With the one splice wall that init() sets, the monitor wall is record 2.
int monitorWall()
{
    return Globals::spliceNumber + 1;
}

} // namespace

// Each test gets a new program folder, a store of defaults with a 2 by 2 monitor wall, and a
// linked fake processor. The texts sent to that processor are read with takeTexts(), which also
// serves to drop those of the preparation before the part under test begins.
class TestMonitorPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void dropSendsSizeAndChannel();
    void wholeInputShowsItsName();
    void resolutionSpreadsOverThePjBoard();
    void sourceFrameCarriesTheWall();
    void captureSendsEachSetting();
    void menusByBoardClass_data();
    void menusByBoardClass();
    void savesUnderNumbers();
    void recallShowsTheSceneAndDropReSaves();
    void noReSaveWithoutARecall();
    void refusedDropChangesNothing_data();
    void refusedDropChangesNothing();
    void tilesFollowTheLanguage_data();
    void tilesFollowTheLanguage();

private:
    QScopedPointer<TempProgramRoot> root;
    LinkedProcessor *processor = nullptr;
};

void TestMonitorPage::init()
{
    // Destroys the old folder before the next one is constructed; a lone reset(new ...) would
    // build the new one while the old one still existed.
    root.reset();
    root.reset(new TempProgramRoot);
    // Has to be set before monitorWall() is called, since that index is derived from it.
    Globals::spliceNumber = 1;
    Globals::setGlobalsInfoInit(true, false);
    WallInfo w = Globals::getWallInfo(monitorWall());
    w.columns = 2;
    w.rows = 2;
    Globals::setWallInfo(w, monitorWall());
    // Input 2 of the first wall is the one the tests drop. Dropped whole it shows "Camera", and
    // its sub-window 1 shows "Cam A", the first entry of the list.
    InputInfo in = Globals::getInputInfo(0, 2);
    in.name = "Camera";
    in.subWinNames = {"Cam A", "Cam B", "Cam C", "Cam D"};
    Globals::setInputInfoItem(0, 2, in);
    Globals::appCtrlType = true;
    sendEnabled = true;
    processor = new LinkedProcessor;
    QVERIFY(processor->startLinked());
}

// Runs after a failed test too, so a link state or control type that a test left changed does not
// reach the next one.
void TestMonitorPage::cleanup()
{
    LinkReach::reset();
    Globals::appCtrlType = true;
    delete processor;
    processor = nullptr;
}

void TestMonitorPage::dropSendsSizeAndChannel()
{
    MonitorModel page;
    QCOMPARE(page.objectName(), QString("MonitorModel"));
    QCOMPARE(page.tiles().size(), 4);
    MonitorWidget *tile = tileOf(page, 3);
    // The fields of a drop are the input and its sub-window, counted from 1: "2_1_" is sub-window
    // 1 of input 2.
    dropInput(tile, QStringLiteral("2_1_"));
    QCOMPARE(tile->inputName(), QString("Cam A"));
    QCOMPARE(Globals::getMonitorInfo(3).inputs[0], 2);
    // The size goes out before the channel. Its corners are inclusive, so 1919 and 1079 stand for
    // a picture of 1920 by 1080. The sub-window has a channel of its own, 5011, where the whole
    // input goes out simply as 2.
    QCOMPARE(processor->takeTexts(),
             (QStringList{"<set,monitor,winsize,3,0,0,0,1919,1079>", "<set,monitor,channel,3,0,5011>"}));
}

void TestMonitorPage::wholeInputShowsItsName()
{
    MonitorModel page;
    MonitorWidget *tile = tileOf(page, 0);
    // A sub-window of -1 means the whole input. The drop after this one has a single field and
    // must be ignored: two drops, but only one pair of texts is expected.
    dropInput(tile, QStringLiteral("2_-1_"));
    dropInput(tile, QStringLiteral("2"));  // no sub-window field
    QCOMPARE(tile->inputName(), QString("Camera"));
    QCOMPARE(processor->takeTexts(),
             (QStringList{"<set,monitor,winsize,0,0,0,0,1919,1079>", "<set,monitor,channel,0,0,2>"}));
}

void TestMonitorPage::resolutionSpreadsOverThePjBoard()
{
    // Monitors 0 to 2 on board 0 (PJ), monitor 3 on board 1.
    for (int i = 0; i < 4; ++i) {
        ExternInfo m = Globals::getMonitorInfo(i);
        m.boardType = 135;
        m.boardNo = i < 3 ? 0 : 1;
        Globals::setMonitorInfo(i, m);
    }
    // Made after the records are written, so that its tiles start from these boards.
    MonitorModel page;
    // The menu belongs to the caller, hence the scoped pointer.
    QScopedPointer<QMenu> menu(tileOf(page, 1)->makeMenu());
    menuAction(menu.data(), "Resolution_2")->trigger();
    // The choice made on monitor 1 holds for the board, so monitors 0 to 2 change together while
    // monitor 3, on the other board, keeps 0.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Globals::getMonitorInfo(i).resolutionIndex, 2);
    QCOMPARE(Globals::getMonitorInfo(3).resolutionIndex, 0);
    // A tile has a record of its own beside the one in Globals; the tiles that were not clicked
    // must be brought up to date as well.
    QCOMPARE(tileOf(page, 2)->record().resolutionIndex, 2);
    // One frame serves the whole board, not one for each of its three monitors.
    QCOMPARE(processor->takeTexts(), QStringList{"<send,extend,0,0,faaf020bff02000000000000010000>"});
}

void TestMonitorPage::sourceFrameCarriesTheWall()
{
    ExternInfo m = Globals::getMonitorInfo(0);
    m.boardType = 130;
    Globals::setMonitorInfo(0, m);
    MonitorModel page;
    QScopedPointer<QMenu> menu(tileOf(page, 0)->makeMenu());
    // The place of the entry in the menu, counted from 0, is what the record keeps: the fourth
    // entry gives sourceType 3.
    menu->findChild<QMenu *>("SourceMenu")->actions().at(3)->trigger(); // YPbPr
    QCOMPARE(Globals::getMonitorInfo(0).sourceType, 3);
    // Monitor 0: board channel 1, machine 1, board 0, wall spliceNumber + 2 = 3.
    QCOMPARE(processor->takeTexts(), QStringList{"<send,extend,0,0,faaf020a0103000000000000010003>"});
}

void TestMonitorPage::captureSendsEachSetting()
{
    MonitorModel page;
    MonitorWidget *tile = tileOf(page, 0);
    // setMonitorSize() shows the dialog modally and returns only once it is closed. The clicks are
    // therefore queued beforehand and run inside the dialog's own event loop; without the last
    // one, on btnExit, the call below would not return.
    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<CFGMonitorContext *>(QApplication::activeModalWidget());
        QVERIFY(d);
        QCOMPARE(d->findChild<QSpinBox *>("sbxRight")->value(), 1920);
        d->setContextInit(100, 50, 1820, 1030);
        d->findChild<QPushButton *>("pushButton")->click();
        d->setContextInit(0, 0, 960, 540);
        d->findChild<QPushButton *>("pushButton")->click();
        d->findChild<QPushButton *>("btnExit")->click();
    });
    tile->setMonitorSize();
    QRect expected;
    // setCoords() takes the right and bottom edges themselves, so right() is 960. QRect(0, 0, 960,
    // 540) takes a width and a height instead and would have its right edge at 959.
    expected.setCoords(0, 0, 960, 540);
    QCOMPARE(Globals::getMonitorInfo(0).rect, expected);
    // Both clicks send a frame, while the record keeps the last setting only. The edges can be
    // read in the hex digits: 0032, 071c and 0406 are top 50, right 1820 and bottom 1030 of the
    // first setting, 03c0 and 021c are 960 and 540 of the second.
    QCOMPARE(processor->takeTexts(), (QStringList{"<send,extend,0,0,faaf021810640032071c0406010000>",
                                                     "<send,extend,0,0,faaf02181000000003c0021c010000>"}));
}

// The board type alone decides which entries a tile offers. Only type 130 has the source menu, and
// a type the page does not know gets no entries at all.
void TestMonitorPage::menusByBoardClass_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("MOUT") << 130 << QStringList{"ModifyName", "Source Type", "Resolution", "Context Setting"};
    QTest::newRow("PJ") << 135 << QStringList{"ModifyName", "Resolution", "Context Setting"};
    QTest::newRow("SDI") << 131 << QStringList{"ModifyName"};
    QTest::newRow("unknown") << 12 << QStringList();
}

void TestMonitorPage::menusByBoardClass()
{
    QFETCH(int, board);
    QFETCH(QStringList, entries);
    ExternInfo m = Globals::getMonitorInfo(0);
    m.boardType = board;
    Globals::setMonitorInfo(0, m);
    MonitorModel page;
    QScopedPointer<QMenu> menu(tileOf(page, 0)->makeMenu());
    // A tile without entries may give no menu at all; a null pointer and an empty menu both count
    // as an empty list here.
    QStringList texts = menu ? menuTexts(menu.data()) : QStringList();
    // The English catalogue names "Window Size" "Context Setting"; without it the source shows.
    texts.replaceInStrings("Window Size", "Context Setting");
    QCOMPARE(texts, entries);
}

void TestMonitorPage::savesUnderNumbers()
{
    MonitorModel page;
    page.saveMonitorMode(1, "One");
    page.saveMonitorMode(3, "Three");
    // Number 3 is already taken, so this call must neither rename the scene nor add one. The list
    // stays in the order of first saving, with "Three" at index 1.
    page.saveMonitorMode(3, "Again");
    page.saveMonitorMode(7, "Seven");
    // Without a number the scene takes the lowest free one: 1, 3 and 7 are in use, so it becomes
    // 2, yet it stands last in the list.
    page.saveMonitorMode("Next");
    QCOMPARE(page.getModeListCount(), 4);
    QCOMPARE(page.getModeList(1).name, QString("Three"));
    QCOMPARE(page.getModeList(2).number, 7);
    QCOMPARE(page.getModeList(3).number, 2);
    QCOMPARE(page.getModeList(0).outputs.size(), Globals::getMonitorCount());
    // Five calls were made, but only four scenes came of them, and one text is sent for each.
    QCOMPARE(processor->takeTexts().size(), 4);
    // A second page finds the same scenes in the same order although nothing was handed to it, so
    // the list outlives the page that saved it.
    MonitorModel again;
    QCOMPARE(again.getModeListCount(), 4);
    QCOMPARE(again.getModeList(2).name, QString("Seven"));
}

void TestMonitorPage::recallShowsTheSceneAndDropReSaves()
{
    WallInfo w = Globals::getWallInfo(monitorWall());
    // The re-save needs both this flag on the monitor wall and a scene recalled earlier;
    // noReSaveWithoutARecall() covers the flag without the recall.
    w.autoSaveMode = true;
    Globals::setWallInfo(w, monitorWall());
    MonitorModel page;
    page.saveMonitorMode(2, "Two");
    dropInput(tileOf(page, 1), QStringLiteral("2_-1_"));
    QCOMPARE(page.getModeList(0).outputs.at(1).inputs[0], 0); // not recalled yet: no re-save
    processor->takeTexts();

    // No scene 5 is stored, so this call must send nothing: the first text taken below is already
    // the load of scene 2.
    page.loadMonitorMode(5);
    page.loadMonitorMode(2);
    QCOMPARE(page.lastRecalledScene(), 2);
    QVERIFY(page.sceneRecalled());
    // The scene was saved before input 2 was dropped, so recalling it puts the tile back on input
    // 0.
    QCOMPARE(tileOf(page, 1)->inputName(), Globals::getInputInfo(0, 0).name);
    dropInput(tileOf(page, 1), QStringLiteral("2_2_"));
    // The re-save goes into the recalled scene itself: there is still one scene, under its old
    // name, and only its input has changed.
    QCOMPARE(page.getModeListCount(), 1);
    QCOMPARE(page.getModeList(0).name, QString("Two"));
    QCOMPARE(page.getModeList(0).outputs.at(1).inputs[0], 2);
    const QStringList sent = processor->takeTexts();
    QCOMPARE(sent.mid(0, 2), (QStringList{"<load,mode,2,4>", "<load,mode,2,1>"}));
    // The first 13 characters end after the scene number, so the rest of the text is left open.
    // The save comes last, after the texts of the drop, because it stores what the drop has
    // changed.
    QCOMPARE(sent.last().left(13), QString("<save,mode,2,"));
}

void TestMonitorPage::noReSaveWithoutARecall()
{
    WallInfo w = Globals::getWallInfo(monitorWall());
    w.autoSaveMode = true;
    Globals::setWallInfo(w, monitorWall());
    MonitorModel page;
    page.saveMonitorMode(2, "Two");
    processor->takeTexts();
    dropInput(tileOf(page, 1), QStringLiteral("2_-1_"));
    // The size and the channel of the drop, with no save text after them.
    QCOMPARE(processor->takeTexts().size(), 2);
    QCOMPARE(page.getModeList(0).outputs.at(1).inputs[0], 0);
}

// The column "told" is the number of message boxes the operator should see. Only the broken link
// is reported; an input that does not exist is passed over silently.
void TestMonitorPage::refusedDropChangesNothing_data()
{
    QTest::addColumn<QString>("drop");
    QTest::addColumn<LinkCase>("link");
    QTest::addColumn<int>("told");
    QTest::newRow("input outside the first wall") << "99_-1_" << LinkCase::Up << 0;
    QTest::newRow("chosen link down") << "2_-1_" << LinkCase::Down << 1;
    QTest::newRow("demo") << "2_-1_" << LinkCase::Demo << 0;
    QTest::newRow("centralised control") << "2_-1_" << LinkCase::Centralised << 0;
}

// A drop that is refused sends nothing, leaves the tile and its record, and does not re-save
// the recalled scene; a drop refused because the chosen link is down is told to the operator.
// In the demonstration and in centralised control the drop switches the tile.
void TestMonitorPage::refusedDropChangesNothing()
{
    QFETCH(QString, drop);
    QFETCH(LinkCase, link);
    QFETCH(int, told);
    WallInfo w = Globals::getWallInfo(monitorWall());
    // Automatic saving is on and a scene is recalled before the drop, so a refused drop that still
    // re-saved would show up in the scene file.
    w.autoSaveMode = true;
    Globals::setWallInfo(w, monitorWall());
    MonitorModel page;
    page.saveMonitorMode(2, "Two");
    page.loadMonitorMode(2);
    processor->takeTexts();
    const QByteArray file = root->read("AppInfo/AppMonitorMode.mode");
    const ExternInfo before = Globals::getMonitorInfo(1);
    const QString shown = tileOf(page, 1)->inputName();

    // Collects the texts of the message boxes, so it has to be in place before the drop.
    MsgBoxAnswerer answer;
    setLinkCase(link, false);
    dropInput(tileOf(page, 1), drop);
    const bool local = link == LinkCase::Demo || link == LinkCase::Centralised;
    // The link is brought up again before anything is compared, because a failed comparison leaves
    // the function at once.
    setLinkCase(LinkCase::Up, false);
    QCOMPARE(answer.texts.size(), told);
    if (told)
        QVERIFY2(answer.texts.first().contains("Communication disconnection"), qPrintable(answer.texts.first()));
    // In these two cases the tile and its record do change, so the checks below, which expect
    // everything to be as before, do not apply.
    if (local) {
        QVERIFY(tileOf(page, 1)->inputName() != shown);
        QCOMPARE(Globals::getMonitorInfo(1).inputs[0], 2);
        return;
    }
    QCOMPARE(tileOf(page, 1)->inputName(), shown);
    QCOMPARE(Globals::getMonitorInfo(1), before);
    QCOMPARE(root->read("AppInfo/AppMonitorMode.mode"), file);
    const QStringList sent =
        processor->takeTexts();
    // The texts are joined into the failure message, so a failure shows what was sent.
    QVERIFY2(sent.isEmpty(), qPrintable(sent.join(QLatin1Char(' '))));
}

void TestMonitorPage::tilesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("madeIn");
    QTest::addColumn<QString>("shownIn");
    QTest::addColumn<QStringList>("monitors");
    QTest::addColumn<QStringList>("outputs");
    const QStringList english{"Monitor 1", "Monitor 2"};
    const QStringList englishOutputs{"MatrixOutput1", "MatrixOutput2"};
    const QStringList simplified{QString::fromUtf8("监视器 1"), QString::fromUtf8("监视器 2")};
    const QStringList simplifiedOutputs{QString::fromUtf8("矩阵输出1"), QString::fromUtf8("矩阵输出2")};
    const QStringList traditional{QString::fromUtf8("監視器 1"), QString::fromUtf8("監視器 2")};
    QTest::newRow("first used in Simplified, shown in English") << "Simplified" << "English" << english
                                                                << englishOutputs;
    QTest::newRow("first used in Traditional, shown in English") << "Traditional" << "English" << english
                                                                 << englishOutputs;
    QTest::newRow("first used in English, shown in Simplified") << "English" << "Simplified" << simplified
                                                                << simplifiedOutputs;
    QTest::newRow("first used in Simplified, shown in Traditional") << "Simplified" << "Traditional"
                                                                    << traditional
                                                                    << QStringList{QString::fromUtf8("矩陣輸出1"),
                                                                                   QString::fromUtf8("矩陣輸出2")};
    QTest::newRow("Simplified both times") << "Simplified" << "Simplified" << simplified << simplifiedOutputs;
}

// The monitor and matrix tiles name their outputs in the language of the run, whichever language
// made the records; a name the operator gave stays as given.
void TestMonitorPage::tilesFollowTheLanguage()
{
    QFETCH(QString, madeIn);
    QFETCH(QString, shownIn);
    QFETCH(QStringList, monitors);
    QFETCH(QStringList, outputs);
    initResources();
    // The caller gets a translator even if no catalogue could be loaded; the warning then explains
    // why source texts appear in the comparison.
    const auto catalogue = [](const QString &language) {
        auto *t = new QTranslator(qApp);
        if (!t->load(QStringLiteral(":/Translation/Translation/%1.qm").arg(language)))
            qWarning() << "no catalogue" << language;
        return t;
    };
    QTranslator *made = catalogue(madeIn);
    QCoreApplication::installTranslator(made);
    // init() has already made the defaults once. They are made again here with the catalogue
    // installed, so that the stored names are in the language of "madeIn".
    Globals::setGlobalsInfoInit(true, false);
    QCoreApplication::removeTranslator(made);
    delete made;
    ExternInfo typed = Globals::getMonitorInfo(2);
    // Begins like the default name "Monitor 1" but is not equal to it. Matching by prefix would
    // take it for a default and translate it.
    typed.name = QStringLiteral("Monitor 1 left");
    Globals::setMonitorInfo(2, typed);
    // The defaults were made anew above, so the 2 by 2 layout from init() has to be set once more.
    WallInfo monitorWallRecord = Globals::getWallInfo(monitorWall());
    monitorWallRecord.columns = 2;
    monitorWallRecord.rows = 2;
    Globals::setWallInfo(monitorWallRecord, monitorWall());
    WallInfo matrixWallRecord = Globals::getWallInfo(Globals::spliceNumber);
    matrixWallRecord.columns = 2;
    matrixWallRecord.rows = 1;
    Globals::setWallInfo(matrixWallRecord, Globals::spliceNumber);

    QTranslator *shown = catalogue(shownIn);
    QCoreApplication::installTranslator(shown);
    // Both pages are built while the catalogue of "shownIn" is installed, since their tiles take
    // their names then. It can be removed before the labels are read.
    MonitorModel page;
    MatrixModel matrix;
    QCoreApplication::removeTranslator(shown);
    delete shown;
    QStringList monitorNames;
    // A missing tile is entered as "no tile", so the comparison reports it instead of the test
    // crashing on a null pointer.
    for (int record = 0; record < 3; ++record)
        monitorNames << (tileOf(page, record) ? tileOf(page, record)->findChild<QLabel *>("OutputName")->text()
                                              : QStringLiteral("no tile"));
    QCOMPARE(monitorNames, monitors + QStringList{QStringLiteral("Monitor 1 left")});
    QStringList outputNames;
    for (int record = 0; record < 2; ++record)
        outputNames << (tileOf(matrix, record) ? tileOf(matrix, record)->findChild<QLabel *>("OutputName")->text()
                                               : QStringLiteral("no tile"));
    QCOMPARE(outputNames, outputs);
}

QTEST_MAIN(TestMonitorPage)
#include "tst_monitorpage.moc"
