/*
 * Checks how a scene's picture gets its file name and when such a file may be deleted, across four
 * scene files: walls, scenes set aside, matrix page and monitor page. Rows describe stored scenes
 * as a flat list, which writeScenes() sorts into real files below a temporary program root before
 * the tested call runs. A name is made of index and number, as in 2_1.png, with a counter from 2
 * on when another scene holds it. Each row gets its own root from init(). Table functions run
 * before init(), so they build only values and no files.
 */
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTest>

#include "model/modeinfo.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/scenepictures.h"
#include "model/streamutil.h"
#include "tests/support/tempprogramroot.h"

#include <memory>

namespace {

// A stored scene: its scene file, its list there (the wall), its number and its picture as the
// scene file holds it.
struct Stored
{
    // Path relative to the program root. Together with list and number it identifies the scene,
    // while the picture plays no part in that.
    QString where;
    // Stays 0 for the matrix and monitor pages, whose files hold a single list.
    int list = 0;
    int number = 0;
    QString picture;
};

using StoredList = QList<Stored>;

Stored wallScene(int wall, int number, const QString &picture)
{
    return {QLatin1String(ScenePictures::kWallSceneFile), wall, number, picture};
}

// Differs from wallScene() only in the file, which is enough to make it another scene even with
// the same wall and number.
Stored asideScene(int wall, int number, const QString &picture)
{
    return {QLatin1String(ScenePictures::kAsideSceneFile), wall, number, picture};
}

// Expects the matrix or the monitor file: writeScenes() puts a scene with any other unknown file
// name among the monitor's.
Stored pageScene(const char *file, int number, const QString &picture)
{
    return {QLatin1String(file), 0, number, picture};
}

// The path starts with a slash but means a place below the program root, not the root of the disk.
QString snap(const char *name)
{
    return QStringLiteral("/AppInfo/Snapshoot/") + QLatin1String(name);
}

// Writes all four scene files every time, with empty lists where no scene is given, so that a
// readable file exists for each. Returns false as soon as one cannot be written.
bool writeScenes(const StoredList &stored)
{
    QList<QList<ModeInfo>> walls, aside;
    QList<ExternModeInfo> matrix, monitor;
    for (const Stored &s : stored) {
        const bool wall = s.where == QLatin1String(ScenePictures::kWallSceneFile);
        if (wall || s.where == QLatin1String(ScenePictures::kAsideSceneFile)) {
            QList<QList<ModeInfo>> &lists = wall ? walls : aside;
            // A scene's wall is its position in the outer list, so missing walls are filled with
            // empty lists. A single scene on wall 2 gives lists 0, 1 and 2, with the first two
            // empty.
            while (lists.size() <= s.list)
                lists.append(QList<ModeInfo>());
            ModeInfo m;
            m.number = s.number;
            m.picPath = s.picture;
            lists[s.list].append(m);
        } else {
            ExternModeInfo m;
            m.number = s.number;
            m.picPath = s.picture;
            (s.where == QLatin1String(ScenePictures::kMatrixSceneFile) ? matrix : monitor).append(m);
        }
    }
    QDir().mkpath(ProgramRoot::filePath(QStringLiteral("Document")));
    QDir().mkpath(ProgramRoot::filePath(QStringLiteral("AppInfo")));
    const auto page = [](const char *file, const QList<ExternModeInfo> &list) {
        return SafeFile::writeStream(
            ProgramRoot::filePath(QLatin1String(file)),
            [&list](QDataStream &out) {
                // The stream version fixes how Qt types are encoded, so the file does not depend
                // on the Qt version the test is built with.
                out.setVersion(QDataStream::Qt_5_2);
                StreamUtil::writeList(out, list);
            },
            "test", QString());
    };
    return SceneLists::writeSceneFile(ProgramRoot::filePath(QLatin1String(ScenePictures::kWallSceneFile)), walls,
                                      "test", QString())
        && SceneLists::writeSceneFile(ProgramRoot::filePath(QLatin1String(ScenePictures::kAsideSceneFile)), aside,
                                      "test", QString())
        && page(ScenePictures::kMatrixSceneFile, matrix) && page(ScenePictures::kMonitorSceneFile, monitor);
}

} // namespace

// Declaring Stored also covers StoredList, since Qt registers a QList of a declared type by
// itself. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Stored)

// The one rule that names a scene's picture for the walls, the matrix and the monitor wall.
class TestScenePictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and each table row, so files left by one row cannot hold a
    // name in the next.
    void init() { root.reset(new TempProgramRoot); }
    // Destroys the root before the next init(). Otherwise reset() would build the new root while
    // the old one still exists.
    void cleanup() { root.reset(); }

    void nameFor_data();
    void nameFor();
    void damagedFileIsLeftAlone();
    void removeUnnamed_data();
    void removeUnnamed();

private:
    std::unique_ptr<TempProgramRoot> root;
};

