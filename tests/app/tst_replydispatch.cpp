/*
 * Feeds reply frames to one running main window and compares what they leave in the global store,
 * the window and its signals with the values written in the frames. Store and window live for the
 * whole run, so init() lays a fresh two-wall store and resets some window fields before each test.
 * Frames reach the window through send(); two tests first queue them in a ReplyMailbox and send
 * what it gives back. The table-driven tests take frames from their _data slots, some with a
 * callable holding the expectations, which runs once the frames are taken.
 */
#include <QTest>

#include "config/input/boardinfodialog.h"
#include "config/input/cfgdevicemap.h"
#include "config/input/cfginputchannel.h"
#include "link/replymailbox.h"
#include "tests/app/carriedfields.h"
#include "tests/app/replytables.h"
#include "tests/app/windowfixture.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"
#include "ui_appproject.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QPlainTextEdit>

#include <functional>

using Check = std::function<void()>;
// QFETCH reads a column back through QVariant, so a std::function used as a test column has to be
// a known metatype.
Q_DECLARE_METATYPE(Check)

// The configuration and board replies as the processor sends them, through the main window's
// dispatcher: the store they change, the window state and the signals to the board dialog.
class tst_ReplyDispatch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. initTestCase() and
    // cleanupTestCase() run once, init() runs before each test function and again before each data
    // row, and a slot ending in _data only supplies rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void samples_data();
    void samples();
    void outOfRangeChangesNothing_data();
    void outOfRangeChangesNothing();
    void eachReplyWritesWhatItsFrameCarries_data();
    void eachReplyWritesWhatItsFrameCarries();
    void refusedTotalsAreReported();
    void fewerWallsKeepCurrentWallValid();
    void needConfigNotice();
    void bannerOffChecksClose();
    void boardSignalsReachTheDialog();
    void boardAnswersFillTheChannelViews();
    void previewFlagClearedByPanel();
    void repliesWaitingTogetherKeepTheirWall_data();
    void repliesWaitingTogetherKeepTheirWall();
    void windowReportsWaitingTogetherShowTheLastWord_data();
    void windowReportsWaitingTogetherShowTheLastWord();
    void sceneReportLeavesTheMonitorPage();

private:
    // One reply, as one slice of the drain.
    void send(const QString &text)
    {
        w->slotsCcsmRecvStrMsg(text);
        // The tests call the dispatcher directly, so they end the slice themselves; the checks
        // after send() then see the window with the slice finished.
        w->finishReplySlice();
    }

    // Owned by this object as a plain pointer, made in initTestCase() and deleted in
    // cleanupTestCase().
    TempProgramRoot *root = nullptr;
    DrivenWindow *driven = nullptr;
    // Borrowed from driven->window; it must not be deleted here and is invalid once driven is
    // gone.
    Appproject *w = nullptr;
};

// Builds the program root first and the window second, so the window starts with the root in
// place. Teardown goes the other way round.
void tst_ReplyDispatch::initTestCase()
{
    // Closing the last visible window would otherwise ask the application to quit, and this one
    // application serves all the tests.
    QApplication::setQuitOnLastWindowClosed(false);
    root = new TempProgramRoot;
    driven = new DrivenWindow(QStringLiteral("login=user:"));
    w = driven->window.get();
    w->show();
}

// The window is closed while driven still owns it, then driven goes, and the root goes last
// because the window was started on it.
void tst_ReplyDispatch::cleanupTestCase()
{
    w->close();
    delete driven;
    delete root;
}

// Gives each test the same start: two walls, wall 0 current, no read under way, no saved inputs
// and the preview flag down. eachReplyWritesWhatItsFrameCarries() also calls it between frames, so
// it must be repeatable within one test.
void tst_ReplyDispatch::init()
{
    ReplyTables::defaultStore(2);
    w->workState = 0;
    // A frame such as websplitnum leaves the read in Asking; without this the next test would
    // start in the middle of a read and its checks for Idle would fail.
    w->reader.course.stopped();
    w->savedInputList.clear();
    w->previewFlagChanged = false;
}

