#include <QDataStream>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "tests/support/tempprogramroot.h"
#include "tests/wall/walltestkit.h"
#include "wall/cfgpreviewmodel.h"
#include "wall/savemodedialog.h"
#include "wall/workarea.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTranslator>

#include <memory>

using namespace WallTestKit;

namespace {

const char kModeFile[] = "Document/AppScreenWall.mode";

// Closes the next message box with OK or Cancel and remembers its texts.
struct BoxAnswer : QObject
{
    explicit BoxAnswer(bool ok) : ok(ok)
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<YZK_MsgBox *>(w);
                if (!box || !box->isVisible())
                    continue;
                titles << box->windowTitle();
                auto *msg = box->findChild<QLabel *>(QStringLiteral("lblMessage"));
                texts << (msg ? msg->text() : QString());
                box->findChild<QPushButton *>(this->ok ? "btnMsgComfirm" : "btnMsgCancel")->click();
            }
        });
        poll.start(5);
    }
    bool ok;
    QTimer poll;
    QStringList titles;
    QStringList texts;
};

} // namespace

class tst_Scenes : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        root.reset(new TempProgramRoot);
        setUpStore();
        setOperatorWithAllRights();
        canvas = showCanvas(host, Globals::getWallInfo(0));
        takeSent();
    }
    void cleanup()
    {
        host.reset();
        root.reset();
    }

    void saveSendsDeleteSaveAndNameInOrder()
    {
        QVERIFY(canvas->saveMode(3, QStringLiteral("abc")));
        QCOMPARE(takeSent(), QStringList({QStringLiteral("<webdel, webmode,1,0,2>"),
                                          QStringLiteral("<delete,mode,0,2,0020>"),
                                          QStringLiteral("<save,mode,0,2,006100620063>"),
                                          QStringLiteral("<websave,webmodename,1,0,2,006100620063>")}));
        QCOMPARE(canvas->getModeListCount(), 1);
        const ModeInfo m = canvas->getModeList(0);
        QCOMPARE(m.number, 3);
        QCOMPARE(m.name, QStringLiteral("abc"));
        // An empty canvas stores the placeholder window.
        QCOMPARE(m.winList.size(), 1);
        QCOMPARE(m.winList.at(0).winInfo.winId, 100);
        QVERIFY(m.winList.at(0).winInfo.preview);
        QVERIFY(m.winList.at(0).winInfo.winRect.isNull());
    }

    void nonAsciiNameIsHexEncodedPerUnit()
    {
        canvas->saveMode(1, QStringLiteral("场景"));
        const QStringList sent = startingWith(takeSent(), QStringLiteral("<save,mode,"));
        QCOMPARE(sent, QStringList(QStringLiteral("<save,mode,0,0,573a666f>")));
    }

    void numberingAndInsertionOrder()
    {
        for (int n : {1, 2, 5})
            canvas->saveMode(n, QStringLiteral("s%1").arg(n));
        QCOMPARE(canvas->findModeIndex(1), 3);
        QCOMPARE(canvas->findModeIndex(5), 6);
        canvas->saveMode(4, QStringLiteral("s4"));
        QList<int> order;
        for (int p = 0; p < canvas->getModeListCount(); ++p)
            order << canvas->getModeList(p).number;
        QCOMPARE(order, QList<int>({1, 2, 5, 4}));
    }

    void replacingAsksFirst_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("cancel keeps the old scene") << false;
        QTest::newRow("confirm replaces it") << true;
    }
    void replacingAsksFirst()
    {
        QFETCH(bool, confirm);
        canvas->saveMode(1, QStringLiteral("one"));
        canvas->saveMode(2, QStringLiteral("old"));
        takeSent();
        BoxAnswer answer(confirm);
        QCOMPARE(canvas->saveMode(2, QStringLiteral("new")), confirm);
        QCOMPARE(answer.titles, QStringList(QStringLiteral("Warning")));
        QCOMPARE(answer.texts, QStringList(QStringLiteral("Whether to replace the existing mode?")));
        QCOMPARE(canvas->getModeListCount(), 2);
        QCOMPARE(canvas->getModeList(1).number, 2);
        QCOMPARE(canvas->getModeList(1).name, confirm ? QStringLiteral("new") : QStringLiteral("old"));
        QCOMPARE(takeSent().isEmpty(), !confirm);
    }

    void fileRoundTripsAcrossRestart()
    {
        canvas->saveMode(3, QStringLiteral("Lobby"));
        canvas->saveMode(1, QStringLiteral("Hall"));
        const QList<QList<ModeInfo>> before = canvas->getWallModeList();
        QCOMPARE(before.size(), Globals::spliceNumber + 2);

        WorkArea fresh;
        fresh.setWallInfoInit(Globals::getWallInfo(0));
        QCOMPARE(fresh.getModeListCount(), 2);
        const QList<QList<ModeInfo>> after = fresh.getWallModeList();
        QCOMPARE(after.size(), before.size());
        // Scene 1 went in at position 0, before scene 3.
        QCOMPARE(after.at(0).at(0).name, QStringLiteral("Hall"));
        QCOMPARE(after.at(0).at(1).name, QStringLiteral("Lobby"));
        QCOMPARE(after.at(0).at(1).number, 3);
        QCOMPARE(after.at(0).at(1).picPath, before.at(0).at(1).picPath);
        QVERIFY(!after.at(0).at(1).picPath.isEmpty());
        QCOMPARE(after.at(0).at(1).winList.at(0).winInfo.winId, 100);
    }

    void badFileLoadsNothingAndIsKept_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<QByteArray>("foreign");
        QTest::newRow("truncated") << 9 << QByteArray();
        QTest::newRow("foreign") << -1 << QByteArray("this is not a scene file at all");
    }
    void badFileLoadsNothingAndIsKept()
    {
        QFETCH(int, cut);
        QFETCH(QByteArray, foreign);
        canvas->saveMode(2, QStringLiteral("kept"));
        QByteArray bytes = root->read(kModeFile);
        QVERIFY(bytes.size() > 20);
        bytes = cut >= 0 ? bytes.left(bytes.size() - cut) : foreign;
        QVERIFY(root->write(kModeFile, bytes));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        QVERIFY(!canvas->loadModeFile());
        QCOMPARE(canvas->getModeListCount(), 1);
        QCOMPARE(canvas->getModeList(0).name, QStringLiteral("kept"));
        QCOMPARE(root->read(kModeFile), bytes);
    }

    void picturePathsOutsideSnapshotFolderAreDropped()
    {
        QList<QList<ModeInfo>> lists;
        ModeInfo good;
        good.number = 1;
        good.picPath = QStringLiteral("/AppInfo/Snapshoot/0_1.png");
        ModeInfo bad = good;
        bad.number = 2;
        bad.picPath = QStringLiteral("/AppInfo/Snapshoot/../../Document/config.ini");
        lists << (QList<ModeInfo>() << good << bad) << QList<ModeInfo>() << QList<ModeInfo>();
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            SceneLists::writeAllWalls(out, lists);
        }
        QVERIFY(root->write(kModeFile, bytes));
        QVERIFY(canvas->loadModeFile());
        QCOMPARE(canvas->getModeList(0).picPath, good.picPath);
        QCOMPARE(canvas->getModeList(1).picPath, QString());
    }

    void pictureIsOfTheCanvas()
    {
        const QString path = canvas->saveModelPreviewPic(3);
        QCOMPARE(path, QStringLiteral("/AppInfo/Snapshoot/0_3.png"));
        const QImage picture(root->filePath(QStringLiteral("AppInfo/Snapshoot/0_3.png")));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), canvas->getWorkAreaRect().adjusted(0, 0, 6, 6).intersected(canvas->rect()).size());
    }

    void failedPictureGivesEmptyPath()
    {
        // A file where the snapshot folder should be: nothing can be saved there.
        QVERIFY(root->write(QStringLiteral("AppInfo/Snapshoot"), QByteArray("x")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*picture not saved.*"));
        QCOMPARE(canvas->saveModelPreviewPic(3), QString());
    }

    void recallClearsAndSendsLoad()
    {
        canvas->setMy_DataWinPar(QRect(0, 0, 1920, 1080), 1, 0, 0, false);
        QCOMPARE(canvas->windowList(true).size(), 1);
        canvas->saveMode(2, QStringLiteral("two"));
        takeSent();
        canvas->loadMode(7);
        QCOMPARE(canvas->windowList(true).size(), 0);
        QCOMPARE(startingWith(takeSent(), QStringLiteral("<load,mode,")),
                 QStringList(QStringLiteral("<load,mode,0,6>")));
        QVERIFY(canvas->getWallInfo().wallFlagC);
        QCOMPARE(canvas->getWallInfo().autoSaveIndex, 7);
    }

    void recallWithoutScenesOnlyMarksTheWall()
    {
        canvas->loadMode(2);
        QVERIFY(startingWith(takeSent(), QStringLiteral("<load,mode,")).isEmpty());
        QVERIFY(canvas->getWallInfo().wallFlagC);
    }

    void autoResaveOnlyWhileLoaded()
    {
        canvas->saveMode(2, QStringLiteral("two"));
        takeSent();
        canvas->needSaveMode(2); // not recalled yet
        QVERIFY(takeSent().isEmpty());
        canvas->loadMode(2);
        takeSent();
        canvas->needSaveMode(2);
        QCOMPARE(startingWith(takeSent(), QStringLiteral("<save,mode,")),
                 QStringList(QStringLiteral("<save,mode,0,1,00740077006f>")));
        QCOMPARE(canvas->getModeListCount(), 1);
    }

    void renameDeleteAndPreviewPath()
    {
        canvas->saveMode(1, QStringLiteral("a"));
        canvas->saveMode(7, QStringLiteral("b"));
        takeSent();
        canvas->setModelListName(1, QStringLiteral("renamed"));
        QCOMPARE(canvas->getModeName(1), QStringLiteral("renamed"));
        QCOMPARE(canvas->getModelPreview(9), QLatin1String(""));
        QVERIFY(!canvas->getModelPreview(9).isNull());
        canvas->deleteMode(1);
        QVERIFY(takeSent().isEmpty());
        QCOMPARE(canvas->getModeListCount(), 1);
        canvas->deleteMode(7);
        QVERIFY(canvas->getModelPreview(7).isNull());
    }

    void importedListsReplaceTheStore()
    {
        canvas->saveMode(1, QStringLiteral("local"));
        ModeInfo imported;
        imported.number = 4;
        imported.name = QStringLiteral("imported");
        imported.picPath = QStringLiteral("/etc/passwd");
        canvas->setImportWallModeList({QList<ModeInfo>() << imported});
        QCOMPARE(canvas->getWallModeList().size(), Globals::spliceNumber + 2);
        WorkArea fresh;
        fresh.setWallInfoInit(Globals::getWallInfo(0));
        QCOMPARE(fresh.getModeListCount(), 1);
        QCOMPARE(fresh.getModeList(0).name, QStringLiteral("imported"));
        QCOMPARE(fresh.getModeList(0).picPath, QString());
    }

    void saveDialogForms()
    {
        SaveModeDialog save;
        save.setModeIndex(5);
        QCOMPARE(save.findChild<QSpinBox *>("spinBoxIndex")->value(), 5);
        QCOMPARE(save.findChild<QLineEdit *>("editModeName")->text(), QStringLiteral("Scene_5"));

        SaveModeDialog rename;
        rename.setModeName(QStringLiteral("Lobby"));
        rename.setModeIndex(0);
        QTimer::singleShot(0, &rename, [&rename] { rename.findChild<QPushButton *>("btnConfrim")->click(); });
        QCOMPARE(rename.exec(), 1);
        QVERIFY(rename.findChild<QSpinBox *>("spinBoxIndex")->isHidden());
        QCOMPARE(rename.modeName, QStringLiteral("Lobby"));
    }

    void saveDialogShowsItsWholeForm_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<double>("factor");
        QTest::newRow("English") << "English.qm" << 1.0;
        QTest::newRow("Simplified Chinese") << "Simplified.qm" << 1.0;
        QTest::newRow("English, 120 dpi") << "English.qm" << 1.25;
    }

    void saveDialogShowsItsWholeForm()
    {
        QFETCH(QString, catalogue);
        QFETCH(double, factor);
        Globals::setDPIFactorOverride(factor);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/") + catalogue));
        QCoreApplication::installTranslator(&translator);
        SaveModeDialog save;
        QCoreApplication::removeTranslator(&translator);
        save.setModeIndex(4);
        save.setStyleSheet(Globals::getStyleSheet());
        save.show();
        QVERIFY(QTest::qWaitForWindowExposed(&save));
        Globals::setDPIFactorOverride(0);
        WallTestKit::shoot(&save, QStringLiteral("savemode-%1-%2.png").arg(catalogue.section('.', 0, 0)).arg(factor));

        // The form's own size at 96 dpi, scaled above it; the frame fills the dialog.
        QCOMPARE(save.size(), QSize(int(370 * factor), int(207 * factor)));
        const QRect inside = save.rect();
        QCOMPARE(save.findChild<QWidget *>("BGSaveMode")->geometry(), inside);
        // Every part of the form lies inside the dialog: the close button, fields and buttons.
        for (const char *name : {"btnExit", "TitleName", "spinBoxIndex", "editModeName", "btnConfrim", "btnCancel"}) {
            auto *part = save.findChild<QWidget *>(name);
            QVERIFY2(part && part->isVisible(), name);
            const QRect at(part->mapTo(&save, QPoint(0, 0)), part->size());
            QVERIFY2(inside.contains(at), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(name).arg(at.x()).arg(at.y())
                                                         .arg(at.width()).arg(at.height())));
        }
        // OK and Cancel are ordinary buttons: no taller than two lines of text.
        for (const char *name : {"btnConfrim", "btnCancel"}) {
            auto *button = save.findChild<QPushButton *>(name);
            QVERIFY2(button->height() <= 2 * button->fontMetrics().height() + 16, name);
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        }
    }

    void saveDialogRefusesEmptyNumber()
    {
        SaveModeDialog save;
        save.setModeIndex(3);
        save.show();
        save.findChild<QSpinBox *>("spinBoxIndex")->findChild<QLineEdit *>()->clear();
        BoxAnswer answer(true);
        save.findChild<QPushButton *>("btnConfrim")->click();
        QTRY_COMPARE(answer.texts, QStringList(QStringLiteral("Please enter the correct serial numbers")));
        QVERIFY(save.isVisible());
        QVERIFY(save.modeName.isEmpty());
    }

    void previewDialogResults_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("confirm") << "btnConfrim" << 1;
        QTest::newRow("cancel") << "btnCancel" << 0;
        QTest::newRow("exit") << "btnExit" << 0;
    }
    void previewDialogResults()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        CFGPreviewModel dialog;
        dialog.setPreviewPic(QString());
        QTimer::singleShot(0, &dialog, [&dialog, button] { dialog.findChild<QPushButton *>(button)->click(); });
        QCOMPARE(dialog.exec(), result);
    }

    void previewKeepsAspect()
    {
        QImage wide(800, 200, QImage::Format_RGB32);
        wide.fill(Qt::red);
        const QString path = root->filePath(QStringLiteral("wide.png"));
        QVERIFY(wide.save(path));
        CFGPreviewModel dialog;
        dialog.setPreviewPic(path);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPixmap shown = dialog.findChild<QLabel *>("labelPreview")->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.width() / shown.height(), 4);
    }

private:
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<QWidget> host;
    WorkArea *canvas = nullptr;
};

QTEST_MAIN(tst_Scenes)
#include "tst_scenes.moc"
