// The main window's scene table: save, recall, rename and delete on a splice wall, the rights,
// the scene limit and the row layout.
#include "tests/app/heldoutgoing.h"
#include "tests/app/msgboxanswer.h"
#include "tests/app/windowfixture.h"
#include "tests/support/linkcase.h"
#include "tests/support/tempprogramroot.h"
#include "matrix/monitormodel.h"
#include "wall/cfgpreviewmodel.h"
#include "wall/savemodedialog.h"
#include "wall/workarea.h"

#include "ui_appproject.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>

namespace {

// Confirms every save-scene dialog that opens while it lives.
struct DialogConfirmer : QObject
{
    // Polls because the click that opens the dialog does not return until it closes; the timer
    // keeps firing in the dialog's own event loop. The object therefore has to exist before that
    // click.
    DialogConfirmer()
    {
        connect(&poll, &QTimer::timeout, this, [] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *d = qobject_cast<SaveModeDialog *>(w);
                // A closed dialog can still be among the top-level widgets; the visibility test
                // keeps it from being clicked again.
                if (d && d->isVisible())
                    d->findChild<QPushButton *>("btnConfrim")->click();
            }
        });
        poll.start(5);
    }
    // Dies with the object, so confirming ends with the scope that holds it.
    QTimer poll;
};

// Taking also empties the queue, so two checks in one test see separate stretches of commands.
QStringList takeSent()
{
    return takeSentCommands();
}

// Number and name alone are set. The picture path stays empty, which recallLocksTableAndNeedsRight
// depends on.
ModeInfo scene(int number, const QString &name)
{
    ModeInfo m;
    m.number = number;
    m.name = name;
    return m;
}

} // namespace