// One accepted frame per row with the values it must leave behind. The callables run later, in
// samples(), so they capture nothing from this function but the test object.
void tst_ReplyDispatch::samples_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<Check>("check");

    // The second field is the number of walls and the third the wall made current: 3 walls and
    // wall 1. The workinfo list then has two entries more than there are walls, 5, and a new read
    // begins.
    QTest::newRow("websplitnum") << "<websplitnum,1,3,1>" << Check([this] {
        QCOMPARE(Globals::spliceNumber, 3);
        QCOMPARE(Globals::workinfo.size(), 5);
        QCOMPARE(w->workState, 1);
        QCOMPARE(w->reader.course.state(), ReadSync::State::Asking);
        QCOMPARE(w->savedInputList.size(), 8);
    });
    // The last three fields are the wall, its inputs and the total of outputs: wall 0 gets 4
    // inputs, and the outputs come to 9.
    QTest::newRow("matrix") << "<matrix,1,0,4,9>" << Check([] {
        QCOMPARE(Globals::getInputInfoLenght(0), 4);
        QCOMPARE(Globals::getTotalOutputChannels(), 9);
    });
    // The name travels as four hexadecimal digits for each character: 0044 is D and 0076 is v,
    // which gives Dv. The last field, 3, ends up as the source.
    QTest::newRow("webinputmain") << "<webinputmain,1,0,1,0,0,00440076,1,2,3>" << Check([this] {
        QCOMPARE(Globals::getInputInfo(0, 1).name, QString("Dv"));
        QCOMPARE(Globals::getInputInfo(0, 1).source, 3);
        QCOMPARE(w->reader.course.state(), ReadSync::State::Asking);
    });
    // Two rows and two columns make the 2 x 2 = 4 entries expected in screenList.
    QTest::newRow("webscreennum") << "<webscreennum,1,0,0,2,0,0,2,2,3,0,0,1,0,0,3>" << Check([] {
        const WallInfo r = Globals::getWallInfo(0);
        QCOMPARE(r.rows, 2);
        QCOMPARE(r.windowsPerScreen, 2);
        QCOMPARE(r.screenList.size(), 4);
        QCOMPARE(r.cbdList.size(), 3);
    });
    QTest::newRow("webscrproperty") << "<webscrproperty,0,0,5,1,2,1,9,2,10,0,0,0,0,12,0,0,1919,1079>"
                                    << Check([] {
        QCOMPARE(Globals::getScreenInfo(0, 0).cardIndex, 5);
        QCOMPARE(Globals::getScreenInfo(0, 0).channels[1].global, 10);
    });
    // The reported timing is read back from the last pixel row. Its name is put together from the
    // last two fields and the 6000, which is shown as 60.00Hz.
    QTest::newRow("webuserpanel") << "<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>"
                                  << Check([] {
        QCOMPARE(Globals::getPixelInfo(Globals::getPixelInfoCount() - 1).name,
                 QString("1920x1080 60.00Hz"));
    });
    // The last four fields are x, y, width and height, as QRect takes them; the banner frame below
    // ends the same way.
    QTest::newRow("webpiccfg") << "<webpiccfg,1,1,3,0,1,6,10,20,300,400>" << Check([] {
        QCOMPARE(Globals::getWallInfo(1).backpicInfo.backpicSize, QRect(10, 20, 300, 400));
    });
    QTest::newRow("webbannercfg") << "<webbannercfg,1,1,2,1,7,0,0,0,1,4,1,2,30,40,5,6,700,80>"
                                  << Check([] {
        QCOMPARE(Globals::getWallInfo(1).bannerInfo.showSize, QRect(5, 6, 700, 80));
    });
    // The port name in the frame matches no port, and the record is expected to hold COM1, while
    // the baud rate is still taken from the frame.
    QTest::newRow("webscreenctrl") << "<webscreenctrl,1,2,9600,NOSUCHPORT>" << Check([] {
        QCOMPARE(Globals::getScreenCtrlInfo(0).BaudRate, 9600);
        QCOMPARE(Globals::getScreenCtrlInfo(0).COM, QString("COM1"));
        // The protocol file written at start-up was read again: protocol 2's commands.
        QCOMPARE(Globals::getScreenCtrlInfo(0).openCmdB, QStringList{"d5eeb01001a8"});
        QVERIFY(Globals::getScreenCtrlInfo(0).ctrlFlagA);
    });
    QTest::newRow("webpreviewcfg") << "<webpreviewcfg,1,0,2,1,7,1,1,4,2,10.1.7.20>" << Check([] {
        QCOMPARE(Globals::getPrevEchoCount(), 2);
        QCOMPARE(Globals::getPrevEchoInfo(1).gateway, QString("192.168.7.1"));
    });
    QTest::newRow("webcbdproperty") << "<webcbdproperty,1,0,2,9,3,12,17,2,21,22,23,24>" << Check([] {
        QCOMPARE(Globals::getCBDInfo(0, 1).boardInput[3], 24);
    });
    // Place 14 in data counts the word board as place 0: output is 1, the board number 3 is 2, and
    // the closing 67 is 14.
    QTest::newRow("board") << "<board,output,3,31,32,1,0,60,61,62,63,64,65,66,67>" << Check([] {
        QCOMPARE(Globals::getOutputBoardBasicInfo(3).data[14], 67);
        QCOMPARE(Globals::getReturnBoardCount(), 1);
    });
}

