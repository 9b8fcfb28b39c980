// The monitor and matrix pages of the main window against a scripted processor on loopback:
// their scene pictures beside the walls' (also after the wall count changed), the input names on the monitors after syncs of other
// walls, and a matrix drop whose serial port cannot be opened.
#include <QTest>
#include <QTimer>

#include "tests/app/boxwatcher.h"
#include "tests/app/linkedwindow.h"
#include "tests/matrix/matrixfixture.h"
#include "matrix/externscenestore.h"
#include "matrix/matrixmodel.h"
#include "matrix/matrixwidget.h"
#include "matrix/monitormodel.h"
#include "matrix/monitorwidget.h"
#include "model/backupfile.h"
#include "wall/cfgpreviewmodel.h"
#include "wall/savemodedialog.h"
#include "wall/workarea.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

class tst_ExternPages : public QObject, private LinkedWindow
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scenePicturesOfMatrixAndWallsApart();
    void scenePicturesApartAfterTheWallCountChanged();
    void monitorShowsTheReportedInputName();
    void dropOnAMatrixWhosePortIsGone_data();
    void dropOnAMatrixWhosePortIsGone();

private:
    // Builds the window, links it over UDP and waits for the first sync.
    void buildSynced();
    // Enables the monitor and matrix pages, each a row of two tiles.
    void enablePages();
    // Clicks the button of wall (or page) `wall`; a splice wall's switch is a sync.
    void switchTo(int wall);
    // Presses Save and confirms the dialog with `name` (the number it offers).
    void saveScene(const QString &name);
    // Paints the picture that `picPath` names in `colour`, so a later write over it shows.
    void paintPicture(const QString &picPath, QColor colour);
    // The colour in the middle of the picture that `picPath` names (invalid without one).
    QColor pictureColour(const QString &picPath) const;
    QAbstractButton *button(const char *name) const
    {
        return w->findChild<QAbstractButton *>(QLatin1String(name));
    }
    WorkArea *canvas() const { return w->findChild<WorkArea *>(QStringLiteral("workArea")); }

    MatrixModel *matrix = nullptr;
    MonitorModel *monitor = nullptr;
};

