// The external matrix's scenes bound to a splice wall: each recall of the wall's scene by the
// scene cycle recalls the matrix scene of the same number, whose frames reach the matrix's
// serial line (the far end of a pty pair).
#include "app/appproject.h"
#include "link/serialline.h"
#include "matrix/matrixmodel.h"
#include "matrix/matrixwidget.h"
#include "model/globals.h"
#include "tests/app/boxwatcher.h"
#include "tests/app/windowfixture.h"
#include "tests/matrix/matrixfixture.h"
#include "tests/support/ptypair.h"
#include "tests/support/tempprogramroot.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSerialPort>
#include <QToolButton>
#include "wall/cfgcirculatingmodel.h"
#include "wall/cyclemode.h"
#include "wall/savemodedialog.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

class TestMatrixBinding : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cycleRecallsTheBoundMatrixScene_data();
    void cycleRecallsTheBoundMatrixScene();
    void matrixPageSavesAndRecallsBoundScenes();
    void matrixPageCyclesItsOwnScenes();
    void localPortRecallSwitchesTheMatrix_data();
    void localPortRecallSwitchesTheMatrix();

private:
    // A customer matrix on `port`, one row of two outputs, scenes bound to `boundWall`; the
    // settings live in the record after the splice walls, the Matrix button's record after it
    // enables the page. Output 1 carries `input`.
    static void setUpMatrix(const QString &port, int boundWall, bool pageEnabled, int input);

    QScopedPointer<TempProgramRoot> root;
    QScopedPointer<PtyPair> pty;
    QScopedPointer<QSerialPort> far;
    QScopedPointer<DrivenWindow> driven;
};

void TestMatrixBinding::init()
{
    QApplication::setQuitOnLastWindowClosed(false);
    root.reset(new TempProgramRoot);
    // The matrix's serial line ends in a pty pair; the test reads the far end.
    pty.reset(new PtyPair);
    QVERIFY2(pty->start(), qPrintable(pty->errorText()));
    far.reset(new QSerialPort);
    QVERIFY(SerialLine::open(*far, pty->endB(), 9600));
    driven.reset(new DrivenWindow(QStringLiteral("login=super:Kelpa472")));
}

void TestMatrixBinding::cleanup()
{
    if (driven)
        driven->window->close();
    driven.reset();
    far.reset();
    pty.reset();
    root.reset();
}

void TestMatrixBinding::setUpMatrix(const QString &port, int boundWall, bool pageEnabled, int input)
{
    const int matrixWall = Globals::spliceNumber;
    Globals::setWallActive(matrixWall + 1, pageEnabled);
    WallInfo m = Globals::getWallInfo(matrixWall);
    m.columns = 2;
    m.rows = 1;
    m.matrixCtrlInfo.customerMatrix = true;
    m.matrixCtrlInfo.useSerialPort = true;
    m.matrixCtrlInfo.COM = port;
    m.matrixCtrlInfo.BaudRate = 9600;
    m.matrixCtrlInfo.independentCtrl = true;
    m.matrixCtrlInfo.wallIndex = boundWall;
    Globals::setWallInfo(m, matrixWall);
    ExternInfo out = Globals::getMatrixOutputInfo(0);
    out.inputs[0] = input;
    Globals::setMatrixOutputInfo(0, out);
}

void TestMatrixBinding::cycleRecallsTheBoundMatrixScene_data()
{
    QTest::addColumn<int>("boundWall");
    QTest::addColumn<bool>("pageEnabled");
    QTest::addColumn<bool>("recalled");
    QTest::newRow("bound to the current wall") << 0 << true << true;
    QTest::newRow("bound to another wall") << 1 << true << false;
    QTest::newRow("matrix page not enabled") << 0 << false << false;
}