void tst_ReplyDispatch::samples()
{
    QFETCH(QString, frame);
    QFETCH(Check, check);
    // The webcbdproperty row writes area 1 of wall 0, so two areas are laid before the frame is
    // sent. This is done for every row, as the other frames are checked on other records.
    Globals::setCBDInfoInit(0, 2);
    send(frame);
    // A failing QCOMPARE inside the callable returns from the callable only, although the failure
    // is recorded. Keep this call last, since anything after it would still run.
    check();
}

// Frames that are well formed but name a wall, input, board or total the store cannot hold.
// Several sit right on the edge: wall 0 has inputs 0 to 7, so input 8 is the first one refused.
void tst_ReplyDispatch::outOfRangeChangesNothing_data()
{
    QTest::addColumn<QString>("frame");
    QTest::newRow("websplitnum walls") << "<websplitnum,1,300,0>";
    QTest::newRow("matrix inputs") << "<matrix,1,0,-4,9>";
    QTest::newRow("matrix inputs past the records") << "<matrix,1,0,145,9>";
    // A total of 145 is refused here and output board 144 further down, which fits records
    // numbered 0 to 143.
    QTest::newRow("matrix outputs past the records") << "<matrix,1,0,8,145>";
    QTest::newRow("webinputmain input") << "<webinputmain,1,0,8,0,0,0041,1,2,3>";
    QTest::newRow("webscreennum wall") << "<webscreennum,1,4,0,2,0,0,2,2,3,0,0,1,0,0>";
    QTest::newRow("webscrproperty screen") << "<webscrproperty,2,0,5,1,2,1,9,2,10,0,0,0,0,12,0,0,1,1>";
    QTest::newRow("webpiccfg wall") << "<webpiccfg,1,9,3,0,1,6,10,20,300,400>";
    QTest::newRow("webbannercfg wall") << "<webbannercfg,1,9,2,1,7,0,0,0,1,4,1,2,30,40,5,6,700,80>";
    QTest::newRow("webpreviewcfg stream") << "<webpreviewcfg,1,0,0,1,3,0,1,1,0,7,1,1,0,2,0,3,0,1,1.2.3.4>";
    QTest::newRow("webcbdproperty area") << "<webcbdproperty,5,0,2,9,3,12,17,2,21,22,23,24>";
    QTest::newRow("board output") << "<board,output,144,31,32,1,0,60,61,62,63,64,65,66,67>";
    QTest::newRow("board input") << "<board,input,8,31,32,1,0,60,61,62,63,64,65,66,67>";
}

// Compares the whole store before and after the frame, not just the record it names, so a partial
// write elsewhere also fails. The window must stay on wall 0 with no read begun.
void tst_ReplyDispatch::outOfRangeChangesNothing()
{
    QFETCH(QString, frame);
    QSignalSpy total(w, &Appproject::setTotalChannels);
    QSignalSpy info(w, &Appproject::updataReturnInfo);
    const auto before = StoreSnapshot::take();
    send(frame);
    QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
    QCOMPARE(w->workState, 0);
    QCOMPARE(w->reader.course.state(), ReadSync::State::Idle);
    QCOMPARE(Globals::spliceNumber, 2);
    // Neither signal may go out for a refused frame. Refused totals have a signal of their own,
    // which refusedTotalsAreReported() covers.
    QCOMPARE(total.count() + info.count(), 0);
    QCOMPARE(Globals::getReturnBoardCount(), 0);
}