// Unlike a shared fixture, init gives each test a program root and a window of its own. State in
// Globals is not rebuilt with them, so tests set the parts they depend on, such as the monitor
// list.
class tst_SceneTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        // The root comes first, because the window is built on top of its files.
        root.reset(new TempProgramRoot);
        driven.reset(new DrivenWindow(QStringLiteral("login=super:Kelpa472")));
        // The drive is let go at once: the tests here answer dialogs with their own timers and
        // answerers, and read the boxes' titles and texts from them.
        driven->drive.reset();
        driven->window->show();
        // Commands queue as on a live link.
        Globals::appCtrlType = true;
        sendEnabled = true;
        // A send lock left by an earlier test would otherwise keep this one's commands from being
        // queued.
        Commandlayer::unlockSendCommand();
        holdOutgoing(driven->window->linkLoop);
    }
    void cleanup()
    {
        // The window is closed and destroyed while the program root still exists.
        driven->window->close();
        driven.reset();
        root.reset();
    }

    void saveButtonSavesSceneOnSpliceWall()
    {
        Appproject &w = *driven->window;
        // Lives to the end of the test, so the dialog opened by the next click is confirmed at
        // once with the name it proposes.
        DialogConfirmer confirm;
        w.findChild<QToolButton *>("btnSaveMode")->click();
        const QStringList sent = takeSent();
        // The order matters: the scene's place is cleared by the two delete commands before the
        // scene and its name are saved there. On an empty list the new scene gets number 1, which
        // goes out as index 0.
        QCOMPARE(sent, QStringList({"<webdel, webmode,1,0,0>", "<delete,mode,0,0,0020>",
                                    "<save,mode,0,0,005300630065006e0065005f0031>",
                                    "<websave,webmodename,1,0,0,005300630065006e0065005f0031>"}));
        // Cell widgets are named number_row, so scene 1 in row 0 is 1_0.
        QCOMPARE(w.ui->SpliceMode->cellWidget(0, 1)->objectName(), QStringLiteral("1_0"));
    }

    void limitOfScenes()
    {
        Appproject &w = *driven->window;
        QList<ModeInfo> full;
        for (int n = 1; n <= 32; ++n)
            full << scene(n, QStringLiteral("s%1").arg(n));
        // The outer list has one entry per wall, so this fills wall 0 to the limit of 32.
        w.workArea->setImportWallModeList({full});
        MsgBoxAnswerer boxes(true);
        w.findChild<QToolButton *>("btnSaveMode")->click();
        QCOMPARE(boxes.titles, QStringList("Tips"));
        QCOMPARE(boxes.texts, QStringList("Sorry, the software can save 32 scenes!"));
        // The refusal comes before any command, so no scene on the processor is cleared for a save
        // that does not happen.
        QVERIFY(takeSent().isEmpty());
    }

    void rowsSkipNumberZero()
    {
        Appproject &w = *driven->window;
        // Numbers and rows differ on purpose: scene 3 stands in row 1, so its buttons are called
        // 3_1.
        w.workArea->setImportWallModeList({{scene(1, "a"), scene(3, "b"), scene(0, "c")}});
        // The import changes the list; this call brings the table in line with it.
        w.setSpliceModeInit();
        QTableWidget *t = w.ui->SpliceMode;
        // The scene with number 0 still takes up a row, which stays without widgets. Rows
        // therefore match list positions, and code that reads a cell has to allow for a null
        // widget.
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(qobject_cast<QLabel *>(t->cellWidget(0, 0))->text(), QStringLiteral("1"));
        QCOMPARE(t->cellWidget(1, 2)->objectName(), QStringLiteral("3_1"));
        QVERIFY(!t->cellWidget(2, 0));
    }

    // A refill with the same scenes in the same places renames the buttons it has; another set
    // of scenes gets rows of its own, in every case as a fresh table shows them.
    void refillKeepsRowsOnlyForTheSameScenes_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same scenes, new names") << QList<int>{1, 3, 0} << true;
        // Row 2 held number 0 and so had no widgets; with number 4 it needs them, and the rows are
        // built again.
        QTest::newRow("a scene more") << QList<int>{1, 3, 4} << false;
        // The row count is the same here, so a comparison of counts alone would wrongly keep the
        // rows.
        QTest::newRow("another number") << QList<int>{1, 2, 0} << false;
    }
    void refillKeepsRowsOnlyForTheSameScenes()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(bool, kept);
        Appproject &w = *driven->window;
        w.workArea->setImportWallModeList({{scene(1, "a"), scene(3, "b"), scene(0, "c")}});
        w.setSpliceModeInit();
        QTableWidget *t = w.ui->SpliceMode;
        // A QPointer turns null when its widget is deleted. With a plain pointer, a new button
        // placed at the old address would pass for the kept one.
        const QPointer<QWidget> before = t->cellWidget(1, 1);
        QList<ModeInfo> modes;
        for (int n : numbers)
            modes << scene(n, "new " + QString::number(n));
        w.workArea->setImportWallModeList({modes});
        w.setSpliceModeInit();
        // For a rebuilt table the cell holds a new button while `before` is null or another
        // widget, so the comparison gives false.
        QCOMPARE(t->cellWidget(1, 1) == before.data(), kept);
        for (int row = 0; row < numbers.size(); ++row) {
            // An empty row has to stay empty after a refill too.
            if (numbers.at(row) == 0) {
                QVERIFY(!t->cellWidget(row, 1));
                continue;
            }
            const QString id = QStringLiteral("%1_%2").arg(numbers.at(row)).arg(row);
            QCOMPARE(qobject_cast<QPushButton *>(t->cellWidget(row, 1))->text(), "new " + QString::number(numbers.at(row)));
            QCOMPARE(qobject_cast<QLabel *>(t->cellWidget(row, 0))->text(), QString::number(numbers.at(row)));
            // All four cells of a row carry the same name, and the row in it has to be right after
            // either kind of refill.
            for (int column = 0; column < 4; ++column)
                QCOMPARE(t->cellWidget(row, column)->objectName(), id);
        }
    }

    void renameAndDeleteSendTheirTexts()
    {
        Appproject &w = *driven->window;
        // Scene 7 stands in row 2, so the index sent for it tells number and row apart.
        w.workArea->setImportWallModeList({{scene(1, "a"), scene(2, "b"), scene(7, "c")}});
        w.setSpliceModeInit();
        QTableWidget *t = w.ui->SpliceMode;
        {
            // The block ends the poll before the delete step, so nothing is left to confirm a
            // dialog there.
            QTimer poll;
            connect(&poll, &QTimer::timeout, [] {
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (auto *d = qobject_cast<SaveModeDialog *>(top); d && d->isVisible()) {
                        // The name has to be in the field before the confirming click, which reads
                        // it and closes the dialog.
                        d->findChild<QLineEdit *>("editModeName")->setText("abc");
                        d->findChild<QPushButton *>("btnConfrim")->click();
                    }
            });
            poll.start(5);
            qobject_cast<QPushButton *>(t->cellWidget(2, 1))->click();
        }
        // Scene 7 goes out as index 6, not as row 2. The name is sent as four hex digits per
        // character, so "abc" becomes 0061, 0062 and 0063.
        QCOMPARE(takeSent(), QStringList("<websave,webmodename,0,0,6,006100620063>"));
        // getModeName takes the list position, not the scene number; its neighbour in row 1 keeps
        // its name.
        QCOMPARE(w.workArea->getModeName(2), QStringLiteral("abc"));
        QCOMPARE(w.workArea->getModeName(1), QStringLiteral("b"));

        MsgBoxAnswerer boxes(true);
        qobject_cast<QPushButton *>(t->cellWidget(1, 3))->click();
        QCOMPARE(boxes.titles, QStringList("Title"));
        // Row 1 holds scene 2, so both commands carry index 1.
        QCOMPARE(takeSent(), QStringList({"<webdel, webmode,0,0,1>", "<delete,mode,0,1,0020>"}));
        QCOMPARE(w.workArea->getModeListCount(), 2);
    }

    void buttonsSitInTheirColumns_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QString>("catalogue");
        // Width 0 stands for the window's minimum width, by way of the qMax in the test.
        QTest::newRow("narrow, English") << 0 << "English.qm";
        QTest::newRow("wide, English") << 1800 << "English.qm";
        QTest::newRow("narrow, Chinese") << 0 << "Simplified.qm";
    }

    void buttonsSitInTheirColumns()
    {
        QFETCH(int, windowWidth);
        QFETCH(QString, catalogue);
        Appproject &w = *driven->window;
        // The style sheet affects the sizes measured below, so it is set before the window is
        // resized and filled.
        w.setStyleSheet(Globals::getStyleSheet());
        w.resize(qMax(windowWidth, w.minimumWidth()), w.height());
        QVERIFY(showScenes(catalogue, {scene(1, "a"), scene(2, "a long scene name")}));
        QTableWidget *t = w.ui->SpliceMode;
        QTRY_VERIFY(t->isVisible());
        // Lets pending layout and resize events run, so the positions read below are the final
        // ones.
        QCoreApplication::processEvents();

        const QString shots = QString::fromLocal8Bit(qgetenv("WALL_TEST_SHOTS"));
        // Pictures are written only when the environment variable names a directory; without it
        // the test just measures.
        if (!shots.isEmpty())
            w.ui->LeftTreeMenu->grab().save(shots + QStringLiteral("/scenetable-%1-%2.png")
                                                        .arg(catalogue.section('.', 0, 0)).arg(windowWidth));
        QHeaderView *header = t->horizontalHeader();
        // Each column's label names the buttons under it.
        for (int column : {2, 3})
            QCOMPARE(header->model()->headerData(column, Qt::Horizontal).toString(),
                     qobject_cast<QPushButton *>(t->cellWidget(0, column))->text());
        for (int row = 0; row < t->rowCount(); ++row) {
            for (int column = 1; column <= 3; ++column) {
                QWidget *cell = t->cellWidget(row, column);
                // Cell widgets are children of the viewport, so this position and cell->x() are in
                // the same coordinates. A column at 100 with width 60 accepts a button that lies
                // from 100 to 160.
                const int left = header->sectionViewportPosition(column);
                const int right = left + header->sectionSize(column);
                // The button lies within its own column, under that column's label.
                QVERIFY2(cell->x() >= left && cell->x() + cell->width() <= right,
                         qPrintable(QStringLiteral("row %1 column %2: %3..%4 in %5..%6")
                                        .arg(row).arg(column).arg(cell->x()).arg(cell->x() + cell->width())
                                        .arg(left).arg(right)));
            }
            // A click anywhere on "Load" reaches "Load".
            QWidget *load = t->cellWidget(row, 2);
            // Near the left edge, in the middle and near the right edge. A neighbour lying over
            // one end of the button would be returned by childAt instead.
            for (int x : {1, load->width() / 2, load->width() - 2}) {
                const QPoint at = load->mapTo(t->viewport(), QPoint(x, load->height() / 2));
                QCOMPARE(t->viewport()->childAt(at), load);
            }
        }
    }

    void longNamesReadInFull_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("name");
        QString chinese;
        // Twelve neighbouring characters make a wide name without spaces, so there is no word gap
        // to break it at.
        for (int i = 0; i < 12; ++i)
            chinese += QChar(0x5927 + i);
        QTest::newRow("English") << "English.qm" << QStringLiteral("North entrance camera, second floor, east");
        QTest::newRow("Simplified Chinese") << "Simplified.qm" << chinese;
        QTest::newRow("Traditional Chinese") << "Traditional.qm" << chinese;
    }

    void longNamesReadInFull()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, name);
        // The long name goes to row 1, below a short one.
        QVERIFY(showScenes(catalogue, {scene(1, "a"), scene(2, name)}));
        QTableWidget *t = driven->window->ui->SpliceMode;
        QTRY_VERIFY(t->isVisible());
        auto *button = qobject_cast<QPushButton *>(t->cellWidget(1, 1));
        QVERIFY(button);
        // Resting the mouse on it shows the whole name.
        const QPoint at(button->width() / 2, button->height() / 2);
        // Sent straight to the button, which spares the wait for the hover delay. The event
        // carries the same point in local and in screen coordinates.
        QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
        QCoreApplication::sendEvent(button, &help);
        QTRY_COMPARE(QToolTip::text(), name);
        // The tip is shared by the whole application. Left up, it could satisfy the next row,
        // which has the same name in the two Chinese cases.
        QToolTip::hideText();
    }

    void recallLocksTableAndNeedsRight()
    {
        Appproject &w = *driven->window;
        w.workArea->setImportWallModeList({{scene(3, "a")}});
        w.setSpliceModeInit();
        QTableWidget *t = w.ui->SpliceMode;
        qobject_cast<QPushButton *>(t->cellWidget(0, 2))->click();
        // Scene 3 goes out as index 2. The check is for the recall among the commands, since
        // others may be sent with it.
        QVERIFY(takeSent().contains("<load,mode,0,2>"));
        // The table stays locked after a recall until slogSetCanLMode runs, which keeps a second
        // recall from following at once.
        QVERIFY(!t->isEnabled());
        QVERIFY(w.canLModeTimer->isActive());
        QVERIFY(w.modePreviewTimer->isActive());
        // The recalled scene had no picture: it gets one of the canvas.
        w.slogSetModePreview();
        QVERIFY(!w.modePreviewTimer->isActive());
        // The picture is named after the wall and the scene number, 0_3, and not after the index 2
        // used in the command. The stored path is relative to the program root.
        QCOMPARE(w.workArea->getModeList(0).picPath, QStringLiteral("/AppInfo/Snapshoot/0_3.png"));
        QVERIFY(QFile::exists(root->filePath("AppInfo/Snapshoot/0_3.png")));
        // Also called by hand, so the test does not wait for canLModeTimer.
        w.slogSetCanLMode();
        QVERIFY(t->isEnabled());

        // The right is taken away on a copy, for all walls, and holds once the copy is set as the
        // current user. The table must be unlocked by then, or the click would not reach the
        // button.
        Permission user = Globals::getCurrentUser();
        for (WallPermission &r : user.wallRights)
            r.LoadMode = false;
        Globals::setCurrentUser(user);
        MsgBoxAnswerer boxes(true);
        qobject_cast<QPushButton *>(t->cellWidget(0, 2))->click();
        QCOMPARE(boxes.titles, QStringList("Primit"));
        QVERIFY(takeSent().isEmpty());
    }

    void monitorScenesAskBeforeRecallAndDeleteSilently()
    {
        Appproject &w = *driven->window;
        const int n = Globals::spliceNumber;
        Globals::monitorList = {ExternInfo()};
        // Set directly, without a page change. setCurWorkState would queue a <load,current,...>
        // command, as monitorSceneSavedAfterASyncIsRecalled shows.
        w.workState = n;
        w.monitorModel->saveMonitorMode(2, QStringLiteral("m"));
        QCOMPARE(takeSent(), QStringList(QStringLiteral("<save,mode,%1,1,006d>").arg(n + 1)));
        // A number in use is neither stored again nor sent.
        w.monitorModel->saveMonitorMode(2, QStringLiteral("again"));
        QVERIFY(takeSent().isEmpty());
        // Monitor scenes are shown in the same table widget as the splice wall's, so the fill
        // decides whose scenes it holds.
        w.setMonitorModeInit();
        QTableWidget *t = w.ui->SpliceMode;
        QCOMPARE(t->cellWidget(0, 2)->objectName(), QStringLiteral("2_0"));

        // The dialog is cancelled in the first round and confirmed in the second. The commands are
        // taken once after both, so exactly one recall means that cancelling sent nothing.
        for (const char *answer : {"btnCancel", "btnConfrim"}) {
            QTimer poll;
            connect(&poll, &QTimer::timeout, [answer] {
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (auto *d = qobject_cast<CFGPreviewModel *>(top); d && d->isVisible())
                        d->findChild<QPushButton *>(answer)->click();
            });
            poll.start(5);
            qobject_cast<QPushButton *>(t->cellWidget(0, 2))->click();
        }
        QCOMPARE(takeSent(), QStringList(QStringLiteral("<load,mode,%1,1>").arg(n + 1)));
        // Unlike a splice wall's recall, a monitor recall does not lock the table.
        QVERIFY(t->isEnabled());

        MsgBoxAnswerer boxes(true);
        qobject_cast<QPushButton *>(t->cellWidget(0, 3))->click();
        // Deleting a monitor scene sends no command; it leaves the list and the file is written.
        QVERIFY(takeSent().isEmpty());
        QCOMPARE(w.monitorModel->getModeListCount(), 0);
        QVERIFY(QFile::exists(root->filePath("AppInfo/AppMonitorMode.mode")));
    }

    // While the link is down a click on a scene's name (which opens the rename) is refused with
    // one box; a double click is one action as well.
    void nameClickIsOneAction_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("click") << false;
        QTest::newRow("double click") << true;
    }
    void nameClickIsOneAction()
    {
        QFETCH(bool, doubleClick);
        Appproject &w = *driven->window;
        w.workArea->setImportWallModeList({{scene(1, "a")}});
        w.setSpliceModeInit();
        // Set after the table is filled, so the link state meets nothing but the click.
        setLinkCase(LinkCase::Down, false);
        MsgBoxAnswerer boxes(true);
        QWidget *name = w.ui->SpliceMode->cellWidget(0, 1);
        // As the platform gives a double click: a click, then a press that is a double click.
        QTest::mouseClick(name, Qt::LeftButton);
        if (doubleClick) {
            const QPoint at = name->rect().center();
            QMouseEvent second(QEvent::MouseButtonDblClick, at, name->mapToGlobal(at), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
            // The release follows, as it does after a real second press, so the button gets the
            // whole sequence.
            QApplication::sendEvent(name, &second);
            QTest::mouseRelease(name, Qt::LeftButton, Qt::NoModifier, at);
        }
        // Put back before the checks, because a failing one leaves the function at once and the
        // link state is shared by later tests.
        LinkReach::reset();
        QCOMPARE(boxes.texts, QStringList{"Communication disconnection"});
        QVERIFY(takeSent().isEmpty());
        // The refusal comes before the rename dialog, so the name is untouched.
        QCOMPARE(w.workArea->getModeName(0), QStringLiteral("a"));
    }

    // The scene answers of a sync are filed when their burst ends; the table is refilled with
    // them only while the splice page is shown. A monitor scene saved right after a sync stays in
    // the table and is recalled, wherever the flush falls; the splice wall's list has the answer.
    void monitorSceneSavedAfterASyncIsRecalled_data()
    {
        // Which of the three flushHere steps performs the flush; exactly one of them matches in
        // each row.
        QTest::addColumn<int>("flushAt");
        QTest::newRow("flushed before the page change") << 0;
        QTest::newRow("flushed after the page change") << 1;
        QTest::newRow("flushed after the save") << 2;
    }
    void monitorSceneSavedAfterASyncIsRecalled()
    {
        QFETCH(int, flushAt);
        Appproject &w = *driven->window;
        const int n = Globals::spliceNumber;
        WallInfo page = Globals::getWallInfo(n);
        // The page is marked active before setCurWorkState is asked to show it; getWorkState
        // confirms the change further down.
        page.active = true;
        Globals::setWallInfo(page, n);
        Globals::monitorList = {ExternInfo()};
        w.monitorModel->saveMonitorMode(1, QStringLiteral("m1"));
        w.workArea->setImportWallModeList({{scene(1, "a")}});
        w.setCurWorkState(0, false);
        // Drops the commands of the monitor save and the page change above.
        takeSent();

        // The sync's answer; its flush runs only where the test says.
        w.slotsCcsmRecvStrMsg(QStringLiteral("<webmode,1,0,2,1,0042>"));
        w.finishReplySlice();
        // Without the stop the timer could flush at any moment events are handled, and the rows
        // would no longer differ.
        w.sceneReplyTimer->stop();
        const auto flushHere = [&](int step) {
            if (step == flushAt)
                w.flushSceneReplies();
        };
        flushHere(0);
        w.setCurWorkState(n, false);
        QCOMPARE(w.getWorkState(), n);
        // A flush at step 0 refilled the table for the splice wall; the page change has to replace
        // that with the monitor's scenes.
        QCOMPARE(tableNames(w), QStringList{"m1"});
        QCOMPARE(takeSent(), QStringList(QStringLiteral("<load,current,%1>").arg(n)));
        flushHere(1);
        // A flush at step 1 falls on the monitor page and may update the splice wall's list, but
        // not the table shown.
        QCOMPARE(tableNames(w), QStringList{"m1"});
        {
            DialogConfirmer confirm;
            w.findChild<QToolButton *>("btnSaveMode")->click();
        }
        // Number 1 is in use by "m1", so the new scene gets 2 and goes out as index 1, on wall n +
        // 1.
        QCOMPARE(takeSent(), QStringList(QStringLiteral("<save,mode,%1,1,005300630065006e0065005f0032>").arg(n + 1)));
        flushHere(2);
        QCOMPARE(tableNames(w), QStringList({"m1", "Scene_2"}));

        QTableWidget *t = w.ui->SpliceMode;
        // The recall button of the new scene has to stand for number 2 in row 1 even after a late
        // flush, or the click below would recall another scene.
        QCOMPARE(t->cellWidget(1, 2)->objectName(), QStringLiteral("2_1"));
        {
            QTimer poll;
            connect(&poll, &QTimer::timeout, [] {
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (auto *d = qobject_cast<CFGPreviewModel *>(top); d && d->isVisible())
                        d->findChild<QPushButton *>("btnConfrim")->click();
            });
            // Started before the click, since the preview dialog holds the click until it is
            // confirmed.
            poll.start(5);
            qobject_cast<QPushButton *>(t->cellWidget(1, 2))->click();
        }
        QCOMPARE(takeSent(), QStringList(QStringLiteral("<load,mode,%1,1>").arg(n + 1)));

        // The splice wall's list took the answer, and its page shows it.
        QCOMPARE(w.workArea->getWallModeList().value(0).size(), 2);
        w.setCurWorkState(0, false);
        QCOMPARE(tableNames(w), QStringList({"a", "B"}));
    }

private:
    // The names the scene table lists, row by row.
    static QStringList tableNames(Appproject &w)
    {
        QStringList names;
        QTableWidget *t = w.ui->SpliceMode;
        // Rows without a name button, as for number 0, are skipped, so the result can be shorter
        // than the table.
        for (int row = 0; row < t->rowCount(); ++row)
            if (auto *name = qobject_cast<QPushButton *>(t->cellWidget(row, 1)))
                names << name->text();
        return names;
    }

    // The scene page of the wall shown, styled, holding `scenes`, built under a catalogue.
    bool showScenes(const QString &catalogue, const QList<ModeInfo> &scenes)
    {
        QTranslator translator;
        // A catalogue that fails to load gives false, and the caller's QVERIFY stops the test
        // before it measures texts in the wrong language.
        if (!translator.load(QStringLiteral(":/Translation/Translation/") + catalogue))
            return false;
        // Has to be in place before the table is filled, because the texts are looked up while its
        // rows are built.
        QCoreApplication::installTranslator(&translator);
        Appproject &w = *driven->window;
        w.setStyleSheet(Globals::getStyleSheet());
        w.workArea->setImportWallModeList({scenes});
        w.setSpliceModeInit();
        w.setLeftWidgetState(SystemMode, false);
        // The translator is a local object, so it is taken out again before it goes out of scope,
        // and the next test starts without it.
        QCoreApplication::removeTranslator(&translator);
        return true;
    }

    // Declared before `driven`, so it is destroyed after it even if cleanup did not run.
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<DrivenWindow> driven;
};

QTEST_MAIN(tst_SceneTable)
#include "tst_scenetable.moc"