void TestScenePictures::nameFor_data()
{
    QTest::addColumn<StoredList>("stored");
    QTest::addColumn<Stored>("self");
    // First part of the name, passed separately from the scene's list. For a page the list is 0
    // while the index can be 2 or 3, which is how a page and a wall can arrive at the same name.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    const char *matrix = ScenePictures::kMatrixSceneFile;
    const char *monitor = ScenePictures::kMonitorSceneFile;

    QTest::newRow("no scenes") << StoredList{} << wallScene(0, 3, QString()) << 0 << snap("0_3.png");
    QTest::newRow("other scenes, other names")
        << StoredList{wallScene(0, 1, snap("0_1.png")), pageScene(matrix, 3, snap("2_3.png"))}
        << wallScene(0, 3, QString()) << 0 << snap("0_3.png");
    // The holder has the same file, list and number as the scene asked about, so it is no obstacle
    // and the name is used again.
    QTest::newRow("the scene itself holds it")
        << StoredList{wallScene(2, 1, snap("2_1.png"))} << wallScene(2, 1, QString()) << 2 << snap("2_1.png");
    QTest::newRow("a scene without picture") << StoredList{wallScene(1, 1, QString())}
                                             << wallScene(2, 1, QString()) << 2 << snap("2_1.png");
    // Wall 2 and the matrix page with index 2 both lead to 2_1.png. The matrix scene already holds
    // it, so the wall gets the first counter, 2.
    QTest::newRow("wall over the matrix saved with two walls")
        << StoredList{pageScene(matrix, 1, snap("2_1.png"))} << wallScene(2, 1, QString()) << 2 << snap("2_1_2.png");
    QTest::newRow("matrix over the monitor")
        << StoredList{pageScene(monitor, 1, snap("3_1.png"))} << pageScene(matrix, 1, QString()) << 3
        << snap("3_1_2.png");
    QTest::newRow("monitor over a wall saved with more walls")
        << StoredList{wallScene(3, 4, snap("3_4.png"))} << pageScene(monitor, 4, QString()) << 3 << snap("3_4_2.png");
    QTest::newRow("wall over a wall of another index")
        << StoredList{wallScene(1, 1, snap("2_1.png"))} << wallScene(2, 1, QString()) << 2 << snap("2_1_2.png");
    // File and wall are equal and only the number differs, 5 against 1, so this is another scene.
    QTest::newRow("another scene of the same wall")
        << StoredList{wallScene(2, 5, snap("2_1.png"))} << wallScene(2, 1, QString()) << 2 << snap("2_1_2.png");
    // Both scenes have list 0 and number 1, so only the file tells them apart.
    QTest::newRow("the same number on another page")
        << StoredList{pageScene(matrix, 1, snap("2_1.png"))} << pageScene(monitor, 1, QString()) << 2
        << snap("2_1_2.png");
    // 2_1.png, 2_1_2.png and 2_1_3.png are held by three different files or walls, so the counter
    // goes on to 4.
    QTest::newRow("first other names held too")
        << StoredList{pageScene(matrix, 1, snap("2_1.png")), pageScene(monitor, 7, snap("2_1_2.png")),
                      wallScene(0, 9, snap("2_1_3.png"))}
        << wallScene(2, 1, QString()) << 2 << snap("2_1_4.png");
    QTest::newRow("held without the leading slash")
        << StoredList{pageScene(matrix, 1, QStringLiteral("AppInfo/Snapshoot/2_1.png"))}
        << wallScene(2, 1, QString()) << 2 << snap("2_1_2.png");
    // Where a file system ignores case, 2_1.PNG and 2_1.png are one file, so the name counts as
    // held.
    QTest::newRow("held in other case") << StoredList{pageScene(matrix, 1, snap("2_1.PNG"))}
                                        << wallScene(2, 1, QString()) << 2 << snap("2_1_2.png");
    QTest::newRow("held by a scene set aside")
        << StoredList{asideScene(0, 3, snap("0_3.png"))} << wallScene(0, 3, QString()) << 0 << snap("0_3_2.png");
    // Only the folder differs from a real clash: the file name is the same, but a picture in
    // /Document cannot be overwritten by one in the snapshot folder.
    QTest::newRow("a path outside the folder holds nothing")
        << StoredList{pageScene(matrix, 1, QStringLiteral("/Document/2_1.png"))} << wallScene(2, 1, QString()) << 2
        << snap("2_1.png");
}

// The scene's own name while no other stored scene of any wall or page holds it; otherwise a
// name none holds, which no other index or number gives as its own.
void TestScenePictures::nameFor()
{
    QFETCH(StoredList, stored);
    QFETCH(Stored, self);
    QFETCH(int, index);
    QFETCH(QString, name);
    QVERIFY(writeScenes(stored));
    // Only the identity of self is passed on. Its picture is left out, so the result rests on the
    // stored files and the index.
    QCOMPARE(ScenePictures::nameFor({self.where, self.list, self.number}, index), name);
}