namespace {

// A frame of a key, what is done before it, and whether it lays records anew (a new count, the
// walls built again).
struct KeyFrame
{
    QString frame;
    // May be empty; the caller tests it before calling.
    std::function<void()> before;
    bool laysAnew = false;
};

// Builds a board frame for board 1 with the given number of fields after the key, owner and board
// number included. Each filler is its place plus 30, so boardFrame("input", 14) carries 32 up to
// 43, and no two fillers are alike.
QString boardFrame(const QString &owner, int fields)
{
    QStringList f{owner, QStringLiteral("1")};
    while (f.size() < fields)
        f << QString::number(f.size() + 30);
    return QStringLiteral("<board,%1>").arg(f.join(QLatin1Char(',')));
}

// Frames of every key, each with values other than the store holds, taken on wall 0 of two
// default walls; wall 0 is 1 x 2 at preset 0 and has eight inputs.
QList<KeyFrame> framesOf(const QString &key)
{
    const auto cbdAreas = [] { Globals::setCBDInfoInit(0, 2); };
    const auto customRow = [] {
        // The custom timing row follows the presets; wall 0 uses it.
        WallInfo wall = Globals::getWallInfo(0);
        // The index equal to the row count is one past the last preset. The count is read when the
        // callable runs, after init() has laid the store, and not when the table below is built.
        wall.resolutionIndex = Globals::getPixelInfoCount();
        Globals::setWallInfo(wall, 0);
    };
    // Built on the first call and kept, so the callables in it must not hold references to locals
    // of this function; the two lambdas above capture nothing.
    static const QMap<QString, QList<KeyFrame>> frames{
        {"temperature", {{"<temperature,0,400>", {}}}},
        {"linkstate", {{"<linkstate,disconnect>", {}}}},
        {"winstate", {{"<winstate,1,3,1>", [] {}}}},
        {"winid", {{"<winid,1>", {}}}},
        {"wininfo", {{"<wininfo,1>", {}}}},
        {"board", {{boardFrame("input", 14), {}},
                   {"<board,input,1,31,32,3,2,60,61,62,63,64,65,66,67,0,0,0,0,0,0>", {}},
                   {boardFrame("input", 25), {}},
                   {boardFrame("output", 260), {}}}},
        {"inputstate", {{"<inputstate,2,1>", {}}}},
        {"websplitnum", {{"<websplitnum,1,2,0>", {}, true}, {"<websplitnum,1,3,1>", {}, true}}},
        {"matrix", {{"<matrix,1,0,4,9>", {}, true}}},
        {"webinputmain", {{"<webinputmain,1,0,1,0,0,00440076,1,2,3>", {}}}},
        {"webscreennum", {{"<webscreennum,1,0,0,1,0,3,1,2,4,1,1,5,0,0>", {}},
                          {"<webscreennum,1,0,0,1,0,3,2,2,4,1,1,5,0,0,2>", {}, true}}},
        {"webscrproperty", {{"<webscrproperty,0,0,5,1,4,1,9,2,10,0,0,0,0,12,0,0,1919,1079>", {}}}},
        {"webuserpanel", {{"<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1280,720>", customRow}}},
        {"webpiccfg", {{"<webpiccfg,1,0,3,0,1,6,10,20,300,400>", {}}}},
        {"webbannercfg", {{"<webbannercfg,1,0,2,1,7,1,0,0,1,4,1,2,30,40,5,6,700,80>", {}}}},
        {"webscreenctrl", {{"<webscreenctrl,1,2,9600,NOSUCHPORT>", {}}}},
        {"webpreviewcfg", {{"<webpreviewcfg,1,0,2,1,7,1,1,4,2,10.1.7.20>", {}}}},
        {"webcbdproperty", {{"<webcbdproperty,1,0,2,9,3,12,17,2,21,22,23,24>", cbdAreas}}},
        {"webcurrensplit", {{"<webcurrensplit,1,1>", {}}}},
        {"webmode", {{"<webmode,1,0,4,1,0041004200430044>", {}}}},
        {"windata", {{"<windata,3,2,0,0,10,20,110,220,0,0,0,0,0,0>", {}}}},
    };
    // An unknown key gives an empty list, which the caller reports as a failure. A key added to
    // the dispatcher therefore needs frames here before its row can pass.
    return frames.value(key);
}

// "wall 1 rows" as "wall rows": the kind of record and the field.
QString kindAndField(const QString &fact)
{
    const QStringList words = fact.split(QLatin1Char(' '));
    // In these facts the first two words together are the kind. The general rule below drops the
    // second word, so a fact like "input count 0" would come out as "input 0".
    if (fact.startsWith(QLatin1String("input count")) || fact.startsWith(QLatin1String("window state")))
        return words.mid(0, 2).join(QLatin1Char(' '));
    if (words.size() < 3)
        return words.first();
    // The second word is the record's number and is dropped, so the same field of different walls
    // or boards compares equal to one entry of the carried list.
    return words.at(0) + QLatin1Char(' ') + words.mid(2).join(QLatin1Char(' '));
}

} // namespace

void tst_ReplyDispatch::eachReplyWritesWhatItsFrameCarries_data()
{
    QTest::addColumn<QString>("key");
    // Every key of the dispatcher's table (link/replykeys.def).
    for (const QString &key : Appproject::replyKeys())
        QTest::newRow(qPrintable(key)) << key;
}