namespace {

// Two walls of eight inputs each; wall 1 names its sixth input "DP Workstation".
FakeDeviceConfig twoWallsOfEight()
{
    FakeDeviceConfig c = FakeDeviceConfig::sample();
    for (int w = 0; w < 2; ++w) {
        QList<FakeDeviceConfig::Input> inputs;
        for (int i = 0; i < 8; ++i)
            inputs.append({QStringLiteral("W%1 In %2").arg(w + 1).arg(i + 1), true, 1, 4});
        c.walls[w].inputs = inputs;
        c.walls[w].windows.clear();
    }
    c.walls[1].inputs[5].name = QStringLiteral("DP Workstation");
    return c;
}

QImage filled(QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QStringList inputTreeNames(QTreeWidget *tree)
{
    QStringList names;
    for (int g = 0; g < tree->topLevelItemCount(); ++g)
        for (int i = 0; i < tree->topLevelItem(g)->childCount(); ++i)
            names << tree->topLevelItem(g)->child(i)->text(0);
    return names;
}

} // namespace

void tst_ExternPages::initTestCase()
{
    prepareApplication();
}

void tst_ExternPages::init()
{
    QVERIFY(startProcessor());
    device.reset(new FakeDevice(twoWallsOfEight()));
    device->serveUdp(processor.get());
}

void tst_ExternPages::cleanup()
{
    matrix = nullptr;
    monitor = nullptr;
    tearDown();
}

void tst_ExternPages::buildSynced()
{
    QVERIFY(buildLinkedWindow());
    matrix = w->findChild<MatrixModel *>();
    monitor = w->findChild<MonitorModel *>();
    QVERIFY(matrix && monitor);
    button("btnNetwork")->click();
    QVERIFY(waitForSyncEnd());
    QCOMPARE(Globals::spliceNumber, 2);
}

void tst_ExternPages::enablePages()
{
    enableExternPages();
    const int n = Globals::spliceNumber;
    // The matrix's scenes are saved on its page.
    MatrixCtrlInfo ctrl = Globals::getMatrixCtrlInfo(n);
    ctrl.independentCtrl = true;
    Globals::setMatrixCtrlInfo(ctrl, n);
    w->followSoftFunction();
    matrix->setMatrixModelInit();
    monitor->setMonitorModelInit();
}

void tst_ExternPages::switchTo(int wall)
{
    auto *button = w->findChild<QToolButton *>(QStringLiteral("splice_%1").arg(wall));
    QVERIFY(button);
    finished = 0;
    button->click();
    if (wall < Globals::spliceNumber)
        QVERIFY(waitForSyncEnd());
    // A sync builds the buttons anew.
    button = w->findChild<QToolButton *>(QStringLiteral("splice_%1").arg(wall));
    QVERIFY(button && button->isChecked());
}

void tst_ExternPages::saveScene(const QString &name)
{
    bool answered = false;
    QTimer::singleShot(0, this, [&answered, name] {
        auto *dialog = qobject_cast<SaveModeDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QLineEdit *>(QStringLiteral("editModeName"))->setText(name);
        dialog->findChild<QPushButton *>(QStringLiteral("btnConfrim"))->click();
        answered = true;
    });
    button("btnSaveMode")->click();
    QVERIFY(answered);
}

void tst_ExternPages::paintPicture(const QString &picPath, QColor colour)
{
    QVERIFY(!picPath.isEmpty());
    const QString file = root->filePath(picPath.mid(1));
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QVERIFY(filled(colour).save(file, "PNG"));
}

QColor tst_ExternPages::pictureColour(const QString &picPath) const
{
    const QImage image(root->filePath(picPath.mid(1)));
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// The first start knows one wall; the processor reports two. The matrix's pictures follow the
// walls the processor reported ("2_N" after walls 0 and 1), so a scene of VideoWall 2 ("1_N")
// leaves them alone; a scene file that names its picture otherwise is read as it is.
void tst_ExternPages::scenePicturesOfMatrixAndWallsApart()
{
    {
        ExternSceneStore older(QStringLiteral("AppInfo/AppMatrixMode.mode"), 0);
        ExternModeInfo scene;
        scene.number = 3;
        scene.name = QStringLiteral("Older");
        scene.outputs = {ExternInfo()};
        scene.picPath = QStringLiteral("/AppInfo/Snapshoot/1_3.png");
        older.modes = {scene};
        QVERIFY(older.saveModeFile());
        QDir().mkpath(root->filePath(QStringLiteral("AppInfo/Snapshoot")));
        QVERIFY(filled(Qt::red).save(root->filePath(QStringLiteral("AppInfo/Snapshoot/1_3.png"))));
    }
    buildSynced();
    enablePages();
    BoxWatcher boxes(true);

    switchTo(Globals::spliceNumber + 1);
    saveScene(QStringLiteral("MxA"));
    QCOMPARE(matrix->getModeListCount(), 2);
    const ExternModeInfo mxa = matrix->getModeList(1);
    QCOMPARE(mxa.name, QStringLiteral("MxA"));
    QCOMPARE(mxa.number, 1);
    QCOMPARE(mxa.picPath, QStringLiteral("/AppInfo/Snapshoot/2_1.png"));
    const QString matrixPicture = root->filePath(QStringLiteral("AppInfo/Snapshoot/2_1.png"));
    QFile file(matrixPicture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray matrixBytes = file.readAll();
    file.close();
    QVERIFY(!matrixBytes.isEmpty());

    // A scene of VideoWall 2 beside the one the processor holds there.
    switchTo(1);
    saveScene(QStringLiteral("Wall2"));
    int saved = -1;
    for (int p = 0; p < canvas()->getModeListCount(); ++p)
        if (canvas()->getModeList(p).name == QLatin1String("Wall2"))
            saved = p;
    QVERIFY(saved >= 0);
    const QString wallPicture = QStringLiteral("/AppInfo/Snapshoot/1_%1.png").arg(canvas()->getModeList(saved).number);
    QCOMPARE(canvas()->getModeList(saved).picPath, wallPicture);
    QVERIFY(QFile::exists(root->filePath(wallPicture.mid(1))));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), matrixBytes);
    file.close();
    QCOMPARE(matrix->getModelPreview(1), matrixPicture);

    // On the matrix page the older scene's Load previews its own picture.
    switchTo(Globals::spliceNumber + 1);
    auto *table = w->findChild<QTableWidget *>(QStringLiteral("SpliceMode"));
    QVERIFY(table);
    QPushButton *load = nullptr;
    for (int row = 0; row < table->rowCount(); ++row)
        if (auto *name = qobject_cast<QPushButton *>(table->cellWidget(row, 1)))
            if (name->text() == QLatin1String("Older"))
                load = qobject_cast<QPushButton *>(table->cellWidget(row, 2));
    QVERIFY(load);
    QColor shown;
    QTimer::singleShot(0, this, [&shown] {
        auto *dialog = qobject_cast<CFGPreviewModel *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const QPixmap picture = dialog->findChild<QLabel *>(QStringLiteral("labelPreview"))->pixmap(Qt::ReturnByValue);
        if (!picture.isNull())
            shown = picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2);
        dialog->reject();
    });
    load->click();
    QCOMPARE(shown, QColor(Qt::red));
}