// A scene file that cannot be read is read as it is and is not copied aside here.
void TestScenePictures::damagedFileIsLeftAlone()
{
    QVERIFY(writeScenes({pageScene(ScenePictures::kMatrixSceneFile, 1, snap("2_1.png"))}));
    // The length has to be given, because the text begins with null bytes and would otherwise end
    // at once. This replaces the readable monitor file from writeScenes().
    QVERIFY(root->write(QLatin1String(ScenePictures::kMonitorSceneFile), QByteArray("\0\0\0\5xx", 6)));
    // The matrix file can still be read, so its hold on 2_1.png counts despite the damaged monitor
    // file.
    QCOMPARE(ScenePictures::nameFor({QLatin1String(ScenePictures::kWallSceneFile), 2, 1}, 2), snap("2_1_2.png"));
    QCOMPARE(QDir(root->filePath(QStringLiteral("AppInfo"))).entryList({QStringLiteral("*.damaged-*")}, QDir::Files),
             QStringList());
}

void TestScenePictures::removeUnnamed_data()
{
    QTest::addColumn<StoredList>("stored");
    // Pictures offered for deletion. Others are left even when no scene names them, which is why
    // the first row keeps three unnamed files.
    QTest::addColumn<QStringList>("remove");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QStringList>("left");
    const char *matrix = ScenePictures::kMatrixSceneFile;
    const char *monitor = ScenePictures::kMonitorSceneFile;
    const QStringList all{"0_1.png", "0_2.png", "2_1.png", "3_1.png"};

    QTest::newRow("named by no scene") << StoredList{} << QStringList{snap("0_1.png")} << false
                                       << QStringList{"0_2.png", "2_1.png", "3_1.png"};
    QTest::newRow("named by a wall's scene")
        << StoredList{wallScene(1, 4, snap("0_1.png"))} << QStringList{snap("0_1.png")} << false << all;
    QTest::newRow("named by a scene set aside")
        << StoredList{asideScene(0, 1, snap("0_1.png"))} << QStringList{snap("0_1.png")} << false << all;
    QTest::newRow("named by the matrix page")
        << StoredList{pageScene(matrix, 1, snap("2_1.png"))} << QStringList{snap("2_1.png")} << false << all;
    QTest::newRow("named by the monitor page")
        << StoredList{pageScene(monitor, 1, snap("3_1.png"))} << QStringList{snap("3_1.png")} << false << all;
    QTest::newRow("named in other case")
        << StoredList{wallScene(0, 1, snap("0_1.PNG"))} << QStringList{snap("0_1.png")} << false << all;
    // The request differs in case from the file on disk, and the file still has to go.
    QTest::newRow("asked in other case") << StoredList{} << QStringList{snap("0_1.PNG")} << false
                                         << QStringList{"0_2.png", "2_1.png", "3_1.png"};
    // 0_1.png and 2_1.png go, the latter asked for without the leading slash. 0_2.png stays
    // because a scene names it, and 3_1.png because it was not asked for.
    QTest::newRow("several, one named")
        << StoredList{wallScene(0, 2, snap("0_2.png"))}
        << QStringList{snap("0_1.png"), snap("0_2.png"), QStringLiteral("AppInfo/Snapshoot/2_1.png")} << false
        << QStringList{"0_2.png", "3_1.png"};
    QTest::newRow("a path outside the folder") << StoredList{} << QStringList{QStringLiteral("/AppInfo/0_1.png")}
                                               << false << all;
    // The unreadable file might name the picture, so nothing is deleted although no readable scene
    // does.
    QTest::newRow("a scene file that cannot be read") << StoredList{} << QStringList{snap("0_1.png")} << true << all;
}

// A picture file goes when no stored scene of any scene file names it; while one of them cannot
// be read, none goes.
void TestScenePictures::removeUnnamed()
{
    QFETCH(StoredList, stored);
    QFETCH(QStringList, remove);
    QFETCH(bool, damaged);
    QFETCH(QStringList, left);
    QVERIFY(writeScenes(stored));
    // Comes after writeScenes(), which would otherwise write a readable monitor file over it.
    if (damaged)
        QVERIFY(root->write(QLatin1String(ScenePictures::kMonitorSceneFile), QByteArray("\0\0\0\5xx", 6)));
    // A file of the same name one folder up. It has to survive every row, including the one that
    // asks for it by its path.
    QVERIFY(root->write(QStringLiteral("AppInfo/0_1.png"), "picture"));
    for (const char *name : {"0_1.png", "0_2.png", "2_1.png", "3_1.png"})
        QVERIFY(root->write(QStringLiteral("AppInfo/Snapshoot/") + QLatin1String(name), "picture"));
    ScenePictures::removeUnnamed(remove, "test");
    // Sorting by name makes the result comparable with the expected list, which is written in that
    // order.
    QCOMPARE(QDir(root->filePath(QStringLiteral("AppInfo/Snapshoot"))).entryList(QDir::Files, QDir::Name), left);
    QVERIFY(QFile::exists(root->filePath(QStringLiteral("AppInfo/0_1.png"))));
}

QTEST_MAIN(TestScenePictures)
#include "tst_scenepictures.moc"