// Each key's frames, taken one by one, write the records' fields their fields carry, and what the
// client works out from them, and no other (the lists written out in tests/app/carriedfields.h):
// so what a report names is what its frame carries, and it changes nothing it does not name. A
// new count lays its records anew.
void tst_ReplyDispatch::eachReplyWritesWhatItsFrameCarries()
{
    // Two directions are checked. Each frame may write only fields that are carried, follow from
    // carried ones or are laid anew, and each carried field must be written by at least one of the
    // key's frames.
    QFETCH(QString, key);
    const QList<KeyFrame> frames = framesOf(key);
    QVERIFY2(!frames.isEmpty(), "no frame of the key in this test");
    QVERIFY2(CarriedFields::byKey().contains(key), "the key is not in tests/app/carriedfields.h");
    const QStringList carried = CarriedFields::byKey().value(key);
    QSet<QString> written;
    QStringList wrong;
    for (const KeyFrame &f : frames) {
        // Qt Test calls init() once per row, but a key can have several frames. Without a fresh
        // store a later frame could find its values already there.
        init();
        if (f.before)
            f.before();
        // Comes after before(), so that what the preparation writes is not counted against the
        // frame.
        Globals::listWrittenFacts();
        send(f.frame);
        // Both lists are taken before endDataSync() below, so that nothing written while the read
        // ends is put down to the frame.
        const QStringList unnamed = Globals::takeUnnamedWrites();
        const QSet<quint64> facts = Globals::takeWrittenFacts();
        // A read the frame started (another wall made current, a new wall count) ends here.
        w->endDataSync("the frame is taken");
        for (const QString &field : unnamed)
            wrong << f.frame + QLatin1String(": writes ") + field + QLatin1String(" and does not name it");
        for (const quint64 fact : facts) {
            const QString name = Globals::factName(fact);
            const QString field = kindAndField(name);
            const QString kind = field.section(QLatin1Char(' '), 0, 0);
            // The allowance needs both the frame's own mark and the kind being listed for the key.
            // The second webscreennum frame, which goes from 1 x 2 to 2 x 2 screens, has it; the
            // first keeps 1 x 2 and does not.
            const bool laidAnew = f.laysAnew && CarriedFields::laidAnew(key).contains(kind);
            if (!carried.contains(field) && !CarriedFields::followsFrom(key).contains(field) && !laidAnew)
                wrong << QStringLiteral("%1 writes %2").arg(f.frame, name);
            // Gathered over all frames of the key, because no single frame has to write every
            // carried field.
            written.insert(field);
        }
    }
    // What the frames carry is written.
    for (const QString &field : carried) {
        if (!written.contains(field))
            wrong << QStringLiteral("%1 not written").arg(field);
    }
    // Faults are collected and shown together, one per line, so one run names every field that is
    // out of step.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void tst_ReplyDispatch::refusedTotalsAreReported()
{
    // Totals the program refuses reach whoever waits for them, with their fields.
    QSignalSpy refused(w, &Appproject::refusedTotalChannels);
    QSignalSpy total(w, &Appproject::setTotalChannels);
    // 200 inputs are more than the store takes. The signal must hand over all four fields as text,
    // just as they came.
    send("<matrix,1,0,200,9>");
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0).at(0).toStringList(), (QStringList{"1", "0", "200", "9"}));
    send("<matrix,1,0,3,2>");
    // Still 1: accepted totals go out through setTotalChannels alone.
    QCOMPARE(refused.count(), 1);
    QCOMPARE(total.count(), 1);
}

void tst_ReplyDispatch::fewerWallsKeepCurrentWallValid()
{
    ReplyTables::defaultStore(4);
    // Wall 3 is the last of four. The frame leaves two walls and again names wall 3 as current,
    // which no longer exists, so the window has to fall back to wall 0.
    w->workState = 3;
    send("<websplitnum,1,2,3>");
    QCOMPARE(Globals::spliceNumber, 2);
    QCOMPARE(w->workState, 0);
    QCOMPARE(Globals::currSWallIndex, 0);
    // The following replies for the current wall find it.
    send("<matrix,1,0,3,2>");
    QCOMPARE(Globals::getInputInfoLenght(w->workState), 3);
}

void tst_ReplyDispatch::needConfigNotice()
{
    // The test drive answers the notice; the sync ends and nothing else changes.
    w->reader.course.saw(ReadSync::Event::Answered);
    const auto before = StoreSnapshot::take();
    // The wall count is 0. The two walls already in the store must survive it, and the read must
    // end up Idle.
    send("<websplitnum,1,0,0>");
    QCOMPARE(w->reader.course.state(), ReadSync::State::Idle);
    QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
}