// With two walls the matrix's scene 1 is "2_1" and the monitor's scenes 1 and 2 (saved in an
// earlier session) are "3_1" and "3_2". The processor then reports three walls: VideoWall 3's
// scene 1 would be "2_1" and the matrix's scene 2 "3_2". Each takes another name and every stored
// scene keeps its own picture.
void tst_ExternPages::scenePicturesApartAfterTheWallCountChanged()
{
    {
        ExternSceneStore earlier(QStringLiteral("AppInfo/AppMonitorMode.mode"), 1);
        QDir().mkpath(root->filePath(QStringLiteral("AppInfo/Snapshoot")));
        for (int number : {1, 2}) {
            ExternModeInfo scene;
            scene.number = number;
            scene.name = QStringLiteral("Mon%1").arg(number);
            scene.outputs = {ExternInfo()};
            scene.picPath = QStringLiteral("/AppInfo/Snapshoot/3_%1.png").arg(number);
            earlier.modes.append(scene);
            QVERIFY(filled(number == 1 ? Qt::green : Qt::blue).save(root->filePath(scene.picPath.mid(1))));
        }
        QVERIFY(earlier.saveModeFile());
    }
    buildSynced();
    enablePages();
    BoxWatcher boxes(true);

    switchTo(Globals::spliceNumber + 1);
    saveScene(QStringLiteral("MxA"));
    QCOMPARE(matrix->getModeListCount(), 1);
    QCOMPARE(matrix->getModeList(0).picPath, QStringLiteral("/AppInfo/Snapshoot/2_1.png"));
    paintPicture(matrix->getModeList(0).picPath, Qt::red);

    // The processor now has a third wall, without scenes.
    FakeDeviceConfig::Wall third = device->config().walls.at(1);
    third.scenes.clear();
    third.windows.clear();
    device->config().walls.append(third);
    button("pbtnUpdateWallInfo")->click();
    QTRY_COMPARE(Globals::spliceNumber, 3);

    switchTo(2);
    QCOMPARE(canvas()->getModeListCount(), 0);
    saveScene(QStringLiteral("Wall3"));
    QCOMPARE(canvas()->getModeListCount(), 1);
    const ModeInfo wall3 = canvas()->getModeList(0);
    QCOMPARE(wall3.number, 1);
    QVERIFY2(wall3.picPath != QLatin1String("/AppInfo/Snapshoot/2_1.png"), qPrintable(wall3.picPath));
    QVERIFY(BackupFile::isPicturePathAllowed(wall3.picPath));
    paintPicture(wall3.picPath, Qt::yellow);

    switchTo(Globals::spliceNumber + 1);
    saveScene(QStringLiteral("MxB"));
    QCOMPARE(matrix->getModeListCount(), 2);
    const ExternModeInfo mxb = matrix->getModeList(1);
    QCOMPARE(mxb.number, 2);
    QVERIFY2(mxb.picPath != QLatin1String("/AppInfo/Snapshoot/3_2.png"), qPrintable(mxb.picPath));
    QVERIFY(BackupFile::isPicturePathAllowed(mxb.picPath));
    QVERIFY(QFile::exists(root->filePath(mxb.picPath.mid(1))));
    QVERIFY(mxb.picPath != wall3.picPath);

    // Every scene shows its own picture, in the scene files as they are read back.
    QCOMPARE(pictureColour(matrix->getModeList(0).picPath), QColor(Qt::red));
    QCOMPARE(pictureColour(monitor->getModeList(0).picPath), QColor(Qt::green));
    QCOMPARE(pictureColour(monitor->getModeList(1).picPath), QColor(Qt::blue));
    QCOMPARE(pictureColour(wall3.picPath), QColor(Qt::yellow));
    QCOMPARE(QImage(matrix->getModelPreview(1)).pixelColor(20, 15), QColor(Qt::red));
    QCOMPARE(QImage(monitor->getModelPreview(2)).pixelColor(20, 15), QColor(Qt::blue));
}

