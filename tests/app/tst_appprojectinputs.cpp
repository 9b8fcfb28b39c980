#include <QTest>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>

#include "app/inputmenu.h"
#include "tests/app/dialogwatch.h"
#include "tests/app/windowfixture.h"
#include "tests/support/inputwalls.h"
#include "tests/support/tempprogramroot.h"
#include "ui_appproject.h"
#include "video/cfgonvifconfig.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

using namespace InputWalls;

// The input side of a running main window: its trees, its context menu, renames, the
// per-input reply and the IP-camera dialog.
class tst_AppprojectInputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void treesFollowTheStore();
    void menuLeavesTheWorkStateAlone();
    void renameInTheTree();
    void webinputmainReply();
    void webinputmainOutsideTheListIgnored();
    void ipCameraDialog();
    void ipCameraButtonWithoutIPStreamInputs();
    void ipCameraDialogSavesHoweverClosed_data();
    void ipCameraDialogSavesHoweverClosed();
    void wallCountReplyReshowsTheLeftPage();
    void cameraTreeBorderDrags();
    void canvasRequestShowsTheCurrentTreeInput();

private:
    QTreeWidgetItem *inputItem(int channel) const;
    QStringList groups() const;

    TempProgramRoot *root = nullptr;
    DrivenWindow *driven = nullptr;
    Appproject *w = nullptr;
};