void tst_ReplyDispatch::bannerOffChecksClose()
{
    w->ui->btnOsdOpen->setChecked(true);
    // This frame and the next differ only in the ninth field, 1 and then 0, and that field decides
    // which button is checked. The second field is the wall.
    send("<webbannercfg,1,0,0,0,5,1,0,0,1,1,0,0,10,10,0,0,3840,1080>");
    QVERIFY(w->ui->btnOsdOpen->isChecked());
    send("<webbannercfg,1,0,0,0,5,1,0,0,0,1,0,0,10,10,0,0,3840,1080>");
    QVERIFY(w->ui->btnOsdClose->isChecked());
    QVERIFY(!w->ui->btnOsdOpen->isChecked());
    // Another wall's banner leaves the buttons alone.
    w->ui->btnOsdOpen->setChecked(true);
    send("<webbannercfg,1,1,0,0,5,1,0,0,0,1,0,0,10,10,0,0,3840,1080>");
    QVERIFY(w->ui->btnOsdOpen->isChecked());
}

// The dialog is connected by hand and lives only in this test; Qt drops the connections when it is
// destroyed, so later tests do not reach it. Spies on the same signals tell a signal not sent from
// one the dialog did not show.
void tst_ReplyDispatch::boardSignalsReachTheDialog()
{
    BoardInfoDialog dialog;
    connect(w, &Appproject::setTotalChannels, &dialog, &BoardInfoDialog::setTotalChannels);
    connect(w, &Appproject::updataReturnInfo, &dialog, &BoardInfoDialog::updataReturnInfo);
    connect(w, &Appproject::updataOutputDDC, &dialog, &BoardInfoDialog::updataOutputDDC);
    QSignalSpy total(w, &Appproject::setTotalChannels);
    QSignalSpy info(w, &Appproject::updataReturnInfo);
    QSignalSpy ddc(w, &Appproject::updataOutputDDC);

    send("<matrix,1,0,3,2>");
    QCOMPARE(total.count(), 1);
    QCOMPARE(total.at(0).at(0).toStringList(), (QStringList{"1", "0", "3", "2"}));

    const QString basic = "<board,slot,1,31,32,1,0,60,61,62,63,64,65,66,67>";
    send(basic);
    QCOMPARE(info.count(), 1);
    QCOMPARE(info.at(0).at(0).toStringList(), ReplyTables::fieldsOf(basic));

    // 258 repeated values after input and the board number make 260 fields. A frame this long goes
    // out through updataOutputDDC, with the board number as first argument and the whole list as
    // second.
    send("<board,input,1," + ReplyTables::repeat("2", 258) + ">");
    QCOMPARE(ddc.count(), 1);
    QCOMPARE(ddc.at(0).at(0).toInt(), 1);
    QCOMPARE(ddc.at(0).at(1).toStringList().size(), 260);

    const QStringList shown = dialog.log()->toPlainText().split('\n');
    // One line for each of the three frames, in the order they were sent.
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.at(0), QString("1,0,3,2"));
    QCOMPARE(shown.at(1), ReplyTables::fieldsOf(basic).join(','));
    QVERIFY(shown.at(2).startsWith("input,1,2,2,2"));
    QCOMPARE(dialog.progress()->maximum(), 10);
    QCOMPARE(dialog.progress()->value(), 1);
    // The totals built the strips: three input and two output buttons.
    QCOMPARE(dialog.inputStrip()->findChildren<QPushButton *>().size(), 3);
    QCOMPARE(dialog.outputStrip()->findChildren<QPushButton *>().size(), 2);
}

// What the boards report shows in the input channel table and on the chassis diagram.
void tst_ReplyDispatch::boardAnswersFillTheChannelViews()
{
    QCOMPARE(w->workState, 0);
    send("<board,input,1,31,32,1,0,1,0,1920,1080,60,3840,2160,30>");
    QStringList window{"input", "1"};
    for (int k = 3; k <= 25; ++k)
        window << "0";
    // The list leaves out the key, so the field at place n sits at index n - 1.
    window[5 - 1] = "10";
    window[6 - 1] = "20";
    window[7 - 1] = "30";
    window[16 - 1] = "1920";
    window[17 - 1] = "1080";
    send("<board," + window.join(',') + ">");
    // One for each of the two board frames, counted from the fresh store.
    QCOMPARE(Globals::getReturnBoardCount(), 2);

    CFGInputChannel table;
    auto *t = table.findChild<QTableWidget *>("SpliceSource");
    QStringList row;
    for (int c = 8; c < 15; ++c)
        row << t->item(1, c)->text();
    // The sizes with a position and the last column come from the second frame, the four plain
    // values between them from the first. The last column shows fields 5 to 7, sent as 10, 20, 30,
    // with the first two exchanged.
    QCOMPARE(row, (QStringList{"(0,0,1920x1080)", "(0,0,0x0)", "1920x1080", "3840x2160", "60", "30", "(20,10,30)"}));

    CFGDeviceMap map;
    QCOMPARE(map.findChild<QPushButton *>("Input-0_1")->text(), QString("HDMI"));
    map.findChild<QPushButton *>("Input-0_1")->click();
    QCOMPARE(map.findChild<QTableWidget *>("SpliceSource")->item(0, 10)->text(), QString("1920x1080"));
}

