// The scene management dialog: its own scene store, rename, delete and clear.
#include "model/globals.h"
#include "model/streamutil.h"
#include "tests/support/tempprogramroot.h"
#include "tests/wall/walltestkit.h"
#include "wall/cfgmodifymode.h"

#include <QComboBox>
#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

ModeInfo scene(const QString &name, int number, const QString &pic = QString())
{
    ModeInfo m;
    m.name = name;
    m.number = number;
    m.picPath = pic;
    return m;
}

QByteArray storeBytes(const QList<QList<ModeInfo>> &walls)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream is prepared before the first write because its settings govern the encoding, and
    // the dialog must be able to read these bytes back.
    StreamUtil::prepare(out);
    SceneLists::writeAllWalls(out, walls);
    return bytes;
}

// Answers the next message box of the program with OK (true) or Cancel; gives up after a
// while so a box that never comes cannot reach into a later test.
void answerNextBox(bool ok, int tries = 200)
{
    // Call this before the click that opens the box: the click does not return until the box is
    // closed, and the timer fires inside the box's own event loop. With 200 tries it looks 201
    // times, 5 ms apart, so it gives up after about a second. After one answer it stops, so a
    // second box needs a second call.
    QTimer::singleShot(5, [ok, tries] {
        if (auto *box = qobject_cast<YZK_MsgBox *>(QApplication::activeModalWidget())) {
            box->findChild<QPushButton *>(ok ? "btnMsgComfirm" : "btnMsgCancel")->click();
            return;
        }
        if (tries > 0)
            answerNextBox(ok, tries - 1);
    });
}

} // namespace

// The tests write a scene store into a temporary program root, open the dialog on it and press its
// buttons. They then compare three things: the lists held in the dialog, the file on disk and the
// messages sent. These change at different moments: edits touch the lists at once, the exit button
// writes the file, and clearing sends messages.
class TestModifyMode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void noFileYet();
    void browseAndPreview();
    void deleteFirstRowWithoutClick();
    void deleteCancelledKeepsScene();
    void renameEmpty();
    void clearSendsDeletes();
    void clearNeedsRightOnChosenWall();
    void enabledWallsOnly();
    void wallWithoutList();
    void unreadableFileIsKept();

private:
    std::unique_ptr<TempProgramRoot> root;
};

void TestModifyMode::init()
{
    root.reset(); // the old one restores the environment when it goes
    // The two steps cannot be merged: reset with a new object builds that object before deleting
    // the old one, whose clean-up would then undo the environment just set.
    root.reset(new TempProgramRoot);
    QVERIFY(QDir(root->path()).mkpath("AppInfo")); // made at start-up by the program
    WallTestKit::setUpStore();
    Globals::spliceNumber = 3;
    Globals::setWallInfoInit();
    for (int i = 0; i < 3; ++i) {
        WallInfo w = Globals::getWallInfo(i);
        w.name = QStringLiteral("Wall %1").arg(i + 1);
        // Wall index 1 is switched off, so positions in the wall box and wall indices differ:
        // entry 1 stands for wall index 2.
        w.active = i != 1;
        Globals::setWallInfo(w, i);
    }
    WallTestKit::setOperatorWithAllRights();
    // Drops whatever the set-up sent, so a test sees only its own messages.
    WallTestKit::takeSent();
}