void TestMatrixBinding::cycleRecallsTheBoundMatrixScene()
{
    QFETCH(int, boundWall);
    QFETCH(bool, pageEnabled);
    QFETCH(bool, recalled);
    Appproject *w = driven->window.get();
    auto *page = w->findChild<MatrixModel *>();
    QVERIFY(page);

    setUpMatrix(pty->endA(), boundWall, pageEnabled, 5);
    page->setMatrixModelInit();
    // The tiles are connected after they took their records: building them switches nothing.
    QCOMPARE(PtyPair::read(*far, 1, 200), QByteArray());
    page->saveMatrixMode("Bound");
    QCOMPARE(page->getModeList(0).number, 1);

    w->slotCirculatingMode(1);
    w->slotCirculatingMode(1);
    if (recalled) {
        const QByteArray frames = PtyPair::read(*far, 56);
        // Output 1 (channel 0) carries input 5, output 2 (channel 1) input 0, each plus 1.
        QCOMPARE(frames.left(28).toHex(),
                 QByteArray("f00f030902800600000000000000f00f030902800001000000000000"));
        QCOMPARE(frames.mid(28), frames.left(28));
    } else {
        QCOMPARE(PtyPair::read(*far, 1, 300), QByteArray());
    }
}

// With the binding on, the matrix page's scene buttons work: Save stores a matrix scene, the
// table recalls it, and a recall of the bound splice wall's scene recalls it too.
void TestMatrixBinding::matrixPageSavesAndRecallsBoundScenes()
{
    Appproject *w = driven->window.get();
    auto *page = w->findChild<MatrixModel *>();
    const int n = Globals::spliceNumber;
    setUpMatrix(pty->endA(), 0, true, 5);
    page->setMatrixModelInit();

    w->setCurWorkState(n + 1, false);
    auto *group = w->findChild<QGroupBox *>(QStringLiteral("groupBoxSystemMode"));
    QVERIFY(group && group->isEnabled());
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<SaveModeDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("btnConfrim"))->click();
    });
    w->findChild<QToolButton *>(QStringLiteral("btnSaveMode"))->click();
    QCOMPARE(page->getModeListCount(), 1);
    const int number = page->getModeList(0).number;

    // The splice wall's recall of the same number recalls the matrix scene: its frames come out.
    w->setCurWorkState(0, false);
    PtyPair::read(*far, 1, 200);
    w->slotCirculatingMode(number);
    QCOMPARE(PtyPair::read(*far, 28).left(14).toHex(), QByteArray("f00f030902800600000000000000"));

    // Without the binding the page's scene buttons stay off.
    WallInfo m = Globals::getWallInfo(n);
    m.matrixCtrlInfo.independentCtrl = false;
    Globals::setWallInfo(m, n);
    w->setCurWorkState(n + 1, false);
    QVERIFY(!group->isEnabled());
}

// On the matrix page the scene cycle offers the matrix's own scenes; each recall switches the
// matrix, and the list is kept in the matrix's record of the cycle file.
void TestMatrixBinding::matrixPageCyclesItsOwnScenes()
{
    Appproject *w = driven->window.get();
    auto *page = w->findChild<MatrixModel *>();
    const int n = Globals::spliceNumber;
    for (int input : {5, 7}) {
        setUpMatrix(pty->endA(), 0, true, input);
        page->setMatrixModelInit();
        page->saveMatrixMode(QStringLiteral("In%1").arg(input));
    }
    QCOMPARE(page->getModeListCount(), 2);
    w->setCurWorkState(n + 1, false);
    PtyPair::read(*far, 1, 200);

    QString chosen;
    int sceneRows = -1;
    QByteArray frames;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<CFGCirculatingModel *>(QApplication::activeModalWidget());
        QVERIFY(d);
        chosen = d->findChild<QComboBox *>(QStringLiteral("cmbScreenWall"))->currentText();
        auto *scenes = d->findChild<QTableWidget *>(QStringLiteral("ModeList"));
        sceneRows = scenes->rowCount();
        scenes->selectAll();
        d->findChild<QPushButton *>(QStringLiteral("btnAddItem"))->click();
        auto *start = d->findChild<QPushButton *>(QStringLiteral("btnStartCycle"));
        QVERIFY(start->isEnabled());
        start->click();
        // Scene 1 at 6 s, scene 2 at 11 s.
        for (int t = 1; t <= 11; ++t)
            d->handleSingleClick();
        frames = PtyPair::read(*far, 56);
        d->findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
    });
    w->findChild<QToolButton *>(QStringLiteral("btnModePolling"))->click();
    QCOMPARE(chosen, Globals::getWallInfo(n + 1).name);
    QCOMPARE(sceneRows, 2);
    QCOMPARE(frames.left(14).toHex(), QByteArray("f00f030902800600000000000000"));
    QCOMPARE(frames.mid(28, 14).toHex(), QByteArray("f00f030902800800000000000000"));

    QList<CycleWallInfo> kept;
    QVERIFY(CycleLists::load(kept));
    QVERIFY(kept.size() >= n + 2);
    QCOMPARE(kept.at(n + 1).cycleList.size(), 2);
    QCOMPARE(kept.at(n + 1).cycleList.at(1).number, 2);
    QVERIFY(kept.at(0).cycleList.isEmpty());
}