namespace {

// Drags a splitter's handle by dy pixels with the left button, as the operator does.
void dragHandle(QSplitterHandle *handle, int dy)
{
    const QPoint from = handle->rect().center();
    const QPoint to = from + QPoint(0, dy);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

QTreeWidgetItem *tst_AppprojectInputs::inputItem(int channel) const
{
    QTreeWidget *tree = w->ui->SpliceInput;
    for (int g = 0; g < tree->topLevelItemCount(); ++g)
        for (int c = 0; c < tree->topLevelItem(g)->childCount(); ++c)
            if (tree->topLevelItem(g)->child(c)->text(1).toInt() == channel)
                return tree->topLevelItem(g)->child(c);
    return nullptr;
}

QStringList tst_AppprojectInputs::groups() const
{
    QStringList out;
    for (int g = 0; g < w->ui->SpliceInput->topLevelItemCount(); ++g)
        out << w->ui->SpliceInput->topLevelItem(g)->text(0);
    return out;
}

void tst_AppprojectInputs::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    root = new TempProgramRoot;
    driven = new DrivenWindow(QStringLiteral("login=user:"));
    w = driven->window.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

void tst_AppprojectInputs::cleanupTestCase()
{
    w->close();
    delete driven;
    delete root;
}

void tst_AppprojectInputs::init()
{
    w->setCurWorkState(0, false);
    // Wall 0 (the one splice wall of the default settings): VGA, HDMI (disabled), IP stream
    // (H26x board), DVI.
    InputInfo ip = input(IPStream, 2, true, InputMenu::kH26xBoard);
    ip.ipsSplitModel = 1;
    QList<InputInfo> wall0{input(VGA, 0, true, InputMenu::kMinBoard), input(HDMI, 1, false), ip, input(DVI, 3)};
    QCOMPARE(Globals::spliceNumber, 1);
    Globals::wallInputList[0].inputs = wall0;
    Globals::isCBDShareInCh = false;
    Globals::mulitMachineSplice = false;
    setDecoders({0, 1, 2, 3});
    w->savedInputList.clear();
    w->setSpliceInputInit();
}

void tst_AppprojectInputs::treesFollowTheStore()
{
    QCOMPARE(groups(), (QStringList{"VGA", "DVI", "IP Streaming"}));
    QVERIFY(!inputItem(1));

    InputInfo hdmi = Globals::getInputInfo(0, 1);
    hdmi.state = true;
    Globals::setInputInfoItem(0, 1, hdmi);
    w->setSpliceInputInit();
    QCOMPARE(groups(), (QStringList{"VGA", "DVI", "HDMI", "IP Streaming"}));

    w->setMatrixInputInit();
    QCOMPARE(w->ui->MatrixInput->topLevelItem(0)->text(0), QStringLiteral("Machine 1"));
}

void tst_AppprojectInputs::menuLeavesTheWorkStateAlone()
{
    // The monitor page lists wall 0; a split change from its menu keeps the page.
    const int monitorPage = Globals::spliceNumber;
    w->setCurWorkState(monitorPage, false);
    w->setSpliceInputInit();
    QCOMPARE(w->workState, monitorPage);

    QTreeWidget *tree = w->ui->SpliceInput;
    QTreeWidgetItem *ip = inputItem(2);
    QVERIFY(ip);
    tree->scrollToItem(ip);
    QStringList shown;
    w->inputMenu->setMenuRunner([&](QMenu *menu) {
        for (QAction *a : menu->actions())
            shown << a->text();
        QMenu *split = menu->actions().first()->menu();
        QVERIFY(split->actions().at(1)->isChecked()); // the stored 1x2
        split->actions().at(5)->trigger();             // "Show 4x4"
    });
    w->on_SpliceInput_customContextMenuRequested(tree->visualItemRect(ip).center());

    QCOMPARE(shown, (QStringList{"Split Mode", "Network"}));
    QCOMPARE(w->workState, monitorPage);
    QCOMPARE(Globals::getInputInfo(0, 2).ipsSplitModel, 5);
    QCOMPARE(Globals::getStreamDecInfo(2).splitMode, 5);
    QVERIFY(!w->inputMenu->menuAllowed());
    QCOMPARE(w->inputMenu->lockTimer()->interval(), 1800);

    // Within the lock-out no menu shows; the timer's slot on the window opens it again.
    int runs = 0;
    w->inputMenu->setMenuRunner([&](QMenu *) { ++runs; });
    w->on_SpliceInput_customContextMenuRequested(tree->visualItemRect(ip).center());
    QCOMPARE(runs, 0);
    w->slotRightMenuDelayShow();
    w->on_SpliceInput_customContextMenuRequested(tree->visualItemRect(ip).center());
    QCOMPARE(runs, 1);
    QCOMPARE(w->workState, monitorPage);
}

void tst_AppprojectInputs::renameInTheTree()
{
    QTreeWidgetItem *dvi = inputItem(3);
    QVERIFY(dvi);
    dvi->setText(0, QStringLiteral("Podium"));
    QCOMPARE(Globals::getInputInfo(0, 3).name, QStringLiteral("Podium"));

    // A group item and a tree being filled are not renames.
    w->ui->SpliceInput->topLevelItem(0)->setText(0, QStringLiteral("x"));
    w->spliceInputFilling = true;
    inputItem(0)->setText(0, QStringLiteral("not stored"));
    w->spliceInputFilling = false;
    QCOMPARE(Globals::getInputInfo(0, 0).name, QStringLiteral("in 0"));
}

void tst_AppprojectInputs::webinputmainReply()
{
    // Channel 1 comes back enabled as an HDMI input named "Cam"; a source outside 1..12 reads
    // as DVI. The last channel rebuilds the tree.
    w->slotsCcsmRecvStrMsg(QStringLiteral("<webinputmain,1,0,1,0,0,00430061006d,1,1,5>"));
    InputInfo r = Globals::getInputInfo(0, 1);
    QCOMPARE(r.name, QStringLiteral("Cam"));
    QVERIFY(r.state);
    QCOMPARE(r.type, 1);
    QCOMPARE(r.source, 5);
    QVERIFY(!groups().contains(QStringLiteral("HDMI")));

    w->slotsCcsmRecvStrMsg(QStringLiteral("<webinputmain,1,0,3,0,0,0044,1,0,13>"));
    w->finishReplySlice();
    QCOMPARE(Globals::getInputInfo(0, 3).source, 4);
    QCOMPARE(groups(), (QStringList{"VGA", "DVI", "HDMI", "IP Streaming"}));
    QCOMPARE(w->reader.course.state(), ReadSync::State::Asking);
}

void tst_AppprojectInputs::webinputmainOutsideTheListIgnored()
{
    const QList<WallInputInfo> before = Globals::wallInputList;
    w->slotsCcsmRecvStrMsg(QStringLiteral("<webinputmain,1,0,4,0,0,0044,1,0,5>"));
    w->slotsCcsmRecvStrMsg(QStringLiteral("<webinputmain,1,0,-1,0,0,0044,1,0,5>"));
    QCOMPARE(Globals::wallInputList, before);
}

void tst_AppprojectInputs::ipCameraDialog()
{
    QList<InputInfo> given;
    int runs = 0;
    w->inputMenu->setDialogRunner([&](QDialog *dialog) {
        ++runs;
        auto *onvif = qobject_cast<CFGOnvifConfig *>(dialog);
        given = onvif->ipStreamInputChs();
        InputInfo changed = given.first();
        changed.name = QStringLiteral("Lobby");
        changed.state = false;
        emit onvif->sgn_IPStreamInputchs({changed});
        return 1;
    });
    w->on_btnOnvif_clicked();

    QCOMPARE(runs, 1);
    QCOMPARE(given.size(), 1);
    QCOMPARE(given.first().index, 2);
    QCOMPARE(Globals::getInputInfo(0, 2).name, QStringLiteral("Lobby"));
    // The trees were rebuilt after the dialog: the disabled input left its group.
    QVERIFY(!groups().contains(QStringLiteral("IP Streaming")));
    QVERIFY(w->ui->SpliceIPCamera->isHidden());
}

void tst_AppprojectInputs::ipCameraButtonWithoutIPStreamInputs()
{
    InputInfo ip = Globals::getInputInfo(0, 2);
    ip.state = false;
    Globals::setInputInfoItem(0, 2, ip);
    int runs = 0;
    w->inputMenu->setDialogRunner([&](QDialog *) {
        ++runs;
        return 0;
    });
    DialogWatch watch;
    w->on_btnOnvif_clicked();
    QCOMPARE(runs, 0);
    // The operator is told why no dialog opened.
    QTRY_COMPARE(watch.count(QStringLiteral("This video wall has no open IP streaming input.")), 1);
}

void tst_AppprojectInputs::ipCameraDialogSavesHoweverClosed_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("exit button") << "exit";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window close") << "close";
}

// Cameras added in the dialog reach the list file and the main window's camera tree whichever
// way the operator leaves the dialog.
void tst_AppprojectInputs::ipCameraDialogSavesHoweverClosed()
{
    QFETCH(QString, how);
    QFile::remove(root->filePath("Document/exitedIPC.txt"));
    w->setSpliceIPCameraInit();
    w->inputMenu->setDialogRunner([&](QDialog *dialog) {
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            return -1;
        dialog->findChild<QLineEdit *>("editStartIP")->setText("10.0.0.1");
        dialog->findChild<QLineEdit *>("editStopIP")->setText("10.0.0.2");
        dialog->findChild<QPushButton *>("pbtnBulkAddIPC")->click();
        if (how == "exit") {
            // The dialog's own close button (its wait box has one of the same name).
            QPushButton *exit = nullptr;
            for (QPushButton *b : dialog->findChildren<QPushButton *>("btnExit"))
                if (b->window() == dialog)
                    exit = b;
            if (!exit || !exit->isVisible())
                return -1;
            QTest::mouseClick(exit, Qt::LeftButton);
        }
        else if (how == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        return dialog->isVisible() ? -1 : dialog->result();
    });
    w->on_btnOnvif_clicked();

    QFile list(root->filePath("Document/exitedIPC.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray bytes = list.readAll();
    QCOMPARE(bytes.count('\n'), 2);
    QVERIFY(bytes.contains("url=rtsp://10.0.0.2\t\t"));
    QTreeWidget *tree = w->ui->SpliceIPCamera;
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 1);   // the group
    QCOMPARE(tree->topLevelItem(0)->child(0)->childCount(), 2);
    QVERIFY(!tree->isHidden());
}

// "websplitnum" rebuilds the store; the left dock shows the operator's page again afterwards.
void tst_AppprojectInputs::wallCountReplyReshowsTheLeftPage()
{
    w->on_btnSpliceMode_clicked();
    // Another page came into view meanwhile.
    w->ui->SpliceMode->hide();
    w->ui->SpliceInput->show();
    w->ui->btnSpliceMode->setChecked(false);
    w->slotsCcsmRecvStrMsg(QStringLiteral("<websplitnum,1,1,0>"));
    QVERIFY(w->ui->SpliceMode->isVisible());
    QVERIFY(!w->ui->SpliceInput->isVisible());
    QVERIFY(w->ui->btnSpliceMode->isChecked());
    w->on_btnSpliceInput_clicked();
    QVERIFY(w->ui->SpliceInput->isVisible());
}

// The border between the input tree and the camera tree is a splitter the operator drags. The
// open camera tree starts at its usual height; a collapse, another page and a new camera list
// keep the height it was dragged to.
void tst_AppprojectInputs::cameraTreeBorderDrags()
{
    QFile list(root->filePath("Document/exitedIPC.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const char *name : {"Lobby", "Gate", "Yard"})
        list.write(QByteArray("describe=") + name + "\t\turl=rtsp://127.0.0.1/" + name
                   + "\t\tuser=admin\t\tkey=\t\trtspurl=rtsp://127.0.0.1/" + name
                   + "\t\tmainStream=\t\tsubStream=\t\tgroupName=Hall\t\t\n");
    list.close();
    QVERIFY(list.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    w->on_btnSpliceInput_clicked();
    w->setSpliceIPCameraInit();

    QSplitter *splitter = w->ui->splitterSource;
    QTreeWidget *inputs = w->ui->SpliceInput;
    QTreeWidget *cameras = w->ui->SpliceIPCamera;
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->indexOf(inputs), 0);
    QCOMPARE(splitter->indexOf(cameras), 1);
    QTRY_VERIFY(cameras->isVisible() && splitter->handle(1)->isVisible());
    QCOMPARE(cameras->topLevelItem(0)->child(0)->childCount(), 3);
    QTRY_COMPARE(cameras->height(), 300);
    const int total = inputs->height() + cameras->height();
    QVERIFY2(inputs->height() > 100, qPrintable(QString::number(inputs->height())));

    QSplitterHandle *border = splitter->handle(1);
    dragHandle(border, 120);
    QTRY_COMPARE(cameras->height(), 180);
    QTRY_COMPARE(inputs->height(), total - 180);
    dragHandle(border, -60);
    QTRY_COMPARE(cameras->height(), 240);
    QTRY_COMPARE(inputs->height(), total - 240);
    // Not beyond the open tree's maximum.
    dragHandle(border, -200);
    QTRY_COMPARE(cameras->height(), 300);
    QTRY_COMPARE(inputs->height(), total - 300);
    dragHandle(border, 100);
    QTRY_COMPARE(cameras->height(), 200);

    // Collapsed it shrinks to its top row and the input tree takes the room; opened again it
    // has its dragged height back.
    QTreeWidgetItem *top = cameras->topLevelItem(0);
    cameras->setCurrentItem(top);
    cameras->collapseItem(top);
    QTRY_COMPARE(cameras->height(), 40);
    QTRY_COMPARE(inputs->height(), total - 40);
    cameras->expandItem(top);
    QTRY_COMPARE(cameras->height(), 200);
    QTRY_COMPARE(inputs->height(), total - 200);

    w->on_btnSpliceMode_clicked();
    QTRY_VERIFY(w->ui->SpliceMode->isVisible());
    QVERIFY(!splitter->isVisible());
    w->on_btnSpliceInput_clicked();
    w->setSpliceIPCameraInit();
    QTRY_VERIFY(splitter->isVisible() && cameras->isVisible());
    QTRY_COMPARE(cameras->height(), 200);
    QTRY_COMPARE(inputs->height(), total - 200);
}

void tst_AppprojectInputs::canvasRequestShowsTheCurrentTreeInput()
{
    WorkArea *area = w->workArea;
    area->setCleanAllWin(false);
    const QRect screen = area->getScreenRects().at(0).adjusted(5, 5, -5, -5);

    // No current item: the first marked input (VGA, index 0).
    w->ui->SpliceInput->setCurrentItem(nullptr);
    area->setMy_WinPar(screen, true);
    // The DVI input (index 3) current in the tree.
    w->ui->SpliceInput->setCurrentItem(inputItem(3));
    area->setMy_WinPar(screen, true);

    QList<int> inputs;
    for (WorkWinFrame *win : area->windowList(true))
        inputs << win->getWindowInfo().winId * 10 + win->getWindowInfo().inputINdex;
    std::sort(inputs.begin(), inputs.end());
    QCOMPARE(inputs, (QList<int>{10, 23})); // window 1 shows input 0, window 2 input 3
    area->setCleanAllWin(false);
}

QTEST_MAIN(tst_AppprojectInputs)
#include "tst_appprojectinputs.moc"