void tst_ReplyDispatch::previewFlagClearedByPanel()
{
    QSignalSpy complete(w, &Appproject::sgn_scnSyncComplete);
    // Raises the preview flag, which the panel frame after it must take down again. The completion
    // signal is counted over both frames and may come only once.
    send("<webscreennum,1,0,0,2,0,0,1,2,2,0,1,1,0,0>");
    QVERIFY(w->previewFlagChanged);
    send("<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>");
    QVERIFY(!w->previewFlagChanged);
    QCOMPARE(complete.count(), 1);
}

void tst_ReplyDispatch::repliesWaitingTogetherKeepTheirWall_data()
{
    QTest::addColumn<QStringList>("posted");
    QTest::addColumn<Check>("check");

    // Scene names "A" and "B"; a scene and an input are filed under the wall they name, whichever
    // wall is shown.
    const auto scenes = [this](int wall) {
        QStringList named;
        const QList<QList<ModeInfo>> lists = w->workArea->getWallModeList();
        for (const ModeInfo &m : lists.value(wall))
            named << QStringLiteral("%1:%2").arg(m.number).arg(m.name);
        return named;
    };
    QTest::newRow("each scene under its own wall")
        << QStringList{"<webcurrensplit,1,0>", "<webmode,1,0,3,1,0041>", "<webcurrensplit,1,1>",
                       "<webmode,1,1,5,1,0042>"}
        << Check([this, scenes] {
               // The number in the list is one higher than in the frame: scene 3 shows as 4 and
               // scene 5 as 6.
               QCOMPARE(scenes(0), QStringList{"4:A"});
               QCOMPARE(scenes(1), QStringList{"6:B"});
               QCOMPARE(w->workState, 1);
           });
    QTest::newRow("the same scene number on both walls")
        << QStringList{"<webcurrensplit,1,0>", "<webmode,1,0,3,1,0041>", "<webcurrensplit,1,1>",
                       "<webmode,1,1,3,1,0042>"}
        << Check([scenes] {
               QCOMPARE(scenes(0), QStringList{"4:A"});
               QCOMPARE(scenes(1), QStringList{"4:B"});
           });
    QTest::newRow("a scene and an input of the wall not shown")
        << QStringList{"<webcurrensplit,1,0>", "<webmode,1,1,3,1,0041>", "<webinputmain,1,1,1,0,0,0041,1,2,3>"}
        << Check([this, scenes] {
               QCOMPARE(scenes(0), QStringList());
               QCOMPARE(scenes(1), QStringList{"4:A"});
               QCOMPARE(Globals::getInputInfo(1, 1).name, QStringLiteral("A"));
               QVERIFY(Globals::getInputInfo(0, 1).name != QStringLiteral("A"));
               QCOMPARE(w->workState, 0);
           });
    QTest::newRow("each input name under its own wall")
        << QStringList{"<webcurrensplit,1,1>", "<webinputmain,1,1,1,0,0,0041,1,2,3>", "<webcurrensplit,1,0>",
                       "<webinputmain,1,0,1,0,0,0042,1,2,3>"}
        << Check([this] {
               QCOMPARE(Globals::getInputInfo(1, 1).name, QStringLiteral("A"));
               QCOMPARE(Globals::getInputInfo(0, 1).name, QStringLiteral("B"));
               QCOMPARE(w->workState, 0);
           });
}

void tst_ReplyDispatch::repliesWaitingTogetherKeepTheirWall()
{
    QFETCH(QStringList, posted);
    QFETCH(Check, check);
    w->setCurWorkState(0, false);
    // Scene replies still held from earlier frames are filed now, before the lists are emptied;
    // filed later, they would turn up among this row's scenes.
    w->flushSceneReplies();
    w->workArea->setImportWallModeList({});
    // All of them wait at once, as when the window is busy; then handed to the dispatcher in turn.
    ReplyMailbox box;
    for (const QString &p : posted)
        box.post(p);
    QString text;
    while (box.take(text))
        send(text);
    // Scene replies are held back until a flush, so the lists are complete only after this call.
    w->flushSceneReplies();
    check();
}