// VideoWall 2, VideoWall 1, VideoWall 2, Monitor: the sync of each wall leaves the others with
// the default inputs; the monitor shows the dropped input by the processor's name, and the
// input tree lists those names on the monitor page too.
void tst_ExternPages::monitorShowsTheReportedInputName()
{
    buildSynced();
    enablePages();
    switchTo(1);
    switchTo(0);
    switchTo(1);
    QCOMPARE(Globals::getInputInfo(1, 5).name, QStringLiteral("DP Workstation"));
    switchTo(Globals::spliceNumber);
    QVERIFY(inputTreeNames(w->findChild<QTreeWidget *>(QStringLiteral("SpliceInput"))).contains(QStringLiteral("DP Workstation")));

    device->clearCommands();
    MonitorWidget *tile = tileOf(*monitor, 0);
    QVERIFY(tile);
    dropInput(tile, QStringLiteral("5_-1_"));
    QCOMPARE(tile->inputName(), QStringLiteral("DP Workstation"));
    QVERIFY(device->waitForCommand(QStringLiteral("<set,monitor,channel,0,0,5>")));

    // A rebuild of the page and of the tree (as after a monitor scene recall) keeps the names.
    monitor->setMonitorModelInit();
    QCOMPARE(tileOf(*monitor, 0)->inputName(), QStringLiteral("DP Workstation"));
    w->setSpliceInputInit();
    const QStringList listed = inputTreeNames(w->findChild<QTreeWidget *>(QStringLiteral("SpliceInput")));
    QVERIFY2(listed.contains(QStringLiteral("DP Workstation")), qPrintable(listed.join(", ")));
}

void tst_ExternPages::dropOnAMatrixWhosePortIsGone_data()
{
    QTest::addColumn<bool>("customer");
    QTest::newRow("matrix of the processor's kind") << false;
    QTest::newRow("customer matrix") << true;
}

// A drop is refused as a recall in the same state is: a box names the port and the switch, the
// tile keeps what the matrix shows and nothing is sent anywhere.
void tst_ExternPages::dropOnAMatrixWhosePortIsGone()
{
    QFETCH(bool, customer);
    QVERIFY(buildLinkedWindow());
    matrix = w->findChild<MatrixModel *>();
    monitor = w->findChild<MonitorModel *>();
    QVERIFY(matrix && monitor);
    enablePages();
    const int n = Globals::spliceNumber;
    const QString gone = root->filePath(QStringLiteral("ttyGone"));
    MatrixCtrlInfo ctrl = Globals::getMatrixCtrlInfo(n);
    ctrl.useSerialPort = true;
    ctrl.customerMatrix = customer;
    ctrl.COM = gone;
    ctrl.BaudRate = 9600;
    Globals::setMatrixCtrlInfo(ctrl, n);
    matrix->setMatrixModelInit();
    switchTo(n + 1);

    MatrixWidget *tile = tileOf(*matrix, 0);
    QVERIFY(tile);
    const QString shown = tile->inputName();
    const int stored = Globals::getMatrixOutputInfo(0).inputs[0];
    QVERIFY(stored != 2);
    device->clearCommands();
    BoxWatcher boxes(true);
    dropInput(tile, QStringLiteral("2_-1_"));
    QCOMPARE(boxes.boxes.size(), 1);
    const QString box = boxes.boxes.first();
    QVERIFY2(box.contains(gone) && box.contains(Globals::getMatrixInputInfo(2).name)
                 && box.contains(Globals::getMatrixOutputInfo(0).name),
             qPrintable(box));
    QCOMPARE(tile->inputName(), shown);
    QCOMPARE(tile->record().inputs[0], stored);
    QCOMPARE(Globals::getMatrixOutputInfo(0).inputs[0], stored);
    QCOMPARE(reachedTheProcessor(), QStringList());
}

QTEST_MAIN(tst_ExternPages)
#include "tst_externpages.moc"