void TestMatrixBinding::localPortRecallSwitchesTheMatrix_data()
{
    QTest::addColumn<bool>("portOpens");
    QTest::addColumn<bool>("fromCycle");
    QTest::newRow("cycle") << true << true;
    QTest::newRow("bound splice scene") << true << false;
    QTest::newRow("port gone") << false << true;
}

// A matrix of the processor's kind on this computer's port: a recall writes the scene's switches
// on the port as drops on the tiles do, and the tiles and the stored outputs follow; a port that
// cannot be opened refuses the recall and says so.
void TestMatrixBinding::localPortRecallSwitchesTheMatrix()
{
    QFETCH(bool, portOpens);
    QFETCH(bool, fromCycle);
    Appproject *w = driven->window.get();
    auto *page = w->findChild<MatrixModel *>();
    const int n = Globals::spliceNumber;
    setUpMatrix(pty->endA(), 0, true, 9);
    WallInfo m = Globals::getWallInfo(n);
    m.matrixCtrlInfo.customerMatrix = false;
    Globals::setWallInfo(m, n);
    page->setMatrixModelInit();
    page->saveMatrixMode(QStringLiteral("MxA"));
    const int number = page->getModeList(0).number;

    dropInput(tileOf(*page, 0), QStringLiteral("2_-1_"));
    QCOMPARE(PtyPair::read(*far, 14).toHex(), QByteArray("f00f030902800300000000000000"));
    QCOMPARE(tileOf(*page, 0)->inputName(), Globals::getMatrixInputInfo(2).name);
    if (!portOpens) {
        m.matrixCtrlInfo.COM = pty->endA() + QStringLiteral("-gone");
        Globals::setWallInfo(m, n);
    }

    BoxWatcher boxes(true);
    // The matrix page's own cycle, or the cycle of the splice wall the scenes are bound to.
    w->setCurWorkState(fromCycle ? n + 1 : 0, false);
    w->slotCirculatingMode(number);
    const int shown = portOpens ? 9 : 2;
    QCOMPARE(tileOf(*page, 0)->inputName(), Globals::getMatrixInputInfo(shown).name);
    QCOMPARE(Globals::getMatrixOutputInfo(0).inputs[0], shown);
    if (portOpens) {
        // Output 1 (channel 0) carries input 9, output 2 (channel 1) input 0, each plus 1.
        QCOMPARE(PtyPair::read(*far, 28).toHex(),
                 QByteArray("f00f030902800a00000000000000f00f030902800001000000000000"));
        QVERIFY(boxes.boxes.isEmpty());
    } else {
        QCOMPARE(PtyPair::read(*far, 1, 300), QByteArray());
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY2(boxes.boxes.first().contains(QStringLiteral("MxA")), qPrintable(boxes.boxes.first()));
    }
}

QTEST_MAIN(TestMatrixBinding)
#include "tst_matrixbinding.moc"