void TestModifyMode::noFileYet()
{
    {
        // The block ends the first dialog before the file is checked and a second dialog opens on
        // it.
        CFGModifyMode dialog;
        dialog.show();
        QCOMPARE(WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList")->rowCount(), 0);
        WallTestKit::namedChild<QPushButton>(&dialog, "btnExit")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(root->read("AppInfo/AppScreenWall.mode"), QByteArray::fromHex("00000000"));
    CFGModifyMode again;
    // A store saved as empty still opens with a list for each wall and two more, here 3 + 2 = 5.
    QCOMPARE(again.modeLists().size(), Globals::spliceNumber + 2);
}

void TestModifyMode::browseAndPreview()
{
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QDir(root->path()).mkpath("AppInfo/Snapshoot");
    QVERIFY(picture.save(root->filePath("AppInfo/Snapshoot/5.png")));
    QVERIFY(root->write("AppInfo/AppScreenWall.mode",
                        storeBytes({{scene("two", 2), scene("five", 5, "/AppInfo/Snapshoot/5.png")}})));

    CFGModifyMode dialog;
    dialog.show();
    auto *table = WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("5"));
    QCOMPARE(WallTestKit::namedChild<QLineEdit>(&dialog, "lineEditName")->text(), QStringLiteral("two"));

    dialog.on_ModeList_clicked(table->model()->index(1, 1));
    QCOMPARE(WallTestKit::namedChild<QLineEdit>(&dialog, "lineEditName")->text(), QStringLiteral("five"));
    auto *preview = WallTestKit::namedChild<QLabel>(&dialog, "labelPreview");
    QVERIFY(!preview->pixmap(Qt::ReturnByValue).isNull());

    // The answer is armed before the click, since the click blocks until the confirmation box is
    // closed. The scene deleted is number 5, chosen by the row click above.
    answerNextBox(true);
    WallTestKit::namedChild<QPushButton>(&dialog, "btnDelete")->click();
    QCOMPARE(table->rowCount(), 1);
    // This is the scene's number and not its row: the selection has moved to the scene that is
    // left.
    QCOMPARE(dialog.selectedScene(), 2);
    QVERIFY(WallTestKit::takeSent().isEmpty()); // nothing is sent for a single delete
}

void TestModifyMode::deleteFirstRowWithoutClick()
{
    QVERIFY(root->write("AppInfo/AppScreenWall.mode", storeBytes({{scene("two", 2), scene("five", 5)}})));
    const QByteArray before = root->read("AppInfo/AppScreenWall.mode");
    CFGModifyMode dialog;
    dialog.show();
    answerNextBox(true);
    // No row was clicked, so the delete relies on the first row being selected when the dialog is
    // shown.
    WallTestKit::namedChild<QPushButton>(&dialog, "btnDelete")->click();
    QCOMPARE(dialog.modeLists().at(0).size(), 1);
    QCOMPARE(dialog.modeLists().at(0).at(0).number, 5);
    // Written only through the exit button.
    QCOMPARE(root->read("AppInfo/AppScreenWall.mode"), before);
}

void TestModifyMode::deleteCancelledKeepsScene()
{
    QVERIFY(root->write("AppInfo/AppScreenWall.mode", storeBytes({{scene("two", 2)}})));
    CFGModifyMode dialog;
    dialog.show();
    answerNextBox(false);
    WallTestKit::namedChild<QPushButton>(&dialog, "btnDelete")->click();
    QCOMPARE(dialog.modeLists().at(0).size(), 1);
}

void TestModifyMode::renameEmpty()
{
    QVERIFY(root->write("AppInfo/AppScreenWall.mode", storeBytes({{scene("two", 2)}})));
    CFGModifyMode dialog;
    dialog.show();
    WallTestKit::namedChild<QLineEdit>(&dialog, "lineEditName")->clear();
    WallTestKit::namedChild<QPushButton>(&dialog, "btnOK")->click();
    QCOMPARE(dialog.modeLists().at(0).at(0).name, QString(""));
    // Leaving through this button saves the store, so the second dialog shows that an empty name
    // survives writing and reading.
    WallTestKit::namedChild<QPushButton>(&dialog, "btnExit")->click();
    CFGModifyMode again;
    QCOMPARE(again.modeLists().at(0).at(0).name, QString(""));
}

void TestModifyMode::clearSendsDeletes()
{
    QVERIFY(root->write("AppInfo/AppScreenWall.mode",
                        storeBytes({{}, {}, {scene("two", 2), scene("five", 5)}})));
    const QByteArray before = root->read("AppInfo/AppScreenWall.mode");
    CFGModifyMode dialog;
    // The wall is chosen before show, which fills the table from it.
    dialog.wallIndex = 2;
    dialog.show();
    QCOMPARE(WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList")->rowCount(), 2);
    answerNextBox(true);
    WallTestKit::namedChild<QPushButton>(&dialog, "btnClear")->click();

    // Two messages go out per scene, in list order. They carry wall index 2 and the scene number
    // less one: scene 2 is sent as 1 and scene 5 as 4.
    QCOMPARE(WallTestKit::takeSent(),
             (QStringList{"<webdel, webmode,0,2,1>", "<delete,mode,2,1,0020>",
                          "<webdel, webmode,0,2,4>", "<delete,mode,2,4,0020>"}));
    QVERIFY(dialog.modeLists().at(2).isEmpty());
    QCOMPARE(WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList")->rowCount(), 0);
    QCOMPARE(root->read("AppInfo/AppScreenWall.mode"), before);
}

void TestModifyMode::clearNeedsRightOnChosenWall()
{
    // Only wall index 2 loses the right; the other walls keep theirs, so a check against the wrong
    // wall would let the clear through.
    Permission p = Globals::getCurrentUser();
    p.wallRights[2].DelMode = false;
    Globals::setCurrentUser(p);
    QVERIFY(root->write("AppInfo/AppScreenWall.mode", storeBytes({{}, {}, {scene("two", 2)}})));
    CFGModifyMode dialog;
    dialog.wallIndex = 2;
    dialog.show();
    // The refusal box, in the English the main window uses.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/Translation/Translation/English.qm")));
    QCoreApplication::installTranslator(&english);
    // The driver has to exist before the click, as it closes the box and records its title and
    // text.
    WallTestKit::ModalDriver driver;
    WallTestKit::namedChild<QPushButton>(&dialog, "btnClear")->click();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes.first().title, QStringLiteral("Caution"));
    QCOMPARE(driver.boxes.first().text,
             QStringLiteral("Sorry, you are not authorized to operate this, please contact the administrator!"));
    QVERIFY(WallTestKit::takeSent().isEmpty());
    QCOMPARE(dialog.modeLists().at(2).size(), 1);
}

void TestModifyMode::enabledWallsOnly()
{
    QVERIFY(root->write("AppInfo/AppScreenWall.mode",
                        storeBytes({{scene("a", 1)}, {scene("b", 3)}, {scene("c", 4), scene("d", 6)}})));
    CFGModifyMode dialog;
    dialog.show();
    auto *combo = WallTestKit::namedChild<QComboBox>(&dialog, "cmbScreenWall");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("Wall 3"));
    // The slot takes the position in the box, which has to be mapped to wall index 2.
    dialog.on_cmbScreenWall_activated(1);
    QCOMPARE(dialog.wallIndex, 2);
    QCOMPARE(WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList")->rowCount(), 2);
    QCOMPARE(dialog.selectedScene(), 4);
    QCOMPARE(WallTestKit::namedChild<QLineEdit>(&dialog, "lineEditName")->text(), QStringLiteral("c"));
}

void TestModifyMode::wallWithoutList()
{
    QVERIFY(root->write("AppInfo/AppScreenWall.mode", storeBytes({{scene("a", 1)}})));
    CFGModifyMode dialog;
    dialog.wallIndex = 4; // the matrix pseudo-wall; the store holds one list only
    dialog.show();
    QCOMPARE(WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList")->rowCount(), 0);
    // No answer is armed for these three clicks: with no list for the wall, each must return
    // without opening a box.
    WallTestKit::namedChild<QPushButton>(&dialog, "btnOK")->click();
    WallTestKit::namedChild<QPushButton>(&dialog, "btnDelete")->click();
    WallTestKit::namedChild<QPushButton>(&dialog, "btnClear")->click();
    // The store must not be padded either: it held one list and still does.
    QCOMPARE(dialog.modeLists().size(), 1);
}

void TestModifyMode::unreadableFileIsKept()
{
    const QByteArray whole = storeBytes({{scene("a", 1)}});
    // Two bytes short, the data breaks off inside the only scene list. The dialog must then hold
    // no lists at all, and its exit button must leave the file as it was.
    const QByteArray cut = whole.left(whole.size() - 2);
    QVERIFY(root->write("AppInfo/AppScreenWall.mode", cut));
    CFGModifyMode dialog;
    dialog.show();
    QVERIFY(dialog.modeLists().isEmpty());
    WallTestKit::namedChild<QPushButton>(&dialog, "btnExit")->click();
    QCOMPARE(root->read("AppInfo/AppScreenWall.mode"), cut);
}

QTEST_MAIN(TestModifyMode)
#include "tst_modifymode.moc"