// On the monitor page the scene table lists the page's own scenes: a splice wall's scene the
// processor reports goes to that wall and leaves the table as it is.
void tst_ReplyDispatch::windowReportsWaitingTogetherShowTheLastWord_data()
{
    QTest::addColumn<QStringList>("posted");
    QTest::addColumn<int>("replaced");
    // Window n's report with its left edge at x (an input of the wall, no group).
    const auto win = [](int n, int x) {
        // Each window is 100 wide, counting both edges: win(2, 100) reaches from 100 to 199.
        return QStringLiteral("<windata,%1,1,0,0,%2,0,%3,99,0,0,0,0,0,0>").arg(n).arg(x).arg(x + 99);
    };
    // Six reports for three windows: only the last of each has to be kept, so three are replaced.
    QTest::newRow("each window moved again across the others")
        << QStringList{win(1, 0), win(2, 100), win(1, 200), win(3, 300), win(2, 400), win(1, 500)} << 3;
    // The state frame names window 2 and lies between its two reports, so both are kept. It does
    // not concern window 1, whose first report is the one replaced.
    QTest::newRow("a window moved across other windows' states")
        << QStringList{win(1, 0), win(2, 100), "<winstate,1,2,1>", win(1, 200), win(2, 300)} << 1;
    QTest::newRow("a window moved across its own state")
        << QStringList{win(1, 0), "<winstate,2,1,1,2,0>", win(2, 100), win(1, 200), "<winstate,1,1,0>"} << 0;
}

void tst_ReplyDispatch::windowReportsWaitingTogetherShowTheLastWord()
{
    // The window reports the mailbox replaced across other replies leave the canvas as every
    // report applied in turn would: each window where its last report put it, in the same
    // state, stacked as the processor stacked them.
    QFETCH(QStringList, posted);
    QFETCH(int, replaced);
    w->setCurWorkState(0, false);
    const auto canvasShows = [this] {
        QStringList shown;
        // Raising a widget moves it to the end of its parent's child list, so the order of the
        // strings is the stacking from bottom to top and takes part in the comparison.
        for (QObject *child : w->workArea->children()) {
            auto *win = qobject_cast<WorkWinFrame *>(child);
            if (!win || !win->isVisible())
                continue;
            const WindowInfo info = win->getWindowInfo();
            shown << QStringLiteral("%1@%2,%3 %4").arg(info.winId).arg(info.winRect.x()).arg(info.winRect.y()).arg(info.infoState);
        }
        return shown;
    };
    w->workArea->setCleanAllWin(false);
    for (const QString &p : posted)
        send(p);
    const QStringList everyReport = canvasShows();
    // Two empty canvases would compare equal and prove nothing.
    QVERIFY(!everyReport.isEmpty());

    // The second pass must start from an empty canvas too, or windows left by the first would hide
    // a lost report.
    w->workArea->setCleanAllWin(false);
    ReplyMailbox box;
    for (const QString &p : posted)
        box.post(p);
    QString text;
    while (box.take(text))
        send(text);
    QCOMPARE(canvasShows(), everyReport);
    QCOMPARE(box.losses().replaced, quint64(replaced));
}

void tst_ReplyDispatch::sceneReportLeavesTheMonitorPage()
{
    // The page index just after the last wall: with two walls, 0 and 1, the monitor page is 2.
    const int monitor = Globals::spliceNumber;
    w->setCurWorkState(0, false);
    ModeInfo kept;
    kept.number = 9;
    kept.name = QStringLiteral("Not the page's");
    QList<QList<ModeInfo>> lists;
    // The loop runs up to and including the monitor page, giving three lists, of which only the
    // last holds a scene.
    for (int wall = 0; wall <= monitor; ++wall)
        lists.append(wall == monitor ? QList<ModeInfo>{kept} : QList<ModeInfo>());
    w->workArea->setImportWallModeList(lists);
    w->setCurWorkState(monitor, false);
    auto *table = w->findChild<QTableWidget *>(QStringLiteral("SpliceMode"));
    const int rows = table->rowCount();

    send(QStringLiteral("<webmode,1,0,4,1,0041>"));
    // The scene is filed only at the flush; without it the row count would hold simply because
    // nothing had arrived yet.
    w->flushSceneReplies();
    QCOMPARE(w->workArea->getWallModeList().value(0).value(0).name, QStringLiteral("A"));
    QCOMPARE(table->rowCount(), rows);
    w->setCurWorkState(0, false);
}

QTEST_MAIN(tst_ReplyDispatch)
#include "tst_replydispatch.moc"
